#pragma once
// The searches and heuristics a user can choose, one row each: the word that names it on a
// command line or in JSON, the name a table shows, and what it runs. Everything that reads or
// writes these words (the parser, the help, the JSON, the comparison) reads them here.

#include "search/SearchKind.h"

#include <array>
#include <optional>
#include <string_view>

struct SearchChoiceRow {
    std::string_view word;
    std::string_view display;
    std::optional<SearchKind> kind;  // none: the program's own search
    bool takesHeuristic = false;
};

inline constexpr std::array<SearchChoiceRow, 4> kSearchChoices{{
    {"described", "described", std::nullopt, false},
    {"greedy", "greedy", SearchKind::Greedy, true},
    {"astar", "A*", SearchKind::AStar, true},
    {"bfs", "breadth-first", SearchKind::BreadthFirst, false},
}};

struct HeuristicRow {
    std::string_view word;
    std::string_view display;
    Heuristic heuristic;
};

inline constexpr std::array<HeuristicRow, 2> kHeuristics{{
    {"manhattan", "Manhattan", Heuristic::Manhattan},
    {"misplaced", "misplaced", Heuristic::Misplaced},
}};

constexpr const SearchChoiceRow* FindSearchChoice(std::string_view word) {
    for (const SearchChoiceRow& row : kSearchChoices) {
        if (row.word == word) return &row;
    }
    return nullptr;
}

constexpr const SearchChoiceRow& SearchChoiceOf(std::optional<SearchKind> kind) {
    for (const SearchChoiceRow& row : kSearchChoices) {
        if (row.kind == kind) return row;
    }
    return kSearchChoices.front();
}

constexpr const HeuristicRow* FindHeuristic(std::string_view word) {
    for (const HeuristicRow& row : kHeuristics) {
        if (row.word == word) return &row;
    }
    return nullptr;
}

constexpr const HeuristicRow& HeuristicRowOf(Heuristic heuristic) {
    for (const HeuristicRow& row : kHeuristics) {
        if (row.heuristic == heuristic) return row;
    }
    return kHeuristics.front();
}

constexpr std::string_view SearchEndName(SearchEnd end) {
    switch (end) {
        case SearchEnd::Found: return "Found";
        case SearchEnd::Unsolvable: return "Unsolvable";
        case SearchEnd::StartRefused: return "StartRefused";
        case SearchEnd::GoalRefused: return "GoalRefused";
    }
    return "Unknown";
}

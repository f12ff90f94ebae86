#pragma once
// The steps of a replay of greedy best-first, A* or breadth-first search (SearchKind.h): one
// step for each expansion, with the board taken off, its children and what became of each,
// the first entries of the open list and the counts so far; and the path at the end, each
// board with its g and h. Plain C++ on the engine alone, so that it can be built wherever the
// engine is.

#include "search/SearchKind.h"
#include "search/SearchRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

// Keeps a copy of every expansion it is told of.
class CStepRecorder final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override;
    std::vector<ExpansionStep> Take();

private:
    std::vector<ExpansionStep> m_steps;
};

struct SearchSteps {
    SearchKind kind = SearchKind::AStar;
    std::optional<Heuristic> heuristic;  // none for breadth-first search
    Board start;
    Board goal;
    SearchEnd outcome = SearchEnd::Found;
    std::int32_t moves = 0;
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::vector<ExpansionStep> steps;  // in the order the boards were taken off
    std::vector<ScoredBoard> path;     // start to goal, with Found; empty otherwise

    friend bool operator==(const SearchSteps&, const SearchSteps&) = default;
};

// The steps of a search that ended with `result`, from the expansions recorded while it ran.
// The path's boards take their h from their expansions; the goal's is 0.
SearchSteps MakeSearchSteps(SearchKind kind, Heuristic heuristic, const Board& start,
                            const Board& goal, const SearchResult& result,
                            std::vector<ExpansionStep> recorded);

// Runs the search with a recorder and makes its steps.
SearchSteps RecordSearchSteps(CBoardSearcher& searcher, SearchKind kind, Heuristic heuristic,
                              const Board& start, const Board& goal);

#pragma once
// The names the pages give the searches and their estimates, for the rows of the one table of
// choices (search/SearchChoice.h).

#include "res/PageInputTexts.h"
#include "res/ReplayTexts.h"
#include "search/SearchChoice.h"

#include <optional>
#include <string_view>

// "A* 搜索"; the program's own search for none.
constexpr std::string_view SearchName(std::optional<SearchKind> kind) {
    if (!kind) return kDescribedSearchName;
    switch (*kind) {
        case SearchKind::Greedy: return kGreedySearchName;
        case SearchKind::AStar: return kAStarSearchName;
        case SearchKind::BreadthFirst: break;
    }
    return kBreadthFirstSearchName;
}

// "曼哈顿距离".
constexpr std::string_view EstimateName(Heuristic heuristic) {
    return heuristic == Heuristic::Manhattan ? kManhattanEstimateName : kMisplacedEstimateName;
}

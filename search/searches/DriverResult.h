#pragma once
// What the core of a driver of its own (RecursiveBestFirstCore.h, BidirectionalCore.h) keeps
// of its search, and what the driver gives back from it. A core gives Run() -> SearchEnd and
// Tally() -> DriverTally&.

#include "search/searches/SearchRecord.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct DriverTally {
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::int32_t moves = 0;
    std::int32_t childrenMade = 0;
    std::vector<Board> path;        // start to goal, with Found
    std::vector<TakenBoard> order;  // where the request keeps it: the first kMostKeptOrder

    SearchCounts Counts() const {
        return {.expanded = expanded,
                .generated = generated,
                .moves = moves,
                .childrenMade = childrenMade};
    }
};

// The whole result: counts, order and, where the goal was reached, the path.
template <class Core>
SearchResult WholeResultOf(Core& core) {
    const SearchEnd outcome = core.Run();
    DriverTally& tally = core.Tally();
    SearchResult result = ResultOf(outcome, tally.Counts(), std::move(tally.order));
    if (outcome == SearchEnd::Found) result.path = std::move(tally.path);
    return result;
}

// The counts alone, where the goal was reached.
template <class Core>
std::optional<SearchCounts> CountsIfFound(Core& core) {
    if (core.Run() != SearchEnd::Found) return std::nullopt;
    return core.Tally().Counts();
}

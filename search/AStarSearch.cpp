/*
 * Runs the shared searcher with g + h as first key and h as second: with totals of 10, h = 3 goes
 * before h = 5.
 */
#include "search/AStarSearch.h"

namespace {

OpenOrder ByTotalThenEstimate(std::int32_t g, std::int32_t h) {
    return {static_cast<std::uint32_t>(g + h), static_cast<std::uint32_t>(h)};
}

}  // namespace

SearchResult AStarSearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                         Heuristic heuristic, SearchTrace* trace) {
    return searcher.Run({start, goal, heuristic, ByTotalThenEstimate}, trace);
}

/*
 * Orders the shared searcher's open list by h alone; g is ignored, so a long path does not hold a
 * board back.
 */
#include "search/GreedySearch.h"

namespace {

OpenOrder ByEstimate(std::int32_t /*g*/, std::int32_t h) {
    return {static_cast<std::uint32_t>(h), 0};
}

}  // namespace

SearchResult GreedySearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                          Heuristic heuristic, SearchTrace* trace) {
    return searcher.Run({start, goal, heuristic, ByEstimate}, trace);
}

/*
 * Gives every board the same two key parts, so the number of its adding alone decides: first in,
 * first out.
 */
#include "search/BreadthFirstSearch.h"

namespace {

OpenOrder ByOrderAdded(std::int32_t /*g*/, std::int32_t /*h*/) {
    return {0, 0};
}

}  // namespace

SearchResult BreadthFirstSearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                                SearchTrace* trace) {
    return searcher.Run({start, goal, std::nullopt, ByOrderAdded}, trace);
}

/*
 * Runs the two-ended search over the searcher's own tables, recording path and order for a solve,
 * counts alone otherwise.
 */
#include "search/searches/Bidirectional.h"

#include "search/searches/BidirectionalCore.h"
#include "search/searches/DriverResult.h"

namespace {

SearchResult Solve(CSearcher& searcher, const SearchRequest& request, SearchTrace* trace) {
    CBidirectionalCore<true> core(searcher.Tables(), request, trace);
    return WholeResultOf(core);
}

std::optional<SearchCounts> Count(CSearcher& searcher, const SearchRequest& request) {
    // Untraced, the core skips the move back to the parent but still counts it in childrenMade.
    CBidirectionalCore<false> core(searcher.Tables(), request, nullptr);
    return CountsIfFound(core);
}

}  // namespace

constexpr SearchDriver kBidirectionalDriver{&Solve, &Count};

/*
 * Solves by recursive best-first search, building a fresh core for the request's estimate type on
 * each call.
 */
#include "search/searches/RecursiveBestFirst.h"

#include "search/estimates/Estimates.h"
#include "search/searches/DriverResult.h"
#include "search/searches/RecursiveBestFirstCore.h"

namespace {

SearchResult Solve(CSearcher& searcher, const SearchRequest& request, SearchTrace* trace) {
    return WithEstimate(request.estimate, [&]<class Estimate>() {
        // The core borrows the searcher's table for its path marks and resets it as Run begins.
        CRecursiveBestFirstCore<Estimate, true> core(searcher.Tables(), request, trace);
        return WholeResultOf(core);
    });
}

std::optional<SearchCounts> Count(CSearcher& searcher, const SearchRequest& request) {
    return WithEstimate(request.estimate, [&]<class Estimate>() {
        // With false the core records neither path nor order and drops the trace, hence nullptr.
        CRecursiveBestFirstCore<Estimate, false> core(searcher.Tables(), request, nullptr);
        return CountsIfFound(core);
    });
}

}  // namespace

constexpr SearchDriver kRecursiveBestFirstDriver{&Solve, &Count};

#include "search/searches/BestFirstDriver.h"

#include "search/estimates/Estimates.h"
#include "search/searches/BestFirstCore.h"
#include "search/searches/TreeBestFirst.h"

#include <type_traits>
#include <utility>

namespace {

// A search that takes no estimate orders by none, whatever the request holds.
const EstimateRow* EstimateOf(const SearchRequest& request) {
    return request.search->takesEstimate ? request.estimate : nullptr;
}

// Bytes serve a search that adds no board beyond the shortest length plus one.
bool NarrowSlots(const SearchRequest& request) {
    const EstimateRow* estimate = EstimateOf(request);
    return request.search->shortest && (estimate == nullptr || estimate->info.admissible);
}

// The queue of the request's key rule: one in the order added where every board has the same
// key and no estimate is asked for (breadth-first), else buckets by key.
template <class Estimate, class Run>
decltype(auto) WithQueue(const SearchRequest& request, Run&& run) {
    if constexpr (std::is_same_v<Estimate, NoEstimate>) {
        const KeyRule rule = request.search->key(request.weight);
        if (rule.ByOrderAlone()) {
            return run.template operator()<CFifoQueue>();
        }
    }
    return run.template operator()<CBucketQueue>();
}

template <class Estimate, class Slot, class Queue>
std::optional<SearchResult> SolveWith(CSearcher& searcher, const SearchRequest& request,
                                      SearchTrace* trace) {
    using Core = CBestFirstCore<Estimate, Slot, true, Queue>;
    Core core(searcher.Tables(), request.search->key(request.weight), request.goal, trace,
              request.order, request.budget);
    const typename Core::End end = core.Run(request.start);
    if (end == Core::End::SlotsTooNarrow) return std::nullopt;
    // Parity promised a path; an open list that runs dry has proved there is none.
    const SearchEnd outcome = end == Core::End::Found        ? SearchEnd::Found
                              : end == Core::End::OverBudget ? SearchEnd::OverBudget
                                                             : SearchEnd::Unsolvable;
    SearchResult result = ResultOf(outcome, core.Counts(), core.Order());
    if (outcome == SearchEnd::Found) result.path = core.Path();
    return result;
}

template <class Estimate, class Slot, class Queue>
std::optional<std::optional<SearchCounts>> CountWith(CSearcher& searcher,
                                                     const SearchRequest& request) {
    using Core = CBestFirstCore<Estimate, Slot, false, Queue>;
    Core core(searcher.Tables(), request.search->key(request.weight), request.goal, nullptr,
              ExpansionOrder::Dropped, request.budget);
    switch (core.Run(request.start)) {
        case Core::End::Found: return std::optional(core.Counts());
        case Core::End::Exhausted:
        case Core::End::OverBudget: return std::optional<SearchCounts>();
        case Core::End::SlotsTooNarrow: break;
    }
    return std::nullopt;
}

SearchResult Solve(CSearcher& searcher, const SearchRequest& request, SearchTrace* trace) {
    if (request.repeats != RepeatCheck::Graph) return SolveTree(request, EstimateOf(request), trace);
    return WithEstimate(EstimateOf(request), [&]<class Estimate>() {
        return WithQueue<Estimate>(request, [&]<class Queue>() {
            // A trace is told of each step at once: no search may start over under it.
            if (trace == nullptr && NarrowSlots(request)) {
                if (auto result = SolveWith<Estimate, std::uint8_t, Queue>(searcher, request,
                                                                           trace)) {
                    return std::move(*result);
                }
            }
            return *SolveWith<Estimate, std::uint32_t, Queue>(searcher, request, trace);
        });
    });
}

std::optional<SearchCounts> Count(CSearcher& searcher, const SearchRequest& request) {
    if (request.repeats != RepeatCheck::Graph) return CountTree(request, EstimateOf(request));
    return WithEstimate(EstimateOf(request), [&]<class Estimate>() {
        return WithQueue<Estimate>(request, [&]<class Queue>() {
            if (NarrowSlots(request)) {
                if (auto counts = CountWith<Estimate, std::uint8_t, Queue>(searcher, request)) {
                    return *counts;
                }
            }
            return *CountWith<Estimate, std::uint32_t, Queue>(searcher, request);
        });
    });
}

}  // namespace

constexpr SearchDriver kBestFirstDriver{&Solve, &Count};

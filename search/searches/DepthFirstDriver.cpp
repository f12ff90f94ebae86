#include "search/searches/DepthFirstDriver.h"

#include "search/estimates/Estimates.h"
#include "search/searches/DepthFirstCore.h"

#include <algorithm>
#include <utility>

namespace {

// How a row runs its passes.
enum class Passes {
    One,         // under the request's limit
    Deepening,   // under the limits 0, 1, 2, ... up to kMostLimit
    Thresholds,  // under f thresholds: the start's h, then each time the least f cut
};

constexpr DepthCut CutOf(Passes passes) {
    return passes == Passes::Thresholds ? DepthCut::Threshold : DepthCut::Limit;
}

template <class End>
SearchEnd EndOf(End end) {
    switch (end) {
        case End::Found: return SearchEnd::Found;
        case End::Cut: return SearchEnd::LimitReached;
        case End::Exhausted: return SearchEnd::Unsolvable;
        case End::OverBudget: return SearchEnd::OverBudget;
    }
    return SearchEnd::Unsolvable;
}

// Runs the row's passes until one ends the search; where `iterations` is given, each pass's
// counts go there. Iterating passes that all cut, up to the deepest bound, reach their limit.
template <class Core>
SearchEnd RunPasses(Core& core, Passes passes, const SearchRequest& request,
                    std::vector<SearchIteration>* iterations) {
    if (passes == Passes::One) {
        return EndOf(core.Pass(std::clamp(request.limit, 0, kMostLimit), 0));
    }
    std::int32_t bound = passes == Passes::Deepening ? 0 : core.StartEstimate();
    for (std::int32_t iteration = 0; bound <= kMostLimit; ++iteration) {
        const auto end = core.Pass(bound, iteration);
        if (iterations != nullptr) iterations->push_back(core.PassCounts());
        if (end != Core::End::Cut) return EndOf(end);
        bound = passes == Passes::Deepening ? bound + 1 : core.LeastOver();
    }
    return SearchEnd::LimitReached;
}

// Calls run.template operator()<E>() with the request's estimate type where the row takes one,
// else with NoEstimate alone, so that a row without one builds no core with one.
template <Passes kPasses, class Run>
auto WithRowEstimate(const SearchRequest& request, Run&& run) {
    if constexpr (kPasses == Passes::Thresholds) {
        return WithEstimate(request.estimate, std::forward<Run>(run));
    } else {
        return run.template operator()<NoEstimate>();
    }
}

template <Passes kPasses>
SearchResult Solve(CSearcher& /*searcher*/, const SearchRequest& request, SearchTrace* trace) {
    return WithRowEstimate<kPasses>(request, [&]<class Estimate>() {
        CDepthFirstCore<Estimate, CutOf(kPasses), true> core(request.search->key(request.weight),
                                                             request, trace);
        std::vector<SearchIteration> iterations;
        const SearchEnd outcome = RunPasses(core, kPasses, request,
                                            kPasses == Passes::One ? nullptr : &iterations);
        SearchResult result = ResultOf(outcome, core.Counts(), core.TakeOrder());
        result.iterations = std::move(iterations);
        if (outcome == SearchEnd::Found) result.path = core.Path();
        return result;
    });
}

template <Passes kPasses>
std::optional<SearchCounts> Count(CSearcher& /*searcher*/, const SearchRequest& request) {
    return WithRowEstimate<kPasses>(request, [&]<class Estimate>() {
        CDepthFirstCore<Estimate, CutOf(kPasses), false> core(
            request.search->key(request.weight), request, nullptr);
        if (RunPasses(core, kPasses, request, nullptr) != SearchEnd::Found) {
            return std::optional<SearchCounts>();
        }
        return std::optional(core.Counts());
    });
}

}  // namespace

constexpr SearchDriver kDepthLimitedDriver{&Solve<Passes::One>, &Count<Passes::One>};
constexpr SearchDriver kIterativeDeepeningDriver{&Solve<Passes::Deepening>,
                                                 &Count<Passes::Deepening>};
constexpr SearchDriver kIdaStarDriver{&Solve<Passes::Thresholds>, &Count<Passes::Thresholds>};

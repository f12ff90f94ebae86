// The searches students compare: boards expanded per second (items per second) by each search
// of the table with each estimate it takes, on the two boards 31 moves from the goal, the
// farthest there are (a search that takes a depth limit under the limit 31); and A* with
// Manhattan distances with a trace that ignores its steps, to price the recording alone. One
// searcher serves every iteration, as it would a sweep.

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFarthest[] = {Board{{8, 6, 7, 2, 5, 4, 3, 0, 1}},
                               Board{{6, 4, 7, 8, 5, 0, 3, 2, 1}}};
constexpr std::int32_t kFarthestMoves = 31;

// A trace that takes each step and does nothing with it.
class IgnoringTrace : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { benchmark::DoNotOptimize(&step); }
};

void Search(benchmark::State& state, const SearchRow* search, const EstimateRow* estimate,
            SearchTrace* trace) {
    CSearcher searcher;
    SearchRequest request{search, estimate, SearchWeight{}, kGoal, kGoal};
    if (search->takesLimit) request.limit = kFarthestMoves;
    std::int64_t expanded = 0;
    SearchResult result;
    for (auto _ : state) {
        for (const Board& start : kFarthest) {
            request.start = start;
            result = searcher.Solve(request, trace);
            expanded += result.expanded;
        }
        benchmark::DoNotOptimize(result);
    }
    if (result.outcome != SearchEnd::Found) {
        state.SkipWithError(std::string(SearchEndName(result.outcome)).c_str());
        return;
    }
    state.SetItemsProcessed(expanded);
    state.counters["expanded"] = static_cast<double>(result.expanded);
    state.counters["generated"] = static_cast<double>(result.generated);
    state.counters["moves"] = static_cast<double>(result.moves);
}

IgnoringTrace g_ignoring;

// Search/<search>[/<estimate>], in the order of the tables; then the traced A*.
const bool g_registered = [] {
    for (const SearchRow& search : Searches()) {
        if (search.IsDescribed()) continue;
        const std::string name = "Search/" + std::string(search.word);
        if (!search.takesEstimate) {
            benchmark::RegisterBenchmark(name.c_str(), Search, &search, nullptr, nullptr)
                ->Unit(benchmark::kMillisecond);
            continue;
        }
        for (const EstimateRow& estimate : kEstimates) {
            benchmark::RegisterBenchmark((name + "/" + std::string(estimate.info.word)).c_str(),
                                         Search, &search, &estimate, nullptr)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Search/astar/manhattan/traced", Search, FindSearch("astar"),
                                 FindEstimate("manhattan"), &g_ignoring)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

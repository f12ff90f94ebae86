// The replay page of A* with Manhattan distances on one of the farthest boards (31 moves):
// recording the steps, writing the page and its size in bytes (aim: at most 1 MB for the steps;
// the page also carries the input panel's engine, about 230 KB, where the build has one).

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/replay/ReplayPage.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFarStart{{8, 6, 7, 2, 5, 4, 3, 0, 1}};

void SearchStepsPageOfAFarBoard(benchmark::State& state) {
    CSearcher searcher;
    const SearchRequest request{FindSearch("astar"), FindEstimate("manhattan"), SearchWeight{},
                                kFarStart, kGoal};
    std::size_t bytes = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        const SearchSteps recorded = RecordSearchSteps(searcher, request);
        std::string error;
        const std::optional<std::string> page = WriteSearchStepsPage(recorded, &error);
        if (!page) {
            state.SkipWithError(error.c_str());
            return;
        }
        bytes = page->size();
        steps = recorded.steps.size();
        benchmark::DoNotOptimize(page->data());
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SearchStepsPageOfAFarBoard)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// ravo-solve --page: the input panel alone, with the engine inside (aim: at most 500 KB).
void InputPanelPage(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        const std::optional<std::string> page = WriteSearchInputPage(&error);
        if (!page) {
            state.SkipWithError(error.c_str());
            return;
        }
        bytes = page->size();
        benchmark::DoNotOptimize(page->data());
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(InputPanelPage)->Unit(benchmark::kMillisecond);

}  // namespace

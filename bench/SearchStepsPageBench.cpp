// The replay page of A* with Manhattan distances on one of the farthest boards (31 moves):
// writing the page, which carries the search and the engine, not its steps, and its size in
// bytes (aim: at most 500 KB).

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
    // The page carries the search, not its steps: their number, for the record, is the search's.
    const SearchResult result = searcher.Solve(request);
    std::size_t bytes = 0;
    const auto steps = static_cast<std::size_t>(result.expanded) + 2;
    for (auto _ : state) {
        std::string error;
        const std::optional<std::string> page =
            WriteSearchStepsPage(request, result.outcome, &error);
        if (!page) {
            state.SkipWithError(error.c_str());
            return;
        }
        bytes = page->size();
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

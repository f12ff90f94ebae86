// The sweep by depth: boards expanded per second (items per second) by the counting A*
// (CSearcher::Count) with each estimate of the table on the two farthest boards, and the wall
// time of the whole table, every start with each search that takes an estimate with each
// estimate, and the breadth-first sample, on every core (one iteration, timed by hand; the
// counter cpu_s is the processor time it took on all threads).

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ByDepth.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFarthest[] = {Board{{8, 6, 7, 2, 5, 4, 3, 0, 1}},
                               Board{{6, 4, 7, 8, 5, 0, 3, 2, 1}}};

void CountingAStar(benchmark::State& state, const EstimateRow* estimate) {
    CSearcher searcher;
    SearchRequest request{FindSearch("astar"), estimate, SearchWeight{}, kGoal, kGoal};
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : kFarthest) {
            request.start = start;
            const std::optional<SearchCounts> counts = searcher.Count(request);
            expanded += counts ? counts->expanded : 0;
            benchmark::DoNotOptimize(counts);
        }
    }
    state.SetItemsProcessed(expanded);
}

// One benchmark for each estimate of the table, named by its word.
const bool g_countingRegistered = [] {
    for (const EstimateRow& estimate : kEstimates) {
        benchmark::RegisterBenchmark(("CountingAStar/" + std::string(estimate.info.word)).c_str(),
                                     CountingAStar, &estimate)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void WholeTableByDepth(benchmark::State& state) {
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        const double cpuBefore = ProcessorSeconds();
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RunByDepth(kGoal, jobs));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(wall.count());
        state.counters["cpu_s"] = ProcessorSeconds() - cpuBefore;
        state.counters["jobs"] = jobs;
    }
}
BENCHMARK(WholeTableByDepth)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

// The sweep's fast path: one capped search, and the whole sweep over all 9! start boards.

#include "tools/FastSearch.h"
#include "tools/Sweep.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <thread>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

void FastCappedSearch(benchmark::State& state) {
    FastSearcher searcher(kGoal);
    const Board start{{2, 1, 3, 4, 5, 6, 7, 8, 0}};  // unsolvable: GaveUp at 284 nodes
    for (auto _ : state) benchmark::DoNotOptimize(searcher.Search(start));
}
BENCHMARK(FastCappedSearch)->Repetitions(5)->ReportAggregatesOnly(true);

void EngineCappedSearch(benchmark::State& state) {
    const Board start{{2, 1, 3, 4, 5, 6, 7, 8, 0}};
    for (auto _ : state) benchmark::DoNotOptimize(EngineSummary(start, kGoal));
}
BENCHMARK(EngineCappedSearch)->Repetitions(5)->ReportAggregatesOnly(true);

void WholeSweep(benchmark::State& state) {
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) benchmark::DoNotOptimize(RunSweep(kGoal, jobs));
    // The process's peak resident memory so far, the sweep's threads included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(WholeSweep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// The sweep's fast path: one capped search, the breadth-first table of shortest lengths, and
// the whole sweep over all 9! start boards with the peak memory of the process; and the wall
// time of the sweep of the estimates (--sweep --estimates), every estimate against h* on the
// 9!/2 boards of the goal.

#include "tools/analysis/EstimateSweep.h"
#include "tools/analysis/FastSearch.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/analysis/Sweep.h"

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

void ShortestLengthTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DistanceTable(kGoal));
}
BENCHMARK(ShortestLengthTable)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void OptimalOfTheFarthestBoard(benchmark::State& state) {
    const Board start{{8, 6, 7, 2, 5, 4, 3, 0, 1}};  // 31 moves, the most there is
    for (auto _ : state) benchmark::DoNotOptimize(ShortestPath(start, kGoal));
}
BENCHMARK(OptimalOfTheFarthestBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void WholeSweep(benchmark::State& state) {
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) benchmark::DoNotOptimize(RunSweep(kGoal, jobs));
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(WholeSweep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void EstimatesSweep(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RunEstimateSweep(kGoal));
}
BENCHMARK(EstimatesSweep)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

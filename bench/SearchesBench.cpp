// The searches students compare: boards expanded per second (items per second) by A* with
// each estimate, greedy best-first and breadth-first, on the two boards 31 moves from the
// goal, the farthest there are. One searcher serves every iteration, as it would a sweep.

#include "search/SearchKind.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFarthest[] = {Board{{8, 6, 7, 2, 5, 4, 3, 0, 1}},
                               Board{{6, 4, 7, 8, 5, 0, 3, 2, 1}}};

// A trace that takes each step and does nothing with it, to price the recording alone.
class IgnoringTrace : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { benchmark::DoNotOptimize(&step); }
};

void Search(benchmark::State& state, SearchKind kind, Heuristic heuristic, SearchTrace* trace) {
    CBoardSearcher searcher;
    std::int64_t expanded = 0;
    SearchResult result;
    for (auto _ : state) {
        for (const Board& start : kFarthest) {
            result = RunSearch(searcher, kind, start, kGoal, heuristic, trace);
            expanded += result.expanded;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(expanded);
    state.counters["expanded"] = static_cast<double>(result.expanded);
    state.counters["generated"] = static_cast<double>(result.generated);
    state.counters["moves"] = static_cast<double>(result.moves);
}

IgnoringTrace g_ignoring;

BENCHMARK_CAPTURE(Search, AStarManhattan, SearchKind::AStar, Heuristic::Manhattan, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, AStarMisplaced, SearchKind::AStar, Heuristic::Misplaced, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, GreedyManhattan, SearchKind::Greedy, Heuristic::Manhattan, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, GreedyMisplaced, SearchKind::Greedy, Heuristic::Misplaced, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, BreadthFirst, SearchKind::BreadthFirst, Heuristic::Manhattan, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, AStarManhattanTraced, SearchKind::AStar, Heuristic::Manhattan,
                  &g_ignoring)
    ->Unit(benchmark::kMillisecond);

}  // namespace

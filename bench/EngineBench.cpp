// Time of one whole search (create the root, run, free the nodes) for boards that end each
// way, and of the heuristic alone.

#include "search/described/PuzzleSolver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

void RunSearch(benchmark::State& state, Board start) {
    for (auto _ : state) {
        CPuzzleSolver solver;
        solver.CreateRoot(start, kGoal);
        std::optional<NodeList> list = solver.Run();
        benchmark::DoNotOptimize(list);
    }
}

BENCHMARK_CAPTURE(RunSearch, Found16, Board{{1, 2, 3, 5, 7, 6, 4, 0, 8}});
BENCHMARK_CAPTURE(RunSearch, Exhausted34, Board{{4, 2, 8, 6, 0, 1, 3, 5, 7}});
BENCHMARK_CAPTURE(RunSearch, GaveUp284Unsolvable, Board{{2, 1, 3, 4, 5, 6, 7, 8, 0}});
BENCHMARK_CAPTURE(RunSearch, GaveUp286, Board{{5, 0, 1, 7, 3, 2, 8, 6, 4}});

void Heuristic(benchmark::State& state) {
    CPuzzleSolver solver;
    solver.CreateRoot(Board{{8, 7, 6, 5, 4, 3, 2, 1, 0}}, kGoal);
    const CPuzzleNode& root = *solver.Nodes().front();
    for (auto _ : state) benchmark::DoNotOptimize(solver.Heuristic(root));
}
BENCHMARK(Heuristic);

}  // namespace

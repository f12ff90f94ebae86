// ravo-solve's replay page for the longest search there is (286 nodes, GaveUp): writing the
// page (the h of every node, the replay's data, the input panel, the style and the scripts with
// the engine's) and its size in bytes; the replay's data alone, which the engine in the page
// also gives for a typed board, and its size; and for comparison the h of every node alone.

#include "draw/HeightNotes.h"
#include "tools/replay/DescentData.h"
#include "tools/replay/ReplayPage.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kLongestStart{{5, 0, 1, 7, 3, 2, 8, 6, 4}};

NodeList LongestTree() {
    CPuzzleSolver solver;
    solver.CreateRoot(kLongestStart, kGoal);
    return solver.Run().value_or(NodeList{});
}

// Writes what `write` makes of the longest tree's content once an iteration, and counts the
// bytes it wrote under `counter`.
template <typename Write>
void WriteForTheLongestTree(benchmark::State& state, const char* counter, Write write) {
    const NodeList nodes = LongestTree();
    const SearchFacts facts{kLongestStart, kGoal, SearchOutcome::GaveUp, nodes.size()};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ReplayContent content{nodes, ViewMode::Tree, facts, ManhattanSums(nodes, kGoal)};
        std::string error;
        const std::optional<std::string> written = write(content, &error);
        if (!written) {
            state.SkipWithError(error.c_str());
            return;
        }
        bytes = written->size();
        benchmark::DoNotOptimize(written->data());
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters[counter] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void ReplayPageOfTheLongestTree(benchmark::State& state) {
    WriteForTheLongestTree(state, "page_bytes", &WriteReplayPage);
}
BENCHMARK(ReplayPageOfTheLongestTree)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ReplayDataOfTheLongestTree(benchmark::State& state) {
    WriteForTheLongestTree(state, "data_bytes", [](const ReplayContent& content, std::string*) {
        return std::optional(DescentDataJson(content));
    });
}
BENCHMARK(ReplayDataOfTheLongestTree)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void HeightsOfTheLongestTree(benchmark::State& state) {
    const NodeList nodes = LongestTree();
    for (auto _ : state) benchmark::DoNotOptimize(ManhattanSums(nodes, kGoal));
}
BENCHMARK(HeightsOfTheLongestTree)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// The estimates of the moves left: what the pattern database costs to build for a goal and to
// find again for a search toward a goal it has; each estimate's value for one move, over every
// move of a fixed set of boards (items per second are moves); and A* with each estimate on a
// fixed set of seeded boards, counts only as the table by depth asks (items per second are
// boards expanded).

#include "bench/SeededBoards.h"
#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kCentreGoal{{1, 2, 3, 8, 0, 4, 7, 6, 5}};
constexpr std::size_t kBoards = 200;
constexpr std::uint64_t kSeed = 20240612;

const std::vector<Board>& Starts() {
    static const std::vector<Board> boards = SeededBoards(kBoards, kSeed, kGoal);
    return boards;
}

void BuildPatternTables(benchmark::State& state, Board goal) {
    for (auto _ : state) {
        auto tables = std::make_unique<CPatternTables>(goal);
        benchmark::DoNotOptimize(tables->Sum(0));
    }
}

// What a search pays for the estimate when the tables of its goal are kept.
void KeptPatternTables(benchmark::State& state) {
    const CPatternDatabase first(kGoal);
    for (auto _ : state) {
        const CPatternDatabase estimate(kGoal);
        benchmark::DoNotOptimize(&estimate);
    }
}

template <class Estimate>
void AfterMove(benchmark::State& state) {
    const Estimate estimate(kGoal);
    std::vector<std::pair<BoardCode, std::int32_t>> boards;
    for (const Board& board : Starts()) {
        const BoardCode code = PackBoard(board);
        boards.push_back({code, estimate.Value(code)});
    }
    std::int64_t moves = 0;
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const auto& [code, h] : boards) {
            for (const int target : kNeighbours[CodeBlankCell(code)]) {
                if (target == kNoCell) continue;
                sum += estimate.AfterMove(code, target, h);
                ++moves;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(moves);
}

void AStar(benchmark::State& state, const EstimateRow* estimate) {
    CSearcher searcher;
    SearchRequest request{FindSearch("astar"), estimate, SearchWeight{}, kGoal, kGoal};
    std::int64_t expanded = 0;
    std::int64_t lastExpanded = 0;
    for (auto _ : state) {
        lastExpanded = 0;
        for (const Board& start : Starts()) {
            request.start = start;
            const std::optional<SearchCounts> counts = searcher.Count(request);
            if (!counts) {
                state.SkipWithError("no path");
                return;
            }
            lastExpanded += counts->expanded;
        }
        expanded += lastExpanded;
    }
    state.SetItemsProcessed(expanded);
    state.counters["expandedPerBoard"] =
        static_cast<double>(lastExpanded) / static_cast<double>(Starts().size());
}

// Estimate/AfterMove/<estimate> and AStar/<estimate>, in the order of the table.
const bool g_registered = [] {
    benchmark::RegisterBenchmark("PatternTables/Build/Ordered", BuildPatternTables, kGoal)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PatternTables/Build/Centre", BuildPatternTables, kCentreGoal)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PatternTables/Kept", KeptPatternTables);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (benchmark::RegisterBenchmark(
             ("Estimate/AfterMove/" + std::string(kEstimates[I].info.word)).c_str(),
             AfterMove<std::tuple_element_t<I, EstimateTypes>>),
         ...);
    }(std::make_index_sequence<kEstimateCount>{});
    for (const EstimateRow& estimate : kEstimates) {
        benchmark::RegisterBenchmark(("AStar/" + std::string(estimate.info.word)).c_str(), AStar,
                                     &estimate)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

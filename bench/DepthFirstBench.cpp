// The depth-first searches beside A*: boards expanded per second (items per second) by
// iterative deepening, IDA* and A*, the last two with Manhattan distances, on the same boards:
// 12 drawn at random with a fixed seed from the layers 18 to 23 moves from the goal, where
// iterative deepening still ends within a second or so. Each is timed solving (the path, the
// order dropped, as --compare asks) and counting (CSearcher::Count, as a table by depth would).
// One searcher serves every iteration.

#include "search/board/DistanceLayers.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr int kBoards = 12;
constexpr std::int32_t kNearest = 18;
constexpr std::int32_t kLayers = 6;
constexpr std::uint64_t kSeed = 20270104;

const std::vector<Board>& Starts() {
    static const std::vector<Board> starts = [] {
        const DistanceLayers layers(kGoal);
        std::mt19937_64 draws(kSeed);
        std::vector<Board> boards;
        for (int i = 0; i < kBoards; ++i) {
            boards.push_back(*layers.BoardAt(kNearest + i % kLayers, draws()));
        }
        return boards;
    }();
    return starts;
}

enum class Run { Solve, Count };

void Search(benchmark::State& state, const char* search, const char* estimate, Run run) {
    CSearcher searcher;
    SearchRequest request{FindSearch(search), estimate ? FindEstimate(estimate) : nullptr,
                          SearchWeight{}, kGoal, kGoal, ExpansionOrder::Dropped};
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : Starts()) {
            request.start = start;
            if (run == Run::Count) {
                const std::optional<SearchCounts> counts = searcher.Count(request);
                if (!counts) {
                    state.SkipWithError("not found");
                    return;
                }
                expanded += counts->expanded;
                benchmark::DoNotOptimize(counts);
                continue;
            }
            const SearchResult result = searcher.Solve(request);
            if (result.outcome != SearchEnd::Found) {
                state.SkipWithError(std::string(SearchEndName(result.outcome)).c_str());
                return;
            }
            expanded += result.expanded;
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(expanded);
    state.counters["expanded"] =
        static_cast<double>(expanded) / static_cast<double>(state.iterations());
}

// DepthFirst/<search>[/<estimate>]/{Solve,Count}.
const bool g_registered = [] {
    struct Row {
        const char* name;
        const char* search;
        const char* estimate;
    };
    for (const Row& row : {Row{"ids", "ids", nullptr},
                           Row{"idastar/manhattan", "idastar", "manhattan"},
                           Row{"astar/manhattan", "astar", "manhattan"}}) {
        for (Run run : {Run::Solve, Run::Count}) {
            const std::string name = std::string("DepthFirst/") + row.name +
                                     (run == Run::Solve ? "/Solve" : "/Count");
            benchmark::RegisterBenchmark(name.c_str(), Search, row.search, row.estimate, run)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

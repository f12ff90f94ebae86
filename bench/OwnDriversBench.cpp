// The searches with drivers of their own beside the best-first core: recursive best-first search
// with Manhattan distances and bidirectional breadth-first search next to A* with Manhattan
// distances and breadth-first search, on the same boards, drawn from the layers of distance of
// the goal with a fixed seed (two boards from each of the depths 12 to 26). Items per second are
// boards expanded, a board expanded again counting again; "expanded" is the boards expanded per
// search of each board set. Each is timed as CSearcher::Solve with its path and as
// CSearcher::Count, the counts alone:
//   Drivers/<search>[/<estimate>]/Solve
//   Drivers/<search>[/<estimate>]/Count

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
constexpr std::uint64_t kSeed = 20260107;
constexpr std::int32_t kLeastDepth = 12;
constexpr std::int32_t kMostDepth = 26;
constexpr int kBoardsADepth = 2;

const std::vector<Board>& Boards() {
    static const std::vector<Board> boards = [] {
        const DistanceLayers layers(kGoal);
        std::mt19937_64 draws(kSeed);
        std::vector<Board> drawn;
        for (std::int32_t depth = kLeastDepth; depth <= kMostDepth; ++depth) {
            for (int i = 0; i < kBoardsADepth; ++i) drawn.push_back(*layers.BoardAt(depth, draws()));
        }
        return drawn;
    }();
    return boards;
}

enum class Run { Solve, Count };

void Search(benchmark::State& state, const SearchRow* search, const EstimateRow* estimate, Run run) {
    CSearcher searcher;
    SearchRequest request{search, estimate, SearchWeight{}, kGoal, kGoal};
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : Boards()) {
            request.start = start;
            if (run == Run::Solve) {
                const SearchResult result = searcher.Solve(request);
                if (result.outcome != SearchEnd::Found) {
                    state.SkipWithError(std::string(SearchEndName(result.outcome)).c_str());
                    return;
                }
                expanded += result.expanded;
                benchmark::DoNotOptimize(result);
            } else {
                const std::optional<SearchCounts> counts = searcher.Count(request);
                if (!counts) {
                    state.SkipWithError("no counts");
                    return;
                }
                expanded += counts->expanded;
                benchmark::DoNotOptimize(counts);
            }
        }
    }
    state.SetItemsProcessed(expanded);
    state.counters["boards"] = static_cast<double>(Boards().size());
    state.counters["expanded"] =
        static_cast<double>(expanded) / static_cast<double>(state.iterations());
}

struct Compared {
    const char* search;
    const char* estimate;  // nullptr: none
};

constexpr Compared kCompared[] = {
    {"rbfs", "manhattan"},
    {"astar", "manhattan"},
    {"bidir", nullptr},
    {"bfs", nullptr},
};

const bool g_registered = [] {
    for (const Compared& compared : kCompared) {
        std::string name = "Drivers/" + std::string(compared.search);
        const EstimateRow* estimate = nullptr;
        if (compared.estimate != nullptr) {
            name += "/" + std::string(compared.estimate);
            estimate = FindEstimate(compared.estimate);
        }
        for (const auto& [word, run] : {std::pair("/Solve", Run::Solve), std::pair("/Count", Run::Count)}) {
            benchmark::RegisterBenchmark((name + word).c_str(), Search, FindSearch(compared.search),
                                         estimate, run)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

// The depth-first searches beside A*: boards expanded per second (items per second) by
// iterative deepening, IDA* and A*, the last two with Manhattan distances, on the same boards:
// 12 drawn at random with a fixed seed from the layers 18 to 23 moves from the goal, where
// iterative deepening still ends within a second or so. Each is timed solving (the path, the
// order dropped, as --compare asks) and counting (CSearcher::Count, as a table by depth would).
// One searcher serves every iteration.

#include "bench/SearchTiming.h"
#include "search/board/DistanceLayers.h"

#include <cstdint>
#include <random>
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

// DepthFirst/<search>[/<estimate>]/{Solve,Count}.
const bool g_registered = RegisterTimedSearches("DepthFirst",
                                                {{"ids", "ids", nullptr},
                                                 {"idastar/manhattan", "idastar", "manhattan"},
                                                 {"astar/manhattan", "astar", "manhattan"}},
                                                kGoal, &Starts);

}  // namespace

// Recursive best-first search with Manhattan distances and bidirectional breadth-first search
// beside A* with Manhattan distances and breadth-first search, on the same boards: two drawn
// with a fixed seed from each layer of distance of the goal from 12 to 26 moves. Items per
// second are boards expanded, a board recursive best-first search expands again counting again.
// Each is timed solving and counting (bench/SearchTiming.h).

#include "bench/SearchTiming.h"
#include "search/board/DistanceLayers.h"

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr std::uint64_t kSeed = 20260107;
constexpr std::int32_t kLeastDepth = 12;
constexpr std::int32_t kMostDepth = 26;
constexpr int kBoardsADepth = 2;

const std::vector<Board>& Starts() {
    static const std::vector<Board> starts = [] {
        const DistanceLayers layers(kGoal);
        std::mt19937_64 draws(kSeed);
        std::vector<Board> boards;
        for (std::int32_t depth = kLeastDepth; depth <= kMostDepth; ++depth) {
            for (int i = 0; i < kBoardsADepth; ++i) boards.push_back(*layers.BoardAt(depth, draws()));
        }
        return boards;
    }();
    return starts;
}

// Drivers/<search>[/<estimate>]/{Solve,Count}.
const bool g_registered = RegisterTimedSearches("Drivers",
                                                {{"rbfs/manhattan", "rbfs", "manhattan"},
                                                 {"astar/manhattan", "astar", "manhattan"},
                                                 {"bidir", "bidir", nullptr},
                                                 {"bfs", "bfs", nullptr}},
                                                kGoal, &Starts);

}  // namespace

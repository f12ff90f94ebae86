// Shortest move sequences, checked against a plain breadth-first search from the start.

#include "search/board/BoardGeometry.h"
#include "tools/cli/BoardParser.h"
#include "tools/analysis/ShortestPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The parse result is dereferenced unchecked, so the text must be one that ParseBoard accepts.
Board B(std::string_view text) {
    return *ParseBoard(text).board;
}

// Works from the geometry alone, apart from the code under test. A cell is one move away when its
// row and column distances to the blank add up to 1: with the blank in cell 7, those are cells 4,
// 6 and 8.
std::vector<Board> Neighbours(const Board& board) {
    std::vector<Board> result;
    // The scan for the blank has no upper bound, so the board must hold a 0.
    int blank = 0;
    while (board.cells[blank] != 0) ++blank;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int rows = std::abs(cell / kBoardSide - blank / kBoardSide);
        const int cols = std::abs(cell % kBoardSide - blank % kBoardSide);
        if (rows + cols != 1) continue;
        Board next = board;
        std::swap(next.cells[cell], next.cells[blank]);
        result.push_back(next);
    }
    return result;
}

// Packs the cells as hexadecimal digits: 1 2 3/4 5 6/7 8 0 becomes 0x123456780. Keys are distinct
// as long as every value is from 0 to 15.
std::uint64_t Key(const Board& board) {
    std::uint64_t key = 0;
    for (std::int32_t cell : board.cells) key = key * 16 + static_cast<std::uint64_t>(cell);
    return key;
}

// The fewest moves from start to goal by a breadth-first search over every board it reaches.
std::optional<int> ReferenceDistance(const Board& start, const Board& goal) {
    std::unordered_set<std::uint64_t> seen{Key(start)};
    std::deque<std::pair<Board, int>> queue{{start, 0}};
    while (!queue.empty()) {
        // Copied, not bound by reference, because pop_front destroys the element.
        const auto [board, moves] = queue.front();
        queue.pop_front();
        if (board == goal) return moves;
        for (const Board& next : Neighbours(board)) {
            // Marking a board when it is queued keeps it from being queued twice. The queue is
            // first in, first out, so that first arrival has the fewest moves.
            if (seen.insert(Key(next)).second) queue.emplace_back(next, moves + 1);
        }
    }
    return std::nullopt;
}

struct PathCase {
    const char* name;
    const char* start;
    const char* goal;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortestPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ShortestPathTable, LengthEqualsABreadthFirstSearchAndEachStepIsOneMove) {
    const Board start = B(GetParam().start);
    const Board goal = B(GetParam().goal);
    const std::optional<int> expected = ReferenceDistance(start, goal);
    EXPECT_EQ(DistanceTable(goal).Distance(start), expected);
    const std::optional<std::vector<Board>> path = ShortestPath(start, goal);
    ASSERT_EQ(path.has_value(), expected.has_value());
    if (!path) return;
    // The path holds both the start and the goal, so it has one board more than it has moves.
    EXPECT_EQ(std::ssize(*path) - 1, *expected);
    EXPECT_EQ(path->front(), start);
    EXPECT_EQ(path->back(), goal);
    // The right length and ends alone would let through a path that jumps between unrelated
    // boards.
    for (std::size_t i = 1; i < path->size(); ++i) {
        const std::vector<Board> next = Neighbours((*path)[i - 1]);
        EXPECT_NE(std::find(next.begin(), next.end(), (*path)[i]), next.end()) << "step " << i;
    }
}

constexpr const char* kGoal = "1 2 3/4 5 6/7 8 0";

// Each unsolvable start swaps two tiles of its goal. That is one inversion against none, and no
// move on a board three wide changes the parity of the inversions.
const PathCase kPathCases[] = {
    {"GoalItself", kGoal, kGoal},
    {"OneMove", "1 2 3/4 5 6/7 0 8", kGoal},
    {"WorkedExample", "1 2 3/5 7 6/4 0 8", kGoal},
    {"GreedyGivesUp", "5 0 1/7 3 2/8 6 4", kGoal},
    {"ThirtyOneMoves", "8 6 7/2 5 4/3 0 1", kGoal},
    {"BlankFirstGoal", "1 2 3/4 5 6/7 8 0", "0 1 2/3 4 5/6 7 8"},
    {"UnsolvablePair", "2 1 3/4 5 6/7 8 0", kGoal},
    {"UnsolvableBlankFirstGoal", "0 2 1/3 4 5/6 7 8", "0 1 2/3 4 5/6 7 8"},
};

INSTANTIATE_TEST_SUITE_P(Boards, ShortestPathTable, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DistanceTable, ReachesHalfOfAllBoardsAndNoneOfTheOtherParity) {
    const Board goal = B(kGoal);
    const DistanceTable table(goal);
    std::int64_t reached = 0;
    for (std::int64_t i = 0; i < kPermutationCount; ++i) {
        const Board start = PermutationAt(i);
        const bool hasDistance = table.Distance(start).has_value();
        // Asserting stops at the first disagreement instead of reporting up to 362,880 of them.
        ASSERT_EQ(hasDistance, IsSolvable(start, goal)) << FormatBoard(start);
        reached += hasDistance;
    }
    EXPECT_EQ(reached, kPermutationCount / 2);
}

}  // namespace

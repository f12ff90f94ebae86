// The pattern database's tables: their largest entry over every goal, which the row's largest
// value rests on, and the tables kept for each goal, which must be that goal's own whatever
// goals were asked for before, on one thread or several.

#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/PatternDatabase.h"

#include "tests/search/PlainEstimates.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using pattern_detail::kParts;

constexpr std::int32_t kPlacings = 9 * 8 * 7 * 6 * 5;

// A part's table depends on its goal cells alone, the cells of the blank and of its four tiles,
// and the tables of two goals that put their tiles on the same cells in another order differ
// by the names of the tiles alone, so they have the same largest entry. So do tiles 5 to 8 on
// some cells and tiles 1 to 4 on them. A goal with the blank on one cell and tiles 1 to 4 on
// four others, one of them the first cell free, then stands for every goal of that blank: its
// part 0 for the goals with 1 to 4 on those cells, its part 1 for those with 1 to 4 on the rest.
struct BlankCase {
    std::string name;
    int blank = 0;
};

void PrintTo(const BlankCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<BlankCase> BlankCases() {
    std::vector<BlankCase> cases;
    for (int cell = 0; cell < kBoardCells; ++cell) cases.push_back({"BlankOnCell" + std::to_string(cell), cell});
    return cases;
}

class EveryGoalOfTheBlank : public ::testing::TestWithParam<BlankCase> {};

TEST_P(EveryGoalOfTheBlank, ReachesEveryPlacingAndNoEntryPassesThePartsMost) {
    const int blank = GetParam().blank;
    const int first = blank == 0 ? 1 : 0;
    std::int32_t most = 0;
    for (std::uint32_t cells = 0; cells < (1u << kBoardCells); ++cells) {
        if (kBitCount[cells] != 4 || (cells & (1u << blank)) != 0 || (cells & (1u << first)) == 0) continue;
        Board goal;
        std::int32_t low = 1;
        std::int32_t high = 5;
        for (int cell = 0; cell < kBoardCells; ++cell) {
            goal.cells[cell] = cell == blank ? 0 : (cells & (1u << cell)) != 0 ? low++ : high++;
        }
        const CPatternTables tables(goal);
        for (int part = 0; part < kParts; ++part) {
            ASSERT_EQ(tables.Reached(part), kPlacings) << ::testing::PrintToString(goal) << " part " << part;
            most = std::max(most, tables.Most(part));
        }
    }
    EXPECT_LE(most, CPatternDatabase::kPartMost);
    // With the blank in a corner some entry reaches it: the bound is no larger than it must be.
    const bool corner = blank == 0 || blank == 2 || blank == 6 || blank == 8;
    if (corner) EXPECT_EQ(most, CPatternDatabase::kPartMost);
}

INSTANTIATE_TEST_SUITE_P(PatternTables, EveryGoalOfTheBlank, ::testing::ValuesIn(BlankCases()),
                         NameOfCase());

// Goals of both parities with the blank in a corner, on an edge and in the middle: more than
// the tables a thread keeps.
const char* const kGoals[] = {"1 2 3/4 5 6/7 8 0", "1 2 3/8 0 4/7 6 5", "2 1 3/4 5 6/7 8 0",
                              "0 1 2/3 4 5/6 7 8", "8 7 6/5 0 4/3 2 1", "5 6 7/8 1 2/3 4 0"};

std::vector<Board> SomeBoards() {
    std::mt19937 random(2024);
    std::vector<Board> boards;
    for (int i = 0; i < 40; ++i) {
        Board board = PermutationAt(0);
        std::shuffle(board.cells.begin(), board.cells.end(), random);
        boards.push_back(board);
    }
    return boards;
}

// The boards' plain sums against each goal, [goal][board].
std::vector<std::vector<std::int32_t>> PlainSums(const std::vector<Board>& boards) {
    std::vector<std::vector<std::int32_t>> sums;
    for (const char* goal : kGoals) {
        sums.emplace_back();
        for (const Board& board : boards) sums.back().push_back(PlainPatternSum(board, B(goal)));
    }
    return sums;
}

// Estimates made for the goals in turn, starting at `first`, `rounds` times over; the number of
// boards whose value is not their goal's plain sum.
std::int32_t WrongValues(std::size_t first, int rounds, const std::vector<Board>& boards,
                         const std::vector<std::vector<std::int32_t>>& sums) {
    std::int32_t wrong = 0;
    const std::size_t goals = std::size(kGoals);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < goals; ++i) {
            const std::size_t goal = (first + i) % goals;
            const CPatternDatabase estimate(B(kGoals[goal]));
            for (std::size_t b = 0; b < boards.size(); ++b) {
                if (estimate.Value(PackBoard(boards[b])) != sums[goal][b]) ++wrong;
            }
        }
    }
    return wrong;
}

TEST(PatternTablesKept, AreEachGoalsOwnAsGoalsAlternate) {
    const std::vector<Board> boards = SomeBoards();
    const auto sums = PlainSums(boards);
    EXPECT_EQ(WrongValues(0, 3, boards, sums), 0);
    // Back and forth between two goals, as searches toward each in turn ask.
    for (int i = 0; i < 4; ++i) {
        const std::size_t goal = static_cast<std::size_t>(i % 2);
        const CPatternDatabase estimate(B(kGoals[goal]));
        for (std::size_t b = 0; b < boards.size(); ++b) {
            EXPECT_EQ(estimate.Value(PackBoard(boards[b])), sums[goal][b]) << kGoals[goal];
        }
    }
}

// An estimate made for one goal keeps its tables while estimates for other goals are made,
// more of them than a thread keeps.
TEST(PatternTablesKept, StayAnEstimatesOwnWhileOthersAreMade) {
    const std::vector<Board> boards = SomeBoards();
    const auto sums = PlainSums(boards);
    const CPatternDatabase first(B(kGoals[0]));
    EXPECT_EQ(WrongValues(1, 1, boards, sums), 0);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        EXPECT_EQ(first.Value(PackBoard(boards[b])), sums[0][b]);
    }
}

TEST(PatternTablesKept, AreBuiltOnceForAGoalAskedForAgain) {
    const auto tables = PatternTablesFor(B(kGoals[1]));
    EXPECT_EQ(PatternTablesFor(B(kGoals[1])), tables);
    EXPECT_EQ(tables->Goal(), B(kGoals[1]));
    EXPECT_NE(PatternTablesFor(B(kGoals[2])), tables);
}

// Threads asking for the goals at once, each in its own order.
TEST(PatternTablesKept, AreEachGoalsOwnOnSeveralThreadsAtOnce) {
    const std::vector<Board> boards = SomeBoards();
    const auto sums = PlainSums(boards);
    std::atomic<std::int32_t> wrong{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] { wrong += WrongValues(t, 3, boards, sums); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace

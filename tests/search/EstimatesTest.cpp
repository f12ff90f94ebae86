// The estimates of the moves left: each row's value on small boards worked out by hand; each
// row's whole-board value against a plain count written here, over every permutation board; and
// over every board of a goal's class, against the true distances found by a breadth-first
// search from the goal: what a row claims (admissible, consistent, its largest value) holds,
// and the value after one move is the child's whole-board value.

#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/Estimates.h"

#include "tests/search/PlainEstimates.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kOrdered = "1 2 3/4 5 6/7 8 0";
const char* const kCentre = "1 2 3/8 0 4/7 6 5";

const EstimateRow& Row(const char* word) {
    const EstimateRow* row = FindEstimate(word);
    if (row == nullptr) throw std::invalid_argument(std::string("no estimate ") + word);
    return *row;
}

// Against the goal 1 2 3/4 5 6/7 8 0 unless the row names another. A tile's goal place along a
// line is its goal column in a row, its goal row in a column; a line's tiles in conflict are
// those whose goal cell lies in the line, standing against the order of their goal places.
//
// 2 1 3/4 5 6/7 8 0: tiles 2 and 1 are each one cell from home: Manhattan 2, misplaced 2. Row 0
// holds 2, 1, 3 with goal places 1, 0, 2: the longest run in goal order is 2 (1, 3), so one tile
// leaves the row and comes back: linear conflict 2 + 2 = 4. No column holds a conflict.
//
// 4 2 3/1 5 6/7 8 0: tiles 4 and 1 swapped in column 0, each one cell off: Manhattan 2,
// misplaced 2. Column 0 holds 4, 1, 7 with goal rows 1, 0, 2: one leaves: linear conflict 4.
// Row 0 holds 4, whose goal is in row 1, and 2, 3 in order; row 1 holds 1 (goal row 0), 5, 6.
//
// 3 1 2/4 5 6/7 8 0: 3 is two cells from home, 1 and 2 one each: Manhattan 4, misplaced 3.
// Row 0's goal places are 2, 0, 1: 3 conflicts with both 1 and 2, which stand in order, so 3
// alone leaves: linear conflict 4 + 2 = 6 (two per conflicting pair would say 8).
//
// 3 2 1/4 5 6/7 8 0: 3 and 1 are two cells from home: Manhattan 4, misplaced 2. Row 0's goal
// places are 2, 1, 0: the longest run in order is one tile, so two leave: 4 + 4 = 8 (two per
// pair would say 4 + 6 = 10).
//
// 0 8 7/6 5 4/3 2 1: distances 8: 2, 7: 4, 6: 2, 5: 0, 4: 2, 3: 4, 2: 2, 1: 4, Manhattan 20;
// every tile but 5 misplaced: 7. Row 1 holds 6, 5, 4 with goal places 2, 1, 0 and column 1
// holds 8, 5, 2 with goal rows 2, 1, 0: two tiles leave each, 2 * (2 + 2) = 8 more; rows 0 and
// 2 and columns 0 and 2 hold no tile whose goal lies in them. Linear conflict 28, which is the
// board's true distance (pinned below); two per conflicting pair, six pairs, would say 32.
//
// 0 1 2/4 5 3/7 8 6: tiles 1, 2, 3 and 6 are each one cell off: Manhattan 4, misplaced 4. Row 0
// holds 1, 2 in goal order, column 2 holds 3, 6 in goal order: no conflict, linear conflict 4.
//
// Against 1 2 3/8 0 4/7 6 5, 1 2 3/4 0 8/7 6 5: 4 and 8 have swapped ends of row 1, two cells
// each: Manhattan 4, misplaced 2. Row 1's goal places are 2 (4), 0 (8): one leaves: 6.
//
// Gaschnig's estimate, the misplaced tiles plus one for each cycle of them without the blank,
// each cell sent to the goal cell of what it holds: 1 2 3/4 5 6/7 0 8 has the blank (cell 7)
// and 8 (cell 8) in one cycle: 1, one swap. 1 2 3/4 5 6/0 7 8 has the blank, 7 and 8 in one
// cycle: 2. 2 1 3/4 5 6/7 8 0 has 1 and 2 in a cycle of their own with the blank home: 2 + 1
// = 3 (the blank swaps with 2, then 1 and 2 go home). 2 1 3/4 5 6/7 0 8 has both: 1 + 3 = 4.
// 3 1 2/4 5 6/7 8 0 has 3, 1, 2 in one cycle: 4. 0 8 7/6 5 4/3 2 1 has the blank with 1, and
// the pairs 8 2, 7 3, 6 4, 5 home: 1 + 3 * 3 = 10. Against the centre goal, 4 and 8 swapped: 3.
//
// The pattern database, tiles 1 to 4 and 5 to 8: a move of the blank onto a tile of the other
// part is free in a part's table. 1 2 3/4 5 6/7 0 8: 8 moves left, one move of tiles 5 to 8,
// and the blank crosses no tile 1 to 4: 0 + 1. 1 2 3/4 5 6/0 7 8: 7 and 8 move, 0 + 2.
// 0 2 3/1 5 6/4 7 8: 1 and 4 move up, 2; the blank goes down through 1 and 4 for nothing and
// 7 and 8 move left, 2; each part needs its tiles' Manhattan distances at least: 4.
// 1 5 2/4 3 6/7 8 0: tiles 1 to 4: 2 is one cell from home, 3 two: 3 at least, and the blank
// goes up through 6 for nothing, 3 moves right, the blank up through 5, 2 left, 3 up and the
// blank back down: 3. Tiles 5 to 8: 5 is one cell from home, but the blank is home between 6
// and 8, so the first move takes one of them away and another brings it back: 3 at least, and
// 6 moves down, the blank goes left through 3, 5 moves down, the blank goes round through 2
// and 3 and 6 moves back up: 3. So 6, its true distance, where Manhattan and linear conflict
// say 4. Against the centre goal, 1 2 3/4 0 8/7 6 5: 4 and 8 are in different parts, two
// moves each round the bottom for nothing: 4, where linear conflict says 6; their larger is 6.
struct ValueCase {
    const char* name;
    const char* estimate;
    const char* board;
    const char* goal;
    std::int32_t value;
};

class HandValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(HandValues, AreThoseWorkedOut) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(Row(c.estimate).value(B(c.board), B(c.goal)), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HandValues,
    ::testing::ValuesIn(std::vector<ValueCase>{
        {"ManhattanGoalItself", "manhattan", kOrdered, kOrdered, 0},
        {"MisplacedGoalItself", "misplaced", kOrdered, kOrdered, 0},
        {"LinearGoalItself", "linear", kOrdered, kOrdered, 0},
        {"ManhattanRowPair", "manhattan", "2 1 3/4 5 6/7 8 0", kOrdered, 2},
        {"MisplacedRowPair", "misplaced", "2 1 3/4 5 6/7 8 0", kOrdered, 2},
        {"LinearRowPair", "linear", "2 1 3/4 5 6/7 8 0", kOrdered, 4},
        {"ManhattanColumnPair", "manhattan", "4 2 3/1 5 6/7 8 0", kOrdered, 2},
        {"MisplacedColumnPair", "misplaced", "4 2 3/1 5 6/7 8 0", kOrdered, 2},
        {"LinearColumnPair", "linear", "4 2 3/1 5 6/7 8 0", kOrdered, 4},
        {"ManhattanOneTileAgainstTwo", "manhattan", "3 1 2/4 5 6/7 8 0", kOrdered, 4},
        {"MisplacedOneTileAgainstTwo", "misplaced", "3 1 2/4 5 6/7 8 0", kOrdered, 3},
        {"LinearOneTileAgainstTwoLeavesAlone", "linear", "3 1 2/4 5 6/7 8 0", kOrdered, 6},
        {"LinearWholeRowReversedTwoLeave", "linear", "3 2 1/4 5 6/7 8 0", kOrdered, 8},
        {"ManhattanReversed", "manhattan", "0 8 7/6 5 4/3 2 1", kOrdered, 20},
        {"MisplacedReversed", "misplaced", "0 8 7/6 5 4/3 2 1", kOrdered, 7},
        {"LinearReversedRowAndColumn", "linear", "0 8 7/6 5 4/3 2 1", kOrdered, 28},
        {"ManhattanDisplacedInOrder", "manhattan", "0 1 2/4 5 3/7 8 6", kOrdered, 4},
        {"MisplacedDisplacedInOrder", "misplaced", "0 1 2/4 5 3/7 8 6", kOrdered, 4},
        {"LinearDisplacedInOrderNoConflict", "linear", "0 1 2/4 5 3/7 8 6", kOrdered, 4},
        {"ManhattanCentreGoal", "manhattan", "1 2 3/4 0 8/7 6 5", kCentre, 4},
        {"MisplacedCentreGoal", "misplaced", "1 2 3/4 0 8/7 6 5", kCentre, 2},
        {"LinearCentreGoalRowPair", "linear", "1 2 3/4 0 8/7 6 5", kCentre, 6},
        {"GaschnigGoalItself", "gaschnig", kOrdered, kOrdered, 0},
        {"GaschnigBlankAndOneTile", "gaschnig", "1 2 3/4 5 6/7 0 8", kOrdered, 1},
        {"GaschnigBlankAndTwoTiles", "gaschnig", "1 2 3/4 5 6/0 7 8", kOrdered, 2},
        {"GaschnigPairWithoutTheBlank", "gaschnig", "2 1 3/4 5 6/7 8 0", kOrdered, 3},
        {"GaschnigPairAndTheBlanksCycle", "gaschnig", "2 1 3/4 5 6/7 0 8", kOrdered, 4},
        {"GaschnigThreeCycle", "gaschnig", "3 1 2/4 5 6/7 8 0", kOrdered, 4},
        {"GaschnigReversed", "gaschnig", "0 8 7/6 5 4/3 2 1", kOrdered, 10},
        {"GaschnigCentreGoal", "gaschnig", "1 2 3/4 0 8/7 6 5", kCentre, 3},
        {"PatternGoalItself", "pdb", kOrdered, kOrdered, 0},
        {"PatternCentreGoalItself", "pdb", kCentre, kCentre, 0},
        {"PatternOneMove", "pdb", "1 2 3/4 5 6/7 0 8", kOrdered, 1},
        {"PatternTwoMovesOfOnePart", "pdb", "1 2 3/4 5 6/0 7 8", kOrdered, 2},
        {"PatternBlankThroughTheOtherPart", "pdb", "0 2 3/1 5 6/4 7 8", kOrdered, 4},
        {"PatternBlankWalledInByItsPart", "pdb", "1 5 2/4 3 6/7 8 0", kOrdered, 6},
        {"LinearBlankWalledIn", "linear", "1 5 2/4 3 6/7 8 0", kOrdered, 4},
        {"PatternCentreGoalPairAcrossParts", "pdb", "1 2 3/4 0 8/7 6 5", kCentre, 4},
        {"LargerCentreGoalTakesLinear", "max", "1 2 3/4 0 8/7 6 5", kCentre, 6},
        {"LargerBlankWalledInTakesPattern", "max", "1 5 2/4 3 6/7 8 0", kOrdered, 6},
    }),
    NameOfCase());

// The board whose linear conflict above is its true distance: counting two per conflicting pair
// would overstate it.
TEST(LinearConflict, EqualsTheTrueDistanceWhereTwoPerPairWouldOverstate) {
    const std::vector<std::int32_t> distance = DistancesTo(B(kOrdered));
    EXPECT_EQ(distance[PermutationRank(B("0 8 7/6 5 4/3 2 1"))], 28);
}

// ---- Plain counts, written here from what each row says it counts.

// The fewest of the given goal places to leave out so that the rest increase: every subset
// tried.
std::int32_t FewestOutOfOrder(const std::vector<int>& places) {
    const auto count = static_cast<int>(places.size());
    int longest = 0;
    for (unsigned subset = 0; subset < (1u << count); ++subset) {
        int last = -1;
        int kept = 0;
        bool increasing = true;
        for (int i = 0; i < count; ++i) {
            if ((subset & (1u << i)) == 0) continue;
            if (places[i] <= last) increasing = false;
            last = places[i];
            ++kept;
        }
        if (increasing && kept > longest) longest = kept;
    }
    return count - longest;
}

std::int32_t PlainManhattan(const Board& board, const Board& goal) {
    std::int32_t sum = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const std::int32_t tile = board.cells[cell];
        if (tile == 0) continue;
        const int home = FirstCellHolding(goal, tile);
        sum += std::abs(cell / 3 - home / 3) + std::abs(cell % 3 - home % 3);
    }
    return sum;
}

std::int32_t PlainMisplaced(const Board& board, const Board& goal) {
    std::int32_t count = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (board.cells[cell] != 0 && board.cells[cell] != goal.cells[cell]) ++count;
    }
    return count;
}

// For each row and each column, the tiles whose goal cell lies in that line, by their goal
// place along it, in the order they stand: two moves for each that must leave.
std::int32_t PlainLinearConflict(const Board& board, const Board& goal) {
    std::int32_t extra = 0;
    for (int line = 0; line < 3; ++line) {
        std::vector<int> inRow;
        std::vector<int> inColumn;
        for (int i = 0; i < 3; ++i) {
            const std::int32_t rowTile = board.at(line, i);
            const std::int32_t columnTile = board.at(i, line);
            const int rowHome = FirstCellHolding(goal, rowTile);
            const int columnHome = FirstCellHolding(goal, columnTile);
            if (rowTile != 0 && rowHome / 3 == line) inRow.push_back(rowHome % 3);
            if (columnTile != 0 && columnHome % 3 == line) inColumn.push_back(columnHome / 3);
        }
        extra += 2 * (FewestOutOfOrder(inRow) + FewestOutOfOrder(inColumn));
    }
    return PlainManhattan(board, goal) + extra;
}

std::int32_t PlainLarger(const Board& board, const Board& goal) {
    return std::max(PlainLinearConflict(board, goal), PlainPatternSum(board, goal));
}

struct PlainCase {
    const char* name;
    const char* estimate;
    std::int32_t (*plain)(const Board& board, const Board& goal);
};

const std::vector<PlainCase> kPlainCases{
    {"Manhattan", "manhattan", &PlainManhattan},
    {"Misplaced", "misplaced", &PlainMisplaced},
    {"LinearConflict", "linear", &PlainLinearConflict},
    {"GaschnigSwapBySwap", "gaschnig", &SwapByStep},
    {"PatternDatabase", "pdb", &PlainPatternSum},
    {"LargerOfLinearAndPattern", "max", &PlainLarger},
};

class PlainCounts : public ::testing::TestWithParam<PlainCase> {};

// Every permutation board, of both parities, against two goals.
TEST_P(PlainCounts, AgreeWithTheRowOnEveryBoard) {
    const EstimateRow& row = Row(GetParam().estimate);
    for (const char* goalText : {kOrdered, kCentre}) {
        const Board goal = B(goalText);
        for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
            const Board board = PermutationAt(rank);
            ASSERT_EQ(row.value(board, goal), GetParam().plain(board, goal))
                << ::testing::PrintToString(board) << " to " << goalText;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Estimates, PlainCounts, ::testing::ValuesIn(kPlainCases), NameOfCase());

// A row added to the table needs a plain count here as well.
TEST(PlainCountsTable, HoldsEveryEstimateOfTheTable) {
    for (const EstimateRow& row : kEstimates) {
        const bool counted = std::any_of(kPlainCases.begin(), kPlainCases.end(),
                                         [&row](const PlainCase& c) { return row.info.word == c.estimate; });
        EXPECT_TRUE(counted) << row.info.word;
    }
}

// ---- Over every board of a goal's class.

struct ClassCase {
    std::string name;
    const EstimateRow* estimate = nullptr;
    const char* goal = nullptr;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ClassCase> ClassCases() {
    const std::array<std::pair<const char*, const char*>, 3> goals{{
        {"OrderedGoal", kOrdered},
        {"OddGoal", "2 1 3/4 5 6/7 8 0"},
        {"CentreGoal", kCentre},
    }};
    std::vector<ClassCase> cases;
    for (const EstimateRow& row : kEstimates) {
        for (const auto& [name, goal] : goals) {
            cases.push_back({std::string(row.info.word) + "_" + name, &row, goal});
        }
    }
    return cases;
}

const std::vector<std::int32_t>& CachedDistances(const char* goal) {
    static std::map<std::string, std::vector<std::int32_t>> cache;
    auto found = cache.find(goal);
    if (found == cache.end()) found = cache.emplace(goal, DistancesTo(B(goal))).first;
    return found->second;
}

// What went wrong on the first board where something did, or "" where nothing did.
template <class Estimate>
std::string FirstFault(const EstimateRow& row, const Board& goal,
                       const std::vector<std::int32_t>& distance) {
    const Estimate estimate(goal);
    std::ostringstream fault;
    for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
        const std::int32_t d = distance[rank];
        if (d < 0) continue;  // the other class
        const BoardCode code = PackBoard(PermutationAt(rank));
        const std::int32_t h = estimate.Value(code);
        const std::string at = ::testing::PrintToString(UnpackBoard(code));
        if (h < 0 || h > row.most) fault << at << ": " << h << " outside 0 to " << row.most;
        if (row.info.admissible && h > d) fault << at << ": " << h << " above the distance " << d;
        for (int target : kNeighbours[CodeBlankCell(code)]) {
            if (target == kNoCell) continue;
            const BoardCode child = SlideBlank(code, target);
            const std::int32_t childH = estimate.Value(child);
            const std::int32_t afterMove = estimate.AfterMove(code, target, h);
            if (afterMove != childH) {
                fault << at << " to " << target << ": after the move " << afterMove
                      << ", the child's own " << childH;
            }
            if (row.info.consistent && (childH > h + 1 || childH < h - 1)) {
                fault << at << " to " << target << ": " << h << " then " << childH;
            }
        }
        if (!fault.str().empty()) return fault.str();
    }
    return "";
}

class EveryBoardOfAClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(EveryBoardOfAClass, KeepsWhatTheRowClaimsAndItsMovesAgreeWithItsWholeBoards) {
    const ClassCase& c = GetParam();
    const Board goal = B(c.goal);
    const std::vector<std::int32_t>& distance = CachedDistances(c.goal);
    const std::string fault = WithEstimate(c.estimate, [&]<class Estimate>() {
        return FirstFault<Estimate>(*c.estimate, goal, distance);
    });
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Estimates, EveryBoardOfAClass, ::testing::ValuesIn(ClassCases()),
                         NameOfCase());

}  // namespace

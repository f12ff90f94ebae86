// The board's geometry: the moves it allows from each blank position, its neighbours and
// distances, and which boards are arrangements of 0 to 8. Rank, parity and solvability are
// checked over every permutation with the shortest-path table (tests/tools).

#include "search/BoardGeometry.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AllowedCase {
    const char* name;
    Position blank;
    MoveFlags flags;  // Up, Right, Down, Left
};

class AllowedMovesTable : public ::testing::TestWithParam<AllowedCase> {};

TEST_P(AllowedMovesTable, AreTheMovesThatStayOnTheBoard) {
    EXPECT_EQ(AllowedMoves(GetParam().blank), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(Blanks, AllowedMovesTable,
                         ::testing::ValuesIn(std::vector<AllowedCase>{
                             {"TopLeft", {0, 0}, {0, 1, 1, 0}},
                             {"TopRight", {0, 2}, {0, 0, 1, 1}},
                             {"BottomLeft", {2, 0}, {1, 1, 0, 0}},
                             {"BottomRight", {2, 2}, {1, 0, 0, 1}},
                             {"MiddleLeft", {1, 0}, {1, 1, 1, 0}},
                             {"MiddleRight", {1, 2}, {1, 0, 1, 1}},
                             {"TopMiddle", {0, 1}, {0, 1, 1, 1}},
                             {"BottomMiddle", {2, 1}, {1, 1, 0, 1}},
                             {"Centre", {1, 1}, {1, 1, 1, 1}},
                             {"NoBlank", kNoBlank, {0, 0, 0, 0}},
                             {"AboveTheBoard", {-1, 1}, {0, 0, 0, 0}},
                         }),
                         NameOfCase());

TEST(BoardGeometry, NeighboursAreOneStepAwayAndLeadBackTheOppositeWay) {
    constexpr int kOpposite[kDirectionCount] = {2, 3, 0, 1};  // Up-Down, Right-Left
    for (int cell = 0; cell < kBoardCells; ++cell) {
        int count = 0;
        for (int d = 0; d < kDirectionCount; ++d) {
            const int n = kNeighbours[cell][d];
            if (n == kNoCell) continue;
            ++count;
            EXPECT_EQ(CellDistance(cell, n), 1) << cell << " -> " << n;
            EXPECT_EQ(kNeighbours[n][kOpposite[d]], cell) << cell << " -> " << n;
        }
        // Two in a corner, three on an edge, four in the centre.
        const Position p = PositionOf(cell);
        const int edges = (p.row == 1 ? 0 : 1) + (p.col == 1 ? 0 : 1);
        EXPECT_EQ(count, 4 - edges) << cell;
    }
}

TEST(BoardGeometry, BlankTargetOfADirectionOutsideUpToLeftIsNothing) {
    EXPECT_FALSE(BlankTarget({1, 1}, static_cast<Direction>(4)).has_value());
    EXPECT_FALSE(BlankTarget({1, 1}, static_cast<Direction>(-1)).has_value());
}

struct DistanceCase {
    const char* name;
    int from;
    int to;
    std::int32_t distance;
};

class CellDistanceTable : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CellDistanceTable, CountsRowsAndColumnsApart) {
    EXPECT_EQ(kCellDistance[GetParam().from][GetParam().to], GetParam().distance);
    EXPECT_EQ(kCellDistance[GetParam().to][GetParam().from], GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellDistanceTable,
                         ::testing::ValuesIn(std::vector<DistanceCase>{
                             {"Itself", 4, 4, 0},
                             {"CornerToOppositeCorner", 0, 8, 4},
                             {"OtherDiagonal", 2, 6, 4},
                             {"SameRow", 3, 5, 2},
                             {"SameColumn", 1, 7, 2},
                             {"KnightsMove", 0, 5, 3},
                         }),
                         NameOfCase());

struct PermutationCase {
    const char* name;
    const char* board;
    bool permutation;
};

class PermutationBoards : public ::testing::TestWithParam<PermutationCase> {};

TEST_P(PermutationBoards, HoldEachOfZeroToEightOnce) {
    EXPECT_EQ(IsPermutationBoard(B(GetParam().board)), GetParam().permutation);
}

INSTANTIATE_TEST_SUITE_P(Boards, PermutationBoards,
                         ::testing::ValuesIn(std::vector<PermutationCase>{
                             {"Ordered", "1 2 3/4 5 6/7 8 0", true},
                             {"Reversed", "8 7 6/5 4 3/2 1 0", true},
                             {"NineForEight", "1 2 3/4 5 6/7 9 0", false},
                             {"RepeatedTile", "1 1 3/4 5 6/7 8 0", false},
                             {"TwoBlanks", "1 2 3/4 5 6/7 0 0", false},
                             {"NoBlank", "1 2 3/4 5 6/7 8 9", false},
                             {"Negative", "-1 2 3/4 5 6/7 8 0", false},
                             {"Huge", "1 2 3/4 5 6/7 8 2147483647", false},
                         }),
                         NameOfCase());

}  // namespace

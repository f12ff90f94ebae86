#include "search/described/PuzzleNode.h"

#include "tests/search/FakeEngineHost.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

CPuzzleNode NodeWith(const Board& board) {
    CPuzzleNode node;
    node.SetBoard(board);
    return node;
}

TEST(PuzzleNode, StartsGeneratedAndOffThePath) {
    CPuzzleNode node;
    EXPECT_EQ(node.GetState(), NodeState::Generated);
    EXPECT_EQ(node.IsOnPath(), 0);
}

struct BlankCase {
    const char* name;
    const char* board;
    Position blank;
};

class BlankPosition : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankPosition, IsTheLastZeroInReadingOrder) {
    CPuzzleNode node = NodeWith(B(GetParam().board));
    EXPECT_EQ(node.GetBlank(), GetParam().blank);
}

INSTANTIATE_TEST_SUITE_P(Boards, BlankPosition,
                         ::testing::ValuesIn(std::vector<BlankCase>{
                             {"BottomRight", "1 2 3/4 5 6/7 8 0", {2, 2}},
                             {"TopLeft", "0 2 3/4 5 6/7 8 1", {0, 0}},
                             {"TwoZerosTheLaterCounts", "1 0 3/4 5 6/0 8 7", {2, 0}},
                             {"AllZeros", "0 0 0/0 0 0/0 0 0", {2, 2}},
                             {"NoZero", "1 2 3/4 5 6/7 8 9", kNoBlank},
                             {"NoZeroWithOddValues", "-1 2 3/4 5 6/7 8 65535", kNoBlank},
                         }),
                         NameOfCase());

TEST(PuzzleNode, GetBlankScansAgainAfterTheBoardChanged) {
    CPuzzleNode node = NodeWith(B("1 2 3/4 5 6/7 8 0"));
    ASSERT_EQ(node.GetBlank(), (Position{2, 2}));
    node.SetCell(0, 0, 0);
    node.SetCell(9, 2, 2);
    EXPECT_EQ(node.GetBlank(), (Position{0, 0}));
}

struct MoveCase {
    const char* name;
    const char* before;
    Direction direction;
    const char* after;
};

class MoveBlank : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveBlank, SlidesTheNeighbourIntoTheBlank) {
    FakeEngineHost host;
    CPuzzleNode node = NodeWith(B(GetParam().before));
    node.MoveBlank(GetParam().direction);
    EXPECT_EQ(node.GetBoard(), B(GetParam().after));
    EXPECT_TRUE(host.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveBlank,
    ::testing::ValuesIn(std::vector<MoveCase>{
        {"CentreUp", "1 2 3/4 0 5/6 7 8", Direction::Up, "1 0 3/4 2 5/6 7 8"},
        {"CentreRight", "1 2 3/4 0 5/6 7 8", Direction::Right, "1 2 3/4 5 0/6 7 8"},
        {"CentreDown", "1 2 3/4 0 5/6 7 8", Direction::Down, "1 2 3/4 7 5/6 0 8"},
        {"CentreLeft", "1 2 3/4 0 5/6 7 8", Direction::Left, "1 2 3/0 4 5/6 7 8"},
        // Two zeros: the later one is the blank that moves.
        {"TwoZerosMoveTheLaterOne", "0 2 3/4 5 6/7 8 0", Direction::Up, "0 2 3/4 5 0/7 8 6"},
        // Targets off the board leave the board as it was.
        {"OffTheTop", "0 2 3/4 5 6/7 8 1", Direction::Up, "0 2 3/4 5 6/7 8 1"},
        {"OffTheLeft", "0 2 3/4 5 6/7 8 1", Direction::Left, "0 2 3/4 5 6/7 8 1"},
        {"OffTheBottom", "1 2 3/4 5 6/7 8 0", Direction::Down, "1 2 3/4 5 6/7 8 0"},
        {"OffTheRight", "1 2 3/4 5 6/7 8 0", Direction::Right, "1 2 3/4 5 6/7 8 0"},
        // No blank: nothing to move, nothing read or written outside the board.
        {"NoBlankUp", "1 2 3/4 5 6/7 8 9", Direction::Up, "1 2 3/4 5 6/7 8 9"},
        {"NoBlankLeft", "1 2 3/4 5 6/7 8 9", Direction::Left, "1 2 3/4 5 6/7 8 9"},
    }),
    NameOfCase());

TEST(PuzzleNode, MoveBlankThenGetBlankFindsTheNewPosition) {
    CPuzzleNode node = NodeWith(B("1 2 3/4 0 5/6 7 8"));
    node.MoveBlank(Direction::Up);
    EXPECT_EQ(node.GetBlank(), (Position{0, 1}));
}

struct DirectionCase {
    const char* name;
    std::int32_t value;
};

class BadDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(BadDirection, ShowsErrorMoveBlankOnceAndKeepsTheBoard) {
    FakeEngineHost host;
    CPuzzleNode node = NodeWith(B("1 2 3/4 0 5/6 7 8"));
    node.MoveBlank(static_cast<Direction>(GetParam().value));
    EXPECT_EQ(host.errors, std::vector<std::string>{"ERROR MoveBlank"});
    EXPECT_TRUE(host.posted.empty());
    EXPECT_EQ(node.GetBoard(), B("1 2 3/4 0 5/6 7 8"));
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, BadDirection,
                         ::testing::Values(DirectionCase{"OneAboveLast", 4},
                                           DirectionCase{"MinusOne", -1},
                                           DirectionCase{"Large", 65535}),
                         NameOfCase());

TEST(PuzzleNode, WithoutAHostTheErrorTextGoesToStandardError) {
    std::ostringstream captured;
    std::streambuf* const previous = std::cerr.rdbuf(captured.rdbuf());
    CPuzzleNode node = NodeWith(B("1 2 3/4 0 5/6 7 8"));
    node.MoveBlank(static_cast<Direction>(4));
    std::cerr.rdbuf(previous);
    EXPECT_EQ(captured.str(), "ERROR MoveBlank\n");
    EXPECT_EQ(node.GetBoard(), B("1 2 3/4 0 5/6 7 8"));
}

TEST(PuzzleNode, IsEqualComparesBoardsOnly) {
    CPuzzleNode a = NodeWith(B("1 2 3/4 5 6/7 8 0"));
    CPuzzleNode b = NodeWith(B("1 2 3/4 5 6/7 8 0"));
    b.SetDepth(7);
    b.SetIndex(3);
    b.SetState(NodeState::Duplicate);
    b.MarkOnPath();
    EXPECT_TRUE(a.IsEqual(b));
    b.SetCell(9, 1, 1);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(PuzzleNode, CopyCellsTakesTheBoardOnly) {
    CPuzzleNode source = NodeWith(B("8 7 6/5 4 3/2 1 0"));
    source.SetDepth(4);
    CPuzzleNode copy = NodeWith(B("1 2 3/4 5 6/7 8 0"));
    copy.SetDepth(2);
    copy.SetIndex(1);
    copy.SetState(NodeState::Chosen);
    copy.MarkOnPath();
    copy.CopyCells(source);
    EXPECT_EQ(copy.GetBoard(), source.GetBoard());
    EXPECT_EQ(copy.GetDepth(), 2);
    EXPECT_EQ(copy.GetIndex(), 1);
    EXPECT_EQ(copy.GetState(), NodeState::Chosen);
    EXPECT_EQ(copy.IsOnPath(), 1);
}

}  // namespace

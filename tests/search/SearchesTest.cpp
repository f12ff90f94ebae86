// The searches students compare, on boards small enough to follow by hand: the counts, the
// order of expansion and one expansion's record, worked out below from the rule in
// search/BestFirstSearch.h; and the boards they refuse.

#include "search/SearchKind.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

constexpr auto kGreedy = SearchKind::Greedy;
constexpr auto kAStar = SearchKind::AStar;
constexpr auto kBreadth = SearchKind::BreadthFirst;
constexpr auto kManhattan = Heuristic::Manhattan;
constexpr auto kMisplaced = Heuristic::Misplaced;

// Cells are numbered row by row, 0 to 8; the goal is 1 2 3/4 5 6/7 8 0 throughout.
//
// Start = goal: the start is added (generated 1) and taken off as the goal: expanded 0.
//
// One move, S = 1 2 3/4 5 6/7 0 8: h 1 both ways (tile 8 one cell off). Expanding S adds
// Up 1 2 3/4 0 6/7 5 8 (g 1, h 2: tiles 5 and 8 one cell off), Right = the goal (g 1, h 0)
// and Left 1 2 3/4 5 6/0 7 8 (g 1, h 2: tiles 7 and 8); Down leaves the board. Generated 4.
// Greedy and A* take the goal off next (h 0 and f 1 against h 2 and f 3): expanded 1.
// Breadth-first takes Up off first, as it was added first; Up adds 1 0 3/4 2 6/7 5 8,
// 1 2 3/4 6 0/7 5 8 and 1 2 3/0 4 6/7 5 8, its Down being the closed S: generated 7. The goal
// comes next: expanded 2.
//
// Two moves, U = 1 2 3/4 0 6/7 5 8: h 2 both ways (tiles 5 and 8). Expanding U adds
// Up 1 0 3/4 2 6/7 5 8, Right 1 2 3/4 6 0/7 5 8, Down S, Left 1 2 3/0 4 6/7 5 8 (generated 5):
// S has h 1 (f 2), the others h 3 (f 4) both ways, as one more tile stands off by one. S is
// taken off (expanded 2): Up is the closed U, Right adds the goal (g 2, h 0), Left adds
// 1 2 3/4 5 6/0 7 8 (g 2, h 2): generated 7. The goal is next: moves 2.
// Breadth-first expands U and its four children in the order added (expanded 5); each child
// adds its two other neighbours (generated 5 + 8 = 13), Up's first: 1 3 0/4 2 6/7 5 8,
// 0 1 3/4 2 6/7 5 8, then Right's: 1 2 0/4 6 3/7 5 8, 1 2 3/4 6 8/7 5 0, then S's: the goal,
// 1 2 3/4 5 6/0 7 8, then Left's. The four before the goal are expanded, a blank in a corner
// each, and each adds the one neighbour that is not its closed parent: expanded 9,
// generated 17.
//
// The tie rule, T = 1 2 3/4 6 8/7 5 0 with misplaced tiles: h 3 (tiles 6, 8 and 5). Expanding
// T adds Up 1 2 3/4 6 0/7 5 8 and Left 1 2 3/4 6 8/7 0 5, both g 1, h 3, f 4: equal in both
// parts of the key, so Up, added first, is taken off first. Up adds 1 2 0/4 6 3/7 5 8 (g 2,
// h 4, f 6) and 1 2 3/4 0 6/7 5 8 (g 2, h 2, f 4); its Down is T, closed. Greedy takes h 2
// next; A* holds two boards with f 4, Left of T (h 3) and 1 2 3/4 0 6/7 5 8 (h 2), and takes
// the smaller h. That board adds 1 0 3/4 2 6/7 5 8 (h 3), 1 2 3/4 5 6/7 0 8 (h 1) and
// 1 2 3/0 4 6/7 5 8 (h 3), all g 3; its Right is closed. 1 2 3/4 5 6/7 0 8 (h 1, f 4) is next:
// it adds the goal (g 4) and 1 2 3/4 5 6/0 7 8 (g 4, h 2); Up is closed. The goal is next:
// expanded 4, generated 1 + 2 + 2 + 3 + 2 = 10, moves 4. Taking the later board of the first
// tie first would expand Left of T as well, and so would ordering A* by f alone.
// With Manhattan distances T has h 4 and its children h 3 (Up) and h 5 (Left): no tie, and the
// same four boards are expanded.
struct CountCase {
    const char* name;
    SearchKind kind;
    Heuristic heuristic;  // breadth-first ignores it
    const char* start;
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t moves;
};

class HandCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(HandCounts, AreThoseWorkedOut) {
    const CountCase& c = GetParam();
    CBoardSearcher searcher;
    const SearchResult result = RunSearch(searcher, c.kind, B(c.start), kGoal, c.heuristic);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_EQ(result.path.size(), static_cast<std::size_t>(c.moves + 1));
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HandCounts,
    ::testing::ValuesIn(std::vector<CountCase>{
        {"GreedyStartIsGoal", kGreedy, kManhattan, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
        {"AStarStartIsGoal", kAStar, kMisplaced, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
        {"BreadthFirstStartIsGoal", kBreadth, kManhattan, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
        {"GreedyOneMoveManhattan", kGreedy, kManhattan, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
        {"GreedyOneMoveMisplaced", kGreedy, kMisplaced, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
        {"AStarOneMoveManhattan", kAStar, kManhattan, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
        {"AStarOneMoveMisplaced", kAStar, kMisplaced, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
        {"BreadthFirstOneMove", kBreadth, kManhattan, "1 2 3/4 5 6/7 0 8", 2, 7, 1},
        {"GreedyTwoMovesManhattan", kGreedy, kManhattan, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
        {"GreedyTwoMovesMisplaced", kGreedy, kMisplaced, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
        {"AStarTwoMovesManhattan", kAStar, kManhattan, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
        {"AStarTwoMovesMisplaced", kAStar, kMisplaced, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
        {"BreadthFirstTwoMoves", kBreadth, kMisplaced, "1 2 3/4 0 6/7 5 8", 9, 17, 2},
        {"GreedyTieMisplaced", kGreedy, kMisplaced, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
        {"AStarTieMisplaced", kAStar, kMisplaced, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
        {"AStarNoTieManhattan", kAStar, kManhattan, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
    }),
    NameOfCase());

TEST(HandOrder, TieGoesToTheSmallerEstimateThenToTheBoardAddedFirst) {
    CBoardSearcher searcher;
    const Board start = B("1 2 3/4 6 8/7 5 0");
    const SearchResult result = RunSearch(searcher, kAStar, start, kGoal, kMisplaced);
    EXPECT_EQ(result.order, (std::vector<ScoredBoard>{{start, 0, 3},
                                                      {B("1 2 3/4 6 0/7 5 8"), 1, 3},
                                                      {B("1 2 3/4 0 6/7 5 8"), 2, 2},
                                                      {B("1 2 3/4 5 6/7 0 8"), 3, 1}}));
    EXPECT_EQ(result.path, (std::vector<Board>{start, B("1 2 3/4 6 0/7 5 8"),
                                               B("1 2 3/4 0 6/7 5 8"), B("1 2 3/4 5 6/7 0 8"),
                                               kGoal}));
}

TEST(HandOrder, BreadthFirstTakesBoardsOffInTheOrderAddedWithNoEstimate) {
    CBoardSearcher searcher;
    const SearchResult result =
        RunSearch(searcher, kBreadth, B("1 2 3/4 5 6/7 0 8"), kGoal, kManhattan);
    EXPECT_EQ(result.order, (std::vector<ScoredBoard>{{B("1 2 3/4 5 6/7 0 8"), 0, 0},
                                                      {B("1 2 3/4 0 6/7 5 8"), 1, 0}}));
}

// The one expansion of A* from S (the one-move board above): the children in the move order,
// then the open list by (f, h, order added): the goal (f 1), Up (f 3, added first), Left.
TEST(HandTrace, RecordsTheChildrenAndTheFrontOfTheOpenList) {
    CBoardSearcher searcher;
    RecordingTrace trace;
    const Board start = B("1 2 3/4 5 6/7 0 8");
    RunSearch(searcher, kAStar, start, kGoal, kManhattan, &trace);
    ASSERT_EQ(trace.steps.size(), 1u);
    const ExpansionStep& step = trace.steps.front();
    EXPECT_EQ(step.taken, (ScoredBoard{start, 0, 1}));
    const ScoredBoard up{B("1 2 3/4 0 6/7 5 8"), 1, 2};
    const ScoredBoard goal{kGoal, 1, 0};
    const ScoredBoard left{B("1 2 3/4 5 6/0 7 8"), 1, 2};
    EXPECT_EQ(step.children, (std::vector<TracedChild>{{up, ChildFate::Added},
                                                       {goal, ChildFate::Added},
                                                       {left, ChildFate::Added}}));
    EXPECT_EQ(step.openFront, (std::vector<ScoredBoard>{goal, up, left}));
    EXPECT_EQ(step.expanded, 1);
    EXPECT_EQ(step.generated, 4);
    EXPECT_EQ(step.open, 3);
}

// The second expansion of the tie case: Up of T meets T again, closed.
TEST(HandTrace, NamesAClosedChild) {
    CBoardSearcher searcher;
    RecordingTrace trace;
    RunSearch(searcher, kAStar, B("1 2 3/4 6 8/7 5 0"), kGoal, kMisplaced, &trace);
    ASSERT_EQ(trace.steps.size(), 4u);
    EXPECT_EQ(trace.steps[1].children,
              (std::vector<TracedChild>{{{B("1 2 0/4 6 3/7 5 8"), 2, 4}, ChildFate::Added},
                                        {{B("1 2 3/4 6 8/7 5 0"), 2, 3}, ChildFate::Closed},
                                        {{B("1 2 3/4 0 6/7 5 8"), 2, 2}, ChildFate::Added}}));
    EXPECT_EQ(trace.steps[1].openFront,
              (std::vector<ScoredBoard>{{B("1 2 3/4 0 6/7 5 8"), 2, 2},
                                        {B("1 2 3/4 6 8/7 0 5"), 1, 3},
                                        {B("1 2 0/4 6 3/7 5 8"), 2, 4}}));
}

struct RefusalCase {
    const char* name;
    const char* start;
    const char* goal;
    SearchEnd outcome;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, EndAtOnceWithNothingSearched) {
    const RefusalCase& c = GetParam();
    CBoardSearcher searcher;
    for (SearchKind kind : {kGreedy, kAStar, kBreadth}) {
        for (Heuristic heuristic : {kManhattan, kMisplaced}) {
            SCOPED_TRACE(static_cast<int>(kind) * 2 + static_cast<int>(heuristic));
            RecordingTrace trace;
            const SearchResult result =
                RunSearch(searcher, kind, B(c.start), B(c.goal), heuristic, &trace);
            EXPECT_EQ(result.outcome, c.outcome);
            EXPECT_EQ(result.expanded, 0);
            EXPECT_EQ(result.generated, 0);
            EXPECT_TRUE(result.path.empty());
            EXPECT_TRUE(result.order.empty());
            EXPECT_TRUE(trace.steps.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Refusals,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"StartWithARepeatedTile", "1 1 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0",
         SearchEnd::StartRefused},
        {"StartWithANine", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 8 0", SearchEnd::StartRefused},
        {"StartWithANegative", "-1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0",
         SearchEnd::StartRefused},
        {"GoalWithTwoBlanks", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 0 0", SearchEnd::GoalRefused},
        {"GoalWithoutBlank", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 9", SearchEnd::GoalRefused},
        {"BothBadStartFirst", "1 2 3/4 5 6/7 8 8", "1 2 3/4 5 6/7 0 0",
         SearchEnd::StartRefused},
        {"TwoTilesSwapped", "2 1 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", SearchEnd::Unsolvable},
        {"SwappedGoal", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/8 7 0", SearchEnd::Unsolvable},
    }),
    NameOfCase());

}  // namespace

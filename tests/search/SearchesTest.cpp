// The searches that order one open list, on boards small enough to follow by hand: the counts,
// the order of expansion and one expansion's record, worked out below from the rule in
// search/searches/BestFirstCore.h; and the boards they refuse.

#include "search/searches/Searcher.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

constexpr const char* kGreedy = "greedy";
constexpr const char* kAStar = "astar";
constexpr const char* kWeighted = "wastar";
constexpr const char* kBreadth = "bfs";
constexpr const char* kManhattan = "manhattan";
constexpr const char* kMisplaced = "misplaced";
constexpr const char* kLinear = "linear";
constexpr const char* kNone = "";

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
// same four boards are expanded. Linear conflict adds nothing to the Manhattan sum on any board
// this search meets (no two tiles of one line stand against their goal order there), so it
// expands the same four.
//
// From S, linear conflict gives S and its children the Manhattan sums above (the tiles of each
// line stand in goal order), so greedy and A* expand S alone before the goal, as with them.
//
// Weighted A* with W = 2 orders by g + 2h. From S: Up and Left 1 + 4 = 5, the goal 1 + 0 = 1:
// the goal is next, as for A*. From U (h 2, key 4): Up, Right and Left of U have h 3, key
// 1 + 6 = 7; S has key 1 + 2 = 3 and is taken off; it adds the goal (key 2) and
// 1 2 3/4 5 6/0 7 8 (key 2 + 4 = 6): the goal is next, as for A*.
struct CountCase {
    const char* name;
    const char* search;
    const char* estimate;  // a search that takes none ignores it
    const char* start;
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t moves;
    SearchWeight weight{};  // a search that takes none ignores it
};

class HandCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(HandCounts, AreThoseWorkedOut) {
    const CountCase& c = GetParam();
    CSearcher searcher;
    const SearchRequest request = Request(c.search, c.estimate, B(c.start), kGoal, c.weight);
    const SearchResult result = searcher.Solve(request);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_EQ(result.path.size(), static_cast<std::size_t>(c.moves + 1));
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
    EXPECT_EQ(searcher.Count(request), CountsOf(result));
}

const std::vector<CountCase> kHandCounts{
    {"GreedyStartIsGoal", kGreedy, kManhattan, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
    {"AStarStartIsGoal", kAStar, kMisplaced, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
    {"BreadthFirstStartIsGoal", kBreadth, kNone, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
    {"WeightedAStarStartIsGoal", kWeighted, kLinear, "1 2 3/4 5 6/7 8 0", 0, 1, 0},
    {"GreedyOneMoveManhattan", kGreedy, kManhattan, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"GreedyOneMoveMisplaced", kGreedy, kMisplaced, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"AStarOneMoveManhattan", kAStar, kManhattan, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"AStarOneMoveMisplaced", kAStar, kMisplaced, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"GreedyOneMoveLinear", kGreedy, kLinear, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"AStarOneMoveLinear", kAStar, kLinear, "1 2 3/4 5 6/7 0 8", 1, 4, 1},
    {"WeightedAStarOneMoveManhattan", kWeighted, kManhattan, "1 2 3/4 5 6/7 0 8", 1, 4, 1,
     SearchWeight{20}},
    {"BreadthFirstOneMove", kBreadth, kNone, "1 2 3/4 5 6/7 0 8", 2, 7, 1},
    {"GreedyTwoMovesManhattan", kGreedy, kManhattan, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
    {"GreedyTwoMovesMisplaced", kGreedy, kMisplaced, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
    {"AStarTwoMovesManhattan", kAStar, kManhattan, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
    {"AStarTwoMovesMisplaced", kAStar, kMisplaced, "1 2 3/4 0 6/7 5 8", 2, 7, 2},
    {"WeightedAStarTwoMovesManhattan", kWeighted, kManhattan, "1 2 3/4 0 6/7 5 8", 2, 7, 2,
     SearchWeight{20}},
    {"BreadthFirstTwoMoves", kBreadth, kNone, "1 2 3/4 0 6/7 5 8", 9, 17, 2},
    {"GreedyTieMisplaced", kGreedy, kMisplaced, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
    {"AStarTieMisplaced", kAStar, kMisplaced, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
    {"AStarNoTieManhattan", kAStar, kManhattan, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
    {"AStarNoTieLinear", kAStar, kLinear, "1 2 3/4 6 8/7 5 0", 4, 10, 4},
};

INSTANTIATE_TEST_SUITE_P(Boards, HandCounts, ::testing::ValuesIn(kHandCounts), NameOfCase());

TEST(HandOrder, TieGoesToTheSmallerEstimateThenToTheBoardAddedFirst) {
    CSearcher searcher;
    const Board start = B("1 2 3/4 6 8/7 5 0");
    const SearchResult result = searcher.Solve(Request(kAStar, kMisplaced, start, kGoal));
    // key = f = g + h
    EXPECT_EQ(Unpacked(result.order), (std::vector<ScoredBoard>{{start, 0, 3, 3},
                                                      {B("1 2 3/4 6 0/7 5 8"), 1, 3, 4},
                                                      {B("1 2 3/4 0 6/7 5 8"), 2, 2, 4},
                                                      {B("1 2 3/4 5 6/7 0 8"), 3, 1, 4}}));
    EXPECT_EQ(result.path, (std::vector<Board>{start, B("1 2 3/4 6 0/7 5 8"),
                                               B("1 2 3/4 0 6/7 5 8"), B("1 2 3/4 5 6/7 0 8"),
                                               kGoal}));
}

TEST(HandOrder, BreadthFirstTakesBoardsOffInTheOrderAddedWithNoEstimate) {
    CSearcher searcher;
    const SearchResult result =
        searcher.Solve(Request(kBreadth, kNone, B("1 2 3/4 5 6/7 0 8"), kGoal));
    // Its key is the same (0) for every board: the order added alone decides.
    EXPECT_EQ(Unpacked(result.order), (std::vector<ScoredBoard>{{B("1 2 3/4 5 6/7 0 8"), 0, 0, 0},
                                                      {B("1 2 3/4 0 6/7 5 8"), 1, 0, 0}}));
}

// The one expansion of A* from S (the one-move board above): the children in the move order,
// then the open list by (f, h, order added): the goal (f 1), Up (f 3, added first), Left. The
// goal is then taken off, and the trace is told of it.
TEST(HandTrace, RecordsTheChildrenAndTheFrontOfTheOpenList) {
    CSearcher searcher;
    RecordingTrace trace;
    const Board start = B("1 2 3/4 5 6/7 0 8");
    searcher.Solve(Request(kAStar, kManhattan, start, kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 1u);
    const ExpansionStep& step = trace.steps.front();
    EXPECT_EQ(step.taken, (ScoredBoard{start, 0, 1, 1}));
    const ScoredBoard up{B("1 2 3/4 0 6/7 5 8"), 1, 2, 3};
    const ScoredBoard goal{kGoal, 1, 0, 1};
    const ScoredBoard left{B("1 2 3/4 5 6/0 7 8"), 1, 2, 3};
    EXPECT_EQ(step.children, (std::vector<TracedChild>{{up, ChildFate::Added},
                                                       {goal, ChildFate::Added},
                                                       {left, ChildFate::Added}}));
    EXPECT_EQ(step.openFront, (std::vector<ScoredBoard>{goal, up, left}));
    EXPECT_EQ(step.expanded, 1);
    EXPECT_EQ(step.generated, 4);
    EXPECT_EQ(step.open, 3);
    EXPECT_EQ(trace.goal, goal);
}

// Weighted A* with W = 1.5 counts its key in halves of a move: 2g + 3h, shown over 2. From S
// (h 1, key 3): Up and Left have g 1, h 2, key 2 + 6 = 8; the goal g 1, h 0, key 2.
TEST(HandTrace, RecordsAWeightedKeyInTheRowsOwnUnits) {
    CSearcher searcher;
    RecordingTrace trace;
    const Board start = B("1 2 3/4 5 6/7 0 8");
    const SearchRequest request = Request(kWeighted, kManhattan, start, kGoal, SearchWeight{15});
    searcher.Solve(request, &trace);
    ASSERT_EQ(trace.steps.size(), 1u);
    EXPECT_EQ(request.search->key(request.weight).scale, 2);
    const ExpansionStep& step = trace.steps.front();
    EXPECT_EQ(step.taken, (ScoredBoard{start, 0, 1, 3}));
    const ScoredBoard up{B("1 2 3/4 0 6/7 5 8"), 1, 2, 8};
    const ScoredBoard goal{kGoal, 1, 0, 2};
    const ScoredBoard left{B("1 2 3/4 5 6/0 7 8"), 1, 2, 8};
    EXPECT_EQ(step.openFront, (std::vector<ScoredBoard>{goal, up, left}));
    EXPECT_EQ(trace.goal, goal);
}

// The second expansion of the tie case: Up of T meets T again, closed.
TEST(HandTrace, NamesAClosedChild) {
    CSearcher searcher;
    RecordingTrace trace;
    searcher.Solve(Request(kAStar, kMisplaced, B("1 2 3/4 6 8/7 5 0"), kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 4u);
    EXPECT_EQ(trace.steps[1].children,
              (std::vector<TracedChild>{{{B("1 2 0/4 6 3/7 5 8"), 2, 4, 6}, ChildFate::Added},
                                        {{B("1 2 3/4 6 8/7 5 0"), 2, 3, 5}, ChildFate::Closed},
                                        {{B("1 2 3/4 0 6/7 5 8"), 2, 2, 4}, ChildFate::Added}}));
    EXPECT_EQ(trace.steps[1].openFront,
              (std::vector<ScoredBoard>{{B("1 2 3/4 0 6/7 5 8"), 2, 2, 4},
                                        {B("1 2 3/4 6 8/7 0 5"), 1, 3, 4},
                                        {B("1 2 0/4 6 3/7 5 8"), 2, 4, 6}}));
}

struct RefusalCase {
    const char* name;
    const char* start;
    const char* goal;
    SearchEnd outcome;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Every search of the table with every estimate it takes, whatever its driver: refused alike,
// the counts nothing.
TEST_P(Refusals, EndAtOnceWithNothingSearched) {
    const RefusalCase& c = GetParam();
    CSearcher searcher;
    for (const SearchCombo& combo : DriverCombos({SearchWeight{15}, SearchWeight{20}})) {
        SCOPED_TRACE(combo.name);
        const SearchRequest request = combo.For(B(c.start), B(c.goal));
        RecordingTrace trace;
        const SearchResult result = searcher.Solve(request, &trace);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.expanded, 0);
        EXPECT_EQ(result.generated, 0);
        EXPECT_TRUE(result.path.empty());
        EXPECT_TRUE(result.order.empty());
        EXPECT_TRUE(trace.steps.empty());
        EXPECT_FALSE(trace.goal.has_value());
        EXPECT_FALSE(searcher.Count(request).has_value());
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

// The searches of one open list keep to the request's budget of expansions: the worked-out
// counts above with a budget of exactly the boards they expand find the goal, with one fewer
// they stop OverBudget, keep no path, and count nothing.
class BestFirstBudget : public ::testing::TestWithParam<CountCase> {};

TEST_P(BestFirstBudget, StopsOneExpansionShortOfTheGoal) {
    const CountCase& c = GetParam();
    CSearcher searcher;
    SearchRequest request = Request(c.search, c.estimate, B(c.start), kGoal, c.weight);
    request.budget = c.expanded;
    EXPECT_EQ(searcher.Solve(request).outcome, SearchEnd::Found);
    request.budget = c.expanded - 1;
    const SearchResult stopped = searcher.Solve(request);
    EXPECT_EQ(stopped.outcome, SearchEnd::OverBudget);
    EXPECT_EQ(stopped.expanded, c.expanded - 1);
    EXPECT_TRUE(stopped.path.empty());
    EXPECT_FALSE(searcher.Count(request).has_value());
}

// Those that expand a board at all.
std::vector<CountCase> Expanding() {
    std::vector<CountCase> cases;
    for (const CountCase& c : kHandCounts) {
        if (c.expanded > 0) cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HandCounts, BestFirstBudget, ::testing::ValuesIn(Expanding()),
                         NameOfCase());

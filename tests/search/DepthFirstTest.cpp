// The depth-first searches on boards small enough to follow by hand: each pass's counts of
// iterative deepening and IDA*, depth-limited search's three ends under a limit below, at and
// above the distance with each check of repeated boards, two expansions' records, the budget
// and the boards they refuse; worked out below from the rule in
// search/searches/DepthFirstCore.h.

#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

constexpr const char* kLimited = "dls";
constexpr const char* kDeepening = "ids";
constexpr const char* kIdaStar = "idastar";
constexpr const char* kManhattan = "manhattan";
constexpr const char* kMisplaced = "misplaced";
constexpr const char* kLinear = "linear";
constexpr const char* kNone = "";

// The goal is 1 2 3/4 5 6/7 8 0 throughout; passes are written {bound, expanded, generated,
// childrenMade}. Cells are numbered row by row, 0 to 8.
//
// Start = goal: the one pass (limit 0; IDA*: threshold h = 0) adds the start and takes it as
// the goal: {0, 0, 1, 0}.
//
// One move, S = 1 2 3/4 5 6/7 0 8 (blank in cell 7). Iterative deepening: limit 0 cuts S
// ({0, 0, 1, 0}); limit 1 expands S, which makes Up U = 1 2 3/4 0 6/7 5 8, Right = the goal
// and Left L = 1 2 3/4 5 6/0 7 8, none of them on the path (S alone): U is cut at the limit,
// the goal is next: {1, 1, 4, 3}. IDA* by Manhattan distances: h(S) = 1 is the threshold; S
// (f 1) is expanded, U (f 1 + 2) is cut, the goal (f 1 + 0) is taken: {1, 1, 4, 3}.
//
// Two moves, U: iterative deepening's limit 1 expands U, whose four children Up
// A = 1 0 3/4 2 6/7 5 8, Right R = 1 2 3/4 6 0/7 5 8, Down S and Left 1 2 3/0 4 6/7 5 8 are
// all cut: {1, 1, 5, 4}. Limit 2 expands U (4 made, 4 added), then A (blank in cell 1: Right
// and Left added, Down = U on the path: 3 made), R (blank in cell 5: Up and Down added, Left
// = U on the path), their children cut, then S (Up = U on the path, Right the goal, Left L):
// the goal is taken next: {2, 4, 1 + 4 + 2 + 2 + 2, 4 + 3 + 3 + 3} = {2, 4, 11, 13}.
// With --tree=parent no expansion but the start's makes its parent: 13 - 3 = 10 made. With
// --tree every child is added: 11 + 3 = 14 added, 13 made.
// IDA* by Manhattan distances: h(U) = 2 (tiles 5 and 8) is the threshold. U is expanded; A, R
// and the last child have h 3 (f 4), cut; S has f 1 + 1 = 2 and is expanded: U on the path,
// the goal (f 2 + 0) and L (f 2 + 2) added; the goal is taken: {2, 2, 7, 7}. Misplaced tiles
// and linear conflict give these boards the same h.
//
// Depth-limited from U. Limit 1: as iterative deepening's pass, with a cut: LimitReached.
// Limit 2: its last pass: Found. Limit 3: U (4 added); A: Right A1 = 1 3 0/4 2 6/7 5 8 and
// Left A2 = 0 1 3/4 2 6/7 5 8 added; A1 (blank in cell 2): Down added, Left = A on the path;
// A2 (blank in cell 0): Right = A on the path, Down added; R: Up R1 = 1 2 0/4 6 3/7 5 8 and
// Down R2 = 1 2 3/4 6 8/7 5 0 added; R1 and R2 one child added each, their parents on the
// path; then S, whose Right is the goal, taken at g 2: 8 expansions, 1 + 4 + 2 + 1 + 1 + 2 +
// 1 + 1 + 2 = 15 added, 4 + 3 + 2 + 2 + 3 + 2 + 2 + 3 = 21 made; every expansion but U's made
// its parent. With --tree=parent: 21 - 7 = 14 made, the rest alike. With --tree: A adds U
// back, which is expanded at g 2 (its four children cut at 3), and so does R; S's own Up, U
// at g 2, too: 11 expansions, 34 added, 33 made; the path still two moves.
//
// The threshold passed, T = 1 2 3/4 6 8/7 5 0 by misplaced tiles (6, 8 and 5): h(T) = 3. T's
// children Up 1 2 3/4 6 0/7 5 8 and Left 1 2 3/4 6 8/7 0 5 have g 1, h 3: f 4 > 3, both cut:
// {3, 1, 3, 2}, and 4 is the next threshold. Then T and Up are expanded (Up's Up f 2 + 4 cut,
// its Down T on the path, its Left V = 1 2 3/4 0 6/7 5 8 f 2 + 2); V (its Right on the path,
// Up and Left f 3 + 3 cut, Down S f 3 + 1); S (its Up V on the path, the goal f 4 + 0, Left
// f 4 + 2); the goal is taken: {4, 4, 1 + 2 + 2 + 3 + 2, 2 + 3 + 4 + 3} = {4, 4, 10, 12}.
struct PassCase {
    const char* name;
    const char* search;
    const char* estimate;
    const char* start;
    RepeatCheck repeats;
    std::int32_t moves;
    std::vector<SearchIteration> passes;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class HandPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(HandPasses, AreThoseWorkedOut) {
    const PassCase& c = GetParam();
    CSearcher searcher;
    SearchRequest request = Request(c.search, c.estimate, B(c.start), kGoal);
    request.repeats = c.repeats;
    const SearchResult result = searcher.Solve(request);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.iterations, c.passes);
    SearchIteration sum;
    for (const SearchIteration& pass : c.passes) {
        sum.expanded += pass.expanded;
        sum.generated += pass.generated;
        sum.childrenMade += pass.childrenMade;
    }
    EXPECT_EQ(CountsOf(result), (SearchCounts{sum.expanded, sum.generated, c.moves,
                                              sum.childrenMade}));
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(sum.expanded));
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
    EXPECT_EQ(result.path.size(), static_cast<std::size_t>(c.moves + 1));
    EXPECT_EQ(searcher.Count(request), CountsOf(result));
}

constexpr RepeatCheck kGraph = RepeatCheck::Graph;
constexpr RepeatCheck kParent = RepeatCheck::Parent;
constexpr RepeatCheck kTree = RepeatCheck::None;

INSTANTIATE_TEST_SUITE_P(
    Boards, HandPasses,
    ::testing::ValuesIn(std::vector<PassCase>{
        {"DeepeningStartIsGoal", kDeepening, kNone, "1 2 3/4 5 6/7 8 0", kGraph, 0,
         {{0, 0, 1, 0}}},
        {"DeepeningOneMove", kDeepening, kNone, "1 2 3/4 5 6/7 0 8", kGraph, 1,
         {{0, 0, 1, 0}, {1, 1, 4, 3}}},
        {"DeepeningTwoMoves", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", kGraph, 2,
         {{0, 0, 1, 0}, {1, 1, 5, 4}, {2, 4, 11, 13}}},
        {"DeepeningTwoMovesParent", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", kParent, 2,
         {{0, 0, 1, 0}, {1, 1, 5, 4}, {2, 4, 11, 10}}},
        {"DeepeningTwoMovesTree", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", kTree, 2,
         {{0, 0, 1, 0}, {1, 1, 5, 4}, {2, 4, 14, 13}}},
        {"DeepeningThreeMoves", kDeepening, kNone, "1 2 3/4 8 5/7 0 6", kGraph, 3,
         {{0, 0, 1, 0}, {1, 1, 4, 3}, {2, 4, 9, 11}, {3, 4, 11, 13}}},
        {"DeepeningFourMoves", kDeepening, kNone, "1 2 3/4 6 8/7 5 0", kGraph, 4,
         {{0, 0, 1, 0}, {1, 1, 3, 2}, {2, 3, 7, 8}, {3, 7, 15, 20}, {4, 7, 15, 20}}},
        {"DeepeningFourMovesParent", kDeepening, kNone, "1 2 3/4 6 8/7 5 0", kParent, 4,
         {{0, 0, 1, 0}, {1, 1, 3, 2}, {2, 3, 7, 6}, {3, 7, 15, 14}, {4, 7, 15, 14}}},
        {"DeepeningFourMovesTree", kDeepening, kNone, "1 2 3/4 6 8/7 5 0", kTree, 4,
         {{0, 0, 1, 0}, {1, 1, 3, 2}, {2, 3, 9, 8}, {3, 9, 25, 24}, {4, 12, 35, 34}}},
        {"DeepeningOtherFourMoves", kDeepening, kNone, "1 2 3/4 8 5/7 6 0", kGraph, 4,
         {{0, 0, 1, 0}, {1, 1, 3, 2}, {2, 3, 7, 8}, {3, 7, 15, 20}, {4, 12, 26, 36}}},
        {"IdaStarStartIsGoal", kIdaStar, kManhattan, "1 2 3/4 5 6/7 8 0", kGraph, 0,
         {{0, 0, 1, 0}}},
        {"IdaStarOneMoveManhattan", kIdaStar, kManhattan, "1 2 3/4 5 6/7 0 8", kGraph, 1,
         {{1, 1, 4, 3}}},
        {"IdaStarTwoMovesManhattan", kIdaStar, kManhattan, "1 2 3/4 0 6/7 5 8", kGraph, 2,
         {{2, 2, 7, 7}}},
        {"IdaStarTwoMovesMisplaced", kIdaStar, kMisplaced, "1 2 3/4 0 6/7 5 8", kGraph, 2,
         {{2, 2, 7, 7}}},
        {"IdaStarTwoMovesLinear", kIdaStar, kLinear, "1 2 3/4 0 6/7 5 8", kGraph, 2,
         {{2, 2, 7, 7}}},
        {"IdaStarThreeMovesManhattan", kIdaStar, kManhattan, "1 2 3/4 8 5/7 0 6", kGraph, 3,
         {{3, 3, 9, 10}}},
        {"IdaStarFourMovesManhattan", kIdaStar, kManhattan, "1 2 3/4 6 8/7 5 0", kGraph, 4,
         {{4, 4, 10, 12}}},
        {"IdaStarFourMovesMisplacedTwoPasses", kIdaStar, kMisplaced, "1 2 3/4 6 8/7 5 0",
         kGraph, 4, {{3, 1, 3, 2}, {4, 4, 10, 12}}},
        {"IdaStarOtherFourMovesMisplacedTwoPasses", kIdaStar, kMisplaced, "1 2 3/4 8 5/7 6 0",
         kGraph, 4, {{3, 1, 3, 2}, {4, 5, 12, 15}}},
        {"IdaStarOtherFourMovesLinear", kIdaStar, kLinear, "1 2 3/4 8 5/7 6 0", kGraph, 4,
         {{4, 4, 10, 12}}},
    }),
    NameOfCase());

struct LimitCase {
    const char* name;
    std::int32_t limit;
    RepeatCheck repeats;
    SearchEnd outcome;
    std::int32_t moves;
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t childrenMade;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class HandLimits : public ::testing::TestWithParam<LimitCase> {};

// From U = 1 2 3/4 0 6/7 5 8, two moves from the goal.
TEST_P(HandLimits, EndAsWorkedOut) {
    const LimitCase& c = GetParam();
    CSearcher searcher;
    const Board start = B("1 2 3/4 0 6/7 5 8");
    SearchRequest request = Request(kLimited, kNone, start, kGoal);
    request.limit = c.limit;
    request.repeats = c.repeats;
    const SearchResult result = searcher.Solve(request);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.childrenMade, c.childrenMade);
    EXPECT_TRUE(result.iterations.empty());
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    if (c.outcome == SearchEnd::Found) {
        EXPECT_TRUE(IsMoveByMove(result.path, start, kGoal));
        EXPECT_EQ(searcher.Count(request), CountsOf(result));
    } else {
        EXPECT_TRUE(result.path.empty());
        EXPECT_FALSE(searcher.Count(request).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoMoves, HandLimits,
    ::testing::ValuesIn(std::vector<LimitCase>{
        {"NoLimitCutsTheStart", 0, kGraph, SearchEnd::LimitReached, 0, 0, 1, 0},
        {"BelowTheDistance", 1, kGraph, SearchEnd::LimitReached, 0, 1, 5, 4},
        {"BelowTheDistanceParent", 1, kParent, SearchEnd::LimitReached, 0, 1, 5, 4},
        {"BelowTheDistanceTree", 1, kTree, SearchEnd::LimitReached, 0, 1, 5, 4},
        {"AtTheDistance", 2, kGraph, SearchEnd::Found, 2, 4, 11, 13},
        {"AtTheDistanceParent", 2, kParent, SearchEnd::Found, 2, 4, 11, 10},
        {"AtTheDistanceTree", 2, kTree, SearchEnd::Found, 2, 4, 14, 13},
        {"AboveTheDistance", 3, kGraph, SearchEnd::Found, 2, 8, 15, 21},
        {"AboveTheDistanceParent", 3, kParent, SearchEnd::Found, 2, 8, 15, 14},
        {"AboveTheDistanceTree", 3, kTree, SearchEnd::Found, 2, 11, 34, 33},
    }),
    NameOfCase());

// Limit 4 without a check: U's first child A leads back to U at g 2, whose third child S
// leads to the goal at g 4, before the search comes back to S at g 1.
TEST(HandLimit, TreeSearchAboveTheDistanceTakesTheFirstPathItMeets) {
    CSearcher searcher;
    const Board start = B("1 2 3/4 0 6/7 5 8");
    SearchRequest request = Request(kLimited, kNone, start, kGoal);
    request.limit = 4;
    request.repeats = kTree;
    const SearchResult result = searcher.Solve(request);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.path, (std::vector<Board>{start, B("1 0 3/4 2 6/7 5 8"), start,
                                               B("1 2 3/4 5 6/7 0 8"), kGoal}));
    request.repeats = kGraph;
    EXPECT_EQ(searcher.Solve(request).moves, 2);
}

// Every board a depth-limited or iterative-deepening search takes has key 0; IDA*'s is f.
TEST(HandDepthFirstOrder, IsEveryBoardExpandedInEveryPass) {
    CSearcher searcher;
    const Board start = B("1 2 3/4 0 6/7 5 8");
    const Board a = B("1 0 3/4 2 6/7 5 8");
    const Board r = B("1 2 3/4 6 0/7 5 8");
    const Board s = B("1 2 3/4 5 6/7 0 8");
    EXPECT_EQ(Unpacked(searcher.Solve(Request(kDeepening, kNone, start, kGoal)).order),
              (std::vector<ScoredBoard>{{start, 0, 0, 0}, {start, 0, 0, 0}, {a, 1, 0, 0},
                                        {r, 1, 0, 0}, {s, 1, 0, 0}}));
    EXPECT_EQ(Unpacked(searcher.Solve(Request(kIdaStar, kManhattan, start, kGoal)).order),
              (std::vector<ScoredBoard>{{start, 0, 2, 2}, {s, 1, 1, 2}}));
}

// A trace that keeps every expansion with its branch.
class BranchTrace : public RecordingTrace {
public:
    bool WantsBranch() const override { return true; }
};

// Iterative deepening from U, its last pass (limit 2): A, U's first child, is expanded
// third in all (U in pass 1, U and A in pass 2); then R.
TEST(HandDepthFirstTrace, RecordsTheBoardsStillToVisitAndTheBranch) {
    CSearcher searcher;
    BranchTrace trace;
    const Board start = B("1 2 3/4 0 6/7 5 8");
    searcher.Solve(Request(kDeepening, kNone, start, kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 5u);
    const ScoredBoard u{start, 0, 0, 0};
    const ScoredBoard a{B("1 0 3/4 2 6/7 5 8"), 1, 0, 0};
    const ScoredBoard r{B("1 2 3/4 6 0/7 5 8"), 1, 0, 0};
    const ScoredBoard s{B("1 2 3/4 5 6/7 0 8"), 1, 0, 0};
    const ScoredBoard l{B("1 2 3/0 4 6/7 5 8"), 1, 0, 0};
    const ExpansionStep& third = trace.steps[2];
    EXPECT_EQ(third.taken, a);
    const ScoredBoard a1{B("1 3 0/4 2 6/7 5 8"), 2, 0, 0};
    const ScoredBoard a2{B("0 1 3/4 2 6/7 5 8"), 2, 0, 0};
    EXPECT_EQ(third.children, (std::vector<TracedChild>{{a1, ChildFate::Added},
                                                        {{start, 2, 0, 0}, ChildFate::OnPath},
                                                        {a2, ChildFate::Added}}));
    EXPECT_EQ(third.openFront, (std::vector<ScoredBoard>{a1, a2, r, s, l}));
    EXPECT_EQ(third.open, 5);
    EXPECT_EQ(third.expanded, 3);
    EXPECT_EQ(third.generated, 1 + 5 + 1 + 4 + 2);
    EXPECT_EQ(third.iteration, 2);
    EXPECT_EQ(third.bound, 2);
    EXPECT_EQ(third.branch, (std::vector<BranchLevel>{
                                {u,
                                 {{a, TreeState::Open},
                                  {r, TreeState::Open},
                                  {s, TreeState::Open},
                                  {l, TreeState::Open}}}}));
    const ExpansionStep& fourth = trace.steps[3];
    EXPECT_EQ(fourth.taken, r);
    EXPECT_EQ(fourth.openFront,
              (std::vector<ScoredBoard>{{B("1 2 0/4 6 3/7 5 8"), 2, 0, 0},
                                        {B("1 2 3/4 6 8/7 5 0"), 2, 0, 0}, s, l}));
    EXPECT_EQ(fourth.branch, (std::vector<BranchLevel>{
                                 {u,
                                  {{a, TreeState::Closed},
                                   {r, TreeState::Open},
                                   {s, TreeState::Open},
                                   {l, TreeState::Open}}}}));
    EXPECT_EQ(trace.goal, (ScoredBoard{kGoal, 2, 0, 0}));
}

// IDA* from U by Manhattan distances: S, expanded second, with f = g + h as its key.
TEST(HandDepthFirstTrace, RecordsTheThresholdAndTheKeyF) {
    CSearcher searcher;
    BranchTrace trace;
    const Board start = B("1 2 3/4 0 6/7 5 8");
    searcher.Solve(Request(kIdaStar, kManhattan, start, kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 2u);
    const ExpansionStep& step = trace.steps[1];
    const ScoredBoard s{B("1 2 3/4 5 6/7 0 8"), 1, 1, 2};
    const ScoredBoard goal{kGoal, 2, 0, 2};
    const ScoredBoard l{B("1 2 3/4 5 6/0 7 8"), 2, 2, 4};
    const ScoredBoard last{B("1 2 3/0 4 6/7 5 8"), 1, 3, 4};
    EXPECT_EQ(step.taken, s);
    EXPECT_EQ(step.children, (std::vector<TracedChild>{{{start, 2, 2, 4}, ChildFate::OnPath},
                                                       {goal, ChildFate::Added},
                                                       {l, ChildFate::Added}}));
    EXPECT_EQ(step.openFront, (std::vector<ScoredBoard>{goal, l, last}));
    EXPECT_EQ(step.open, 3);
    EXPECT_EQ(step.iteration, 0);
    EXPECT_EQ(step.bound, 2);
    EXPECT_EQ(step.branch, (std::vector<BranchLevel>{
                               {{start, 0, 2, 2},
                                {{{B("1 0 3/4 2 6/7 5 8"), 1, 3, 4}, TreeState::Closed},
                                 {{B("1 2 3/4 6 0/7 5 8"), 1, 3, 4}, TreeState::Closed},
                                 {s, TreeState::Open},
                                 {last, TreeState::Open}}}}));
    EXPECT_EQ(trace.goal, goal);
}

// Under --tree=parent the move back is not made at all: S lists the goal and L alone.
TEST(HandDepthFirstTrace, LeavesOutTheParentUnderTheParentCheck) {
    CSearcher searcher;
    RecordingTrace trace;
    SearchRequest request =
        Request(kIdaStar, kManhattan, B("1 2 3/4 0 6/7 5 8"), kGoal);
    request.repeats = kParent;
    searcher.Solve(request, &trace);
    ASSERT_EQ(trace.steps.size(), 2u);
    EXPECT_EQ(trace.steps[1].children,
              (std::vector<TracedChild>{{{kGoal, 2, 0, 2}, ChildFate::Added},
                                        {{B("1 2 3/4 5 6/0 7 8"), 2, 2, 4}, ChildFate::Added}}));
}

struct BudgetCase {
    const char* name;
    const char* search;
    const char* estimate;
    const char* start;
    std::int32_t limit;
    std::int32_t budget;
    SearchEnd outcome;
    std::int32_t expanded;
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class Budgets : public ::testing::TestWithParam<BudgetCase> {};

// The budget counts expansions over every pass; the goal taken within it is found.
TEST_P(Budgets, EndTheSearchWhenSpent) {
    const BudgetCase& c = GetParam();
    CSearcher searcher;
    SearchRequest request = Request(c.search, c.estimate, B(c.start), kGoal);
    request.limit = c.limit;
    request.budget = c.budget;
    RecordingTrace trace;
    const SearchResult result = searcher.Solve(request, &trace);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(trace.steps.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_EQ(trace.goal.has_value(), c.outcome == SearchEnd::Found);
    EXPECT_LE(result.childrenMade, 4 * result.expanded);
    EXPECT_EQ(searcher.Count(request).has_value(), c.outcome == SearchEnd::Found);
    if (c.outcome != SearchEnd::Found) {
        EXPECT_TRUE(result.path.empty());
        EXPECT_EQ(result.moves, 0);
    }
}

constexpr const char* kFarthest = "8 6 7/2 5 4/3 0 1";
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// From U, iterative deepening expands U in pass 1, then U, A and R in pass 2 before S: a
// budget of 3 ends it as it takes R.
INSTANTIATE_TEST_SUITE_P(
    Boards, Budgets,
    ::testing::ValuesIn(std::vector<BudgetCase>{
        {"NoneLeftForTheStart", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", 0, 0,
         SearchEnd::OverBudget, 0},
        {"NoneNeededForAStartThatIsTheGoal", kIdaStar, kManhattan, "1 2 3/4 5 6/7 8 0", 0, 0,
         SearchEnd::Found, 0},
        {"SpentInTheLastPass", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", 0, 3,
         SearchEnd::OverBudget, 3},
        {"JustEnough", kDeepening, kNone, "1 2 3/4 0 6/7 5 8", 0, 5, SearchEnd::Found, 5},
        {"NegativeIsNone", kLimited, kNone, "1 2 3/4 0 6/7 5 8", 2, -7, SearchEnd::OverBudget,
         0},
        {"DeepeningFarthest", kDeepening, kNone, kFarthest, 0, 1000, SearchEnd::OverBudget,
         1000},
        {"IdaStarFarthest", kIdaStar, kMisplaced, kFarthest, 0, 1000, SearchEnd::OverBudget,
         1000},
        {"LimitedFarthest", kLimited, kNone, kFarthest, kMostLimit, 1000,
         SearchEnd::OverBudget, 1000},
        {"LargestFindsTheFarthest", kIdaStar, kLinear, kFarthest, 0, kMost, SearchEnd::Found,
         9399},
    }),
    NameOfCase());

// Limits outside 0 to kMostLimit are taken as the nearest of them.
TEST(HandLimit, OutsideTheRangeIsTheNearestEnd) {
    CSearcher searcher;
    SearchRequest request = Request(kLimited, kNone, B("1 2 3/4 5 6/7 0 8"), kGoal);
    request.budget = 10'000;
    request.limit = 0;
    const SearchResult none = searcher.Solve(request);
    request.limit = kMostLimit;
    const SearchResult deepest = searcher.Solve(request);
    request.limit = -3;
    EXPECT_EQ(searcher.Solve(request), none);
    request.limit = kMost;
    EXPECT_EQ(searcher.Solve(request), deepest);
    EXPECT_NE(deepest, none);
}

struct RefusalCase {
    const char* name;
    const char* start;
    const char* goal;
    SearchEnd outcome;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DepthFirstRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Each depth-first row, with an estimate where it takes one, under every check: nothing
// searched, the counts nothing.
TEST_P(DepthFirstRefusals, EndAtOnceWithNothingSearched) {
    const RefusalCase& c = GetParam();
    CSearcher searcher;
    for (const char* search : {kLimited, kDeepening, kIdaStar}) {
        for (RepeatCheck repeats : {kGraph, kParent, kTree}) {
            SCOPED_TRACE(search);
            SearchRequest request = Request(search, kLinear, B(c.start), B(c.goal));
            request.limit = 5;
            request.repeats = repeats;
            RecordingTrace trace;
            const SearchResult result = searcher.Solve(request, &trace);
            EXPECT_EQ(result.outcome, c.outcome);
            EXPECT_EQ(result.generated, 0);
            EXPECT_TRUE(result.iterations.empty());
            EXPECT_TRUE(trace.steps.empty());
            EXPECT_FALSE(searcher.Count(request).has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, DepthFirstRefusals,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"StartWithARepeatedTile", "1 1 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0",
         SearchEnd::StartRefused},
        {"GoalWithoutBlank", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 9", SearchEnd::GoalRefused},
        {"TwoTilesSwapped", "2 1 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", SearchEnd::Unsolvable},
    }),
    NameOfCase());

}  // namespace

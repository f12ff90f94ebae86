// The tree searches of the rows that order one open list (RepeatCheck::Parent and None): counts
// on boards small enough to follow by hand, worked out below from the rule in
// search/searches/TreeBestFirst.h; one traced search step by step with its branch; the
// searcher held against the plain model of the rule (TreeModel.h) on boards drawn with fixed
// seeds, expansion by expansion; and the budget and the bound on the nodes held, which end a
// search OverBudget.

#include "search/searches/Searcher.h"
#include "search/searches/TreeBestFirst.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/search/TreeModel.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

constexpr const char* kAStar = "astar";
constexpr const char* kBreadth = "bfs";
constexpr const char* kManhattan = "manhattan";

SearchRequest TreeRequest(const char* search, const char* estimate, const Board& start,
                          RepeatCheck repeats) {
    SearchRequest request = Request(search, estimate, start, kGoal);
    request.repeats = repeats;
    return request;
}

// Cells are numbered row by row, 0 to 8; the goal is 1 2 3/4 5 6/7 8 0; h is the Manhattan
// sum. A blank in a corner makes 2 children, on an edge 3, in the middle 4; under Parent one
// fewer but at the start. Every child made is added, so generated = childrenMade + 1.
//
// One move, S1 = 1 2 3/4 5 6/7 0 8 (blank 7): A* expands S1, which adds Up 1 2 3/4 0 6/7 5 8
// (f 3), the goal (f 1) and Left (f 3): the goal is next. Expanded 1, made 3, either check.
// Breadth-first takes Up off before the goal: its blank (cell 4) makes 4 children, Down being
// S1 again, which Parent does not make: made 3 + 3, or 3 + 4 under None; the goal comes next.
//
// Two moves, S2 = 1 2 3/4 5 6/0 7 8 (blank 6, h 2): A* adds Up A = 1 2 3/0 5 6/4 7 8 (f 4) and
// Right S1 (f 2); S1 is taken off and adds Up (f 4) and the goal (f 2), and under None also
// Left, S2 again (f 4): made 2 + 2, or 2 + 3. The goal is next: expanded 2.
// Breadth-first, Parent: S2 adds A (blank 3) and S1 (blank 7); A adds 2 (blank 0, blank 4),
// S1 adds 2 (blank 4, the goal); the boards of blank 0 and 4 add 1 and 3, and the board of
// blank 4 after S1 adds 3; then the goal: expanded 6, made 2 + 2 + 2 + 1 + 3 + 3 = 13.
// Under None: S2 adds 2; A adds 3 (blank 0, 4, 6); S1 adds 3 (blank 4, the goal, blank 6);
// then blank 0 adds 2, blank 4 adds 4, blank 6 adds 2, blank 4 adds 4; then the goal:
// expanded 7, made 2 + 3 + 3 + 2 + 4 + 2 + 4 = 20.
//
// Three moves, S3 = 1 2 3/0 4 5/7 8 6 (blank 3, h 3; the goal is Right, Right, Down): A* adds
// Up (f 5), Right R = 1 2 3/4 0 5/7 8 6 (f 3), Down (f 5); R adds Up (f 5), Right R2 =
// 1 2 3/4 5 0/7 8 6 (f 3), Down (f 5) and under None Left (S3, f 5); R2 adds Up (f 5), Down =
// the goal (f 3), under None Left (R, f 5). Expanded 3, made 3 + 3 + 2 = 8, or 3 + 4 + 3 = 10.
// Breadth-first, Parent, by the blank's cells: depth 1 holds 0, 4, 6; depth 2 holds 1 (from
// 0), then 1, 5, 7 (from 4), then 7 (from 6); depth 3 holds 2, 4, then 2, 0, then 2 and the
// goal (from 5), ... The goal is the only board three moves off on a path of three moves
// that reaches it, so it is the 6th of depth 3, and the five before it are expanded: 1 + 3 +
// 5 + 5 = 14 expanded; made 3 + (1 + 3 + 1) + (2 + 2 + 2 + 2 + 2) + (1 + 3 + 1 + 1 + 1) = 25.
// Under None: depth 1 holds 0, 4, 6; depth 2 holds 1, 3, then 1, 5, 7, 3, then 3, 7 (8 boards,
// 24 children); depth 3 begins 2, 4, 0 (from 1), 0, 4, 6 (from 3), 2, 4, 0 (from 1), then 2
// and the goal (from 5): 10 before it, which make 2 + 4 + 2 + 2 + 4 + 2 + 2 + 4 + 2 + 2 = 26.
// Expanded 1 + 3 + 8 + 10 = 22, made 3 + 8 + 24 + 26 = 61.
struct TreeCountCase {
    const char* name;
    const char* search;
    RepeatCheck repeats;
    const char* start;
    std::int32_t expanded;
    std::int32_t childrenMade;
    std::int32_t moves;
};

class TreeHandCounts : public ::testing::TestWithParam<TreeCountCase> {};

TEST_P(TreeHandCounts, AreThoseWorkedOut) {
    const TreeCountCase& c = GetParam();
    CSearcher searcher;
    const SearchRequest request = TreeRequest(c.search, kManhattan, B(c.start), c.repeats);
    const SearchResult result = searcher.Solve(request);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.childrenMade, c.childrenMade);
    EXPECT_EQ(result.generated, c.childrenMade + 1);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
    EXPECT_EQ(result.path.size(), static_cast<std::size_t>(c.moves + 1));
    EXPECT_EQ(searcher.Count(request), CountsOf(result));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, TreeHandCounts,
    ::testing::ValuesIn(std::vector<TreeCountCase>{
        {"AStarParentStartIsGoal", kAStar, RepeatCheck::Parent, "1 2 3/4 5 6/7 8 0", 0, 0, 0},
        {"BreadthFirstNoneStartIsGoal", kBreadth, RepeatCheck::None, "1 2 3/4 5 6/7 8 0", 0, 0,
         0},
        {"AStarParentOneMove", kAStar, RepeatCheck::Parent, "1 2 3/4 5 6/7 0 8", 1, 3, 1},
        {"AStarNoneOneMove", kAStar, RepeatCheck::None, "1 2 3/4 5 6/7 0 8", 1, 3, 1},
        {"BreadthFirstParentOneMove", kBreadth, RepeatCheck::Parent, "1 2 3/4 5 6/7 0 8", 2, 6,
         1},
        {"BreadthFirstNoneOneMove", kBreadth, RepeatCheck::None, "1 2 3/4 5 6/7 0 8", 2, 7, 1},
        {"AStarParentTwoMoves", kAStar, RepeatCheck::Parent, "1 2 3/4 5 6/0 7 8", 2, 4, 2},
        {"AStarNoneTwoMoves", kAStar, RepeatCheck::None, "1 2 3/4 5 6/0 7 8", 2, 5, 2},
        {"BreadthFirstParentTwoMoves", kBreadth, RepeatCheck::Parent, "1 2 3/4 5 6/0 7 8", 6, 13,
         2},
        {"BreadthFirstNoneTwoMoves", kBreadth, RepeatCheck::None, "1 2 3/4 5 6/0 7 8", 7, 20, 2},
        {"AStarParentThreeMoves", kAStar, RepeatCheck::Parent, "1 2 3/0 4 5/7 8 6", 3, 8, 3},
        {"AStarNoneThreeMoves", kAStar, RepeatCheck::None, "1 2 3/0 4 5/7 8 6", 3, 10, 3},
        {"BreadthFirstParentThreeMoves", kBreadth, RepeatCheck::Parent, "1 2 3/0 4 5/7 8 6", 14,
         25, 3},
        {"BreadthFirstNoneThreeMoves", kBreadth, RepeatCheck::None, "1 2 3/0 4 5/7 8 6", 22, 61,
         3},
    }),
    NameOfCase());

class BranchTrace : public RecordingTrace {
public:
    bool WantsBranch() const override { return true; }
};

// A* under None from S2 above: S2 (g 0, h 2, f 2) adds A (1, 3, 4) and S1 (1, 1, 2); S1 adds
// Up (2, 2, 4), the goal (2, 0, 2) and S2 again (2, 2, 4), all added. The list then holds the
// goal (f 2), then of f 4 the two of h 2 in the order added, then A (h 3). S1's branch is S2
// with its children, A open and S1 expanded.
TEST(TreeTrace, TellsEveryChildAddedAndTheBranchOfTheTree) {
    CSearcher searcher;
    BranchTrace trace;
    const Board start = B("1 2 3/4 5 6/0 7 8");
    searcher.Solve(TreeRequest(kAStar, kManhattan, start, RepeatCheck::None), &trace);
    ASSERT_EQ(trace.steps.size(), 2u);
    const ScoredBoard s2{start, 0, 2, 2};
    const ScoredBoard a{B("1 2 3/0 5 6/4 7 8"), 1, 3, 4};
    const ScoredBoard s1{B("1 2 3/4 5 6/7 0 8"), 1, 1, 2};
    const ScoredBoard up{B("1 2 3/4 0 6/7 5 8"), 2, 2, 4};
    const ScoredBoard goal{kGoal, 2, 0, 2};
    const ScoredBoard back{start, 2, 2, 4};
    const ExpansionStep& first = trace.steps[0];
    EXPECT_EQ(first.taken, s2);
    EXPECT_EQ(first.children,
              (std::vector<TracedChild>{{a, ChildFate::Added}, {s1, ChildFate::Added}}));
    EXPECT_EQ(first.openFront, (std::vector<ScoredBoard>{s1, a}));
    EXPECT_TRUE(first.branch.empty());
    const ExpansionStep& second = trace.steps[1];
    EXPECT_EQ(second.taken, s1);
    EXPECT_EQ(second.children,
              (std::vector<TracedChild>{
                  {up, ChildFate::Added}, {goal, ChildFate::Added}, {back, ChildFate::Added}}));
    EXPECT_EQ(second.openFront, (std::vector<ScoredBoard>{goal, up, back, a}));
    EXPECT_EQ(second.expanded, 2);
    EXPECT_EQ(second.generated, 6);
    EXPECT_EQ(second.open, 4);
    EXPECT_EQ(second.branch, (std::vector<BranchLevel>{
                                 {s2, {{a, TreeState::Open}, {s1, TreeState::Closed}}}}));
    EXPECT_EQ(trace.goal, goal);
}

// A* under Parent from S3 above: its third expansion, R2, hangs under S3 and R, each with the
// three children it made, the one on the branch expanded.
TEST(TreeTrace, GivesEachLevelOfTheBranchTheChildrenItMade) {
    CSearcher searcher;
    BranchTrace trace;
    const Board start = B("1 2 3/0 4 5/7 8 6");
    searcher.Solve(TreeRequest(kAStar, kManhattan, start, RepeatCheck::Parent), &trace);
    ASSERT_EQ(trace.steps.size(), 3u);
    const ScoredBoard r{B("1 2 3/4 0 5/7 8 6"), 1, 2, 3};
    const ScoredBoard r2{B("1 2 3/4 5 0/7 8 6"), 2, 1, 3};
    EXPECT_EQ(trace.steps[2].taken, r2);
    EXPECT_EQ(trace.steps[2].branch,
              (std::vector<BranchLevel>{
                  {{start, 0, 3, 3},
                   {{{B("0 2 3/1 4 5/7 8 6"), 1, 4, 5}, TreeState::Open},
                    {r, TreeState::Closed},
                    {{B("1 2 3/7 4 5/0 8 6"), 1, 4, 5}, TreeState::Open}}},
                  {r,
                   {{{B("1 0 3/4 2 5/7 8 6"), 2, 3, 5}, TreeState::Open},
                    {r2, TreeState::Closed},
                    {{B("1 2 3/4 8 5/7 0 6"), 2, 3, 5}, TreeState::Open}}}}));
}

// A search of the model's size: every search that the tree search runs with its estimates,
// under each check, stopped early enough by the budget and the bound for the model to follow.
constexpr std::int32_t kModelBudget = 400;
constexpr std::int32_t kModelNodes = 1200;

struct ModelCase {
    std::string name;
    SearchCombo combo;
    RepeatCheck repeats;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ModelCase> ModelCases() {
    std::vector<ModelCase> cases;
    for (const SearchCombo& combo : BestFirstCombos({SearchWeight{15}})) {
        if (!combo.search->takesTree) continue;
        cases.push_back({combo.name + "_parent", combo, RepeatCheck::Parent});
        cases.push_back({combo.name + "_none", combo, RepeatCheck::None});
    }
    return cases;
}

class TreeAgreesWithTheModel : public ::testing::TestWithParam<ModelCase> {};

void ExpectSameSteps(const std::vector<ExpansionStep>& steps,
                     const std::vector<ExpansionStep>& model) {
    ASSERT_EQ(steps.size(), model.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("expansion " + std::to_string(i + 1));
        EXPECT_EQ(steps[i].taken, model[i].taken);
        EXPECT_EQ(steps[i].children, model[i].children);
        EXPECT_EQ(steps[i].openFront, model[i].openFront);
        EXPECT_EQ(steps[i].expanded, model[i].expanded);
        EXPECT_EQ(steps[i].generated, model[i].generated);
        EXPECT_EQ(steps[i].open, model[i].open);
        EXPECT_EQ(steps[i].tiedOnKey, model[i].tiedOnKey);
        EXPECT_EQ(steps[i].tiedOnKeyAndEstimate, model[i].tiedOnKeyAndEstimate);
    }
}

// Boards a few random moves from the goal, and a few from anywhere (which mostly end at the
// budget or the bound): counts, order, path and every step as the model has them.
TEST_P(TreeAgreesWithTheModel, ExpansionByExpansion) {
    const ModelCase& c = GetParam();
    std::mt19937 random(20240611);
    CSearcher searcher;
    for (int i = 0; i < 24; ++i) {
        const Board start = i < 20 ? Walk(random, kGoal, 2 + i % 7) : SolvableBoard(random, kGoal);
        SCOPED_TRACE(::testing::PrintToString(start));
        SearchRequest request = c.combo.For(start, kGoal);
        request.repeats = c.repeats;
        request.budget = kModelBudget;
        const TreeModelRun model = ModelTreeSearch(request, kModelNodes);
        RecordingTrace trace;
        const SearchResult result = SolveTree(request, request.estimate, &trace, kModelNodes);
        ASSERT_EQ(result.outcome, model.result.outcome);
        EXPECT_EQ(result, model.result);
        ExpectSameSteps(trace.steps, model.steps);
        EXPECT_EQ(trace.goal, model.goal);
        EXPECT_EQ(SolveTree(request, request.estimate, nullptr, kModelNodes), model.result);
        const std::optional<SearchCounts> counts =
            CountTree(request, request.estimate, kModelNodes);
        if (model.result.outcome == SearchEnd::Found) {
            EXPECT_EQ(counts, CountsOf(model.result));
        } else {
            EXPECT_FALSE(counts.has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, TreeAgreesWithTheModel, ::testing::ValuesIn(ModelCases()),
                         NameOfCase());

// Breadth-first from S2 above, Parent: its expansions make 2, 2, 2, 1, 3, 3 children, the goal
// next; under None 2, 3, 3, 2, 4, 2, 4. A budget of B expansions stops it before the B + 1-st;
// a bound of N nodes before the expansion that would hold more than N.
struct StopCase {
    const char* name;
    RepeatCheck repeats;
    std::int32_t budget;
    std::int32_t mostNodes;
    SearchEnd outcome;
    std::int32_t expanded;
    std::int32_t generated;
};

class TreeStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(TreeStops, AtTheBudgetOrTheBoundOnTheNodesHeld) {
    const StopCase& c = GetParam();
    SearchRequest request = TreeRequest(kBreadth, "", B("1 2 3/4 5 6/0 7 8"), c.repeats);
    request.budget = c.budget;
    const SearchResult result = SolveTree(request, nullptr, nullptr, c.mostNodes);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_EQ(result.path.empty(), c.outcome != SearchEnd::Found);
    const std::optional<SearchCounts> counts = CountTree(request, nullptr, c.mostNodes);
    EXPECT_EQ(counts.has_value(), c.outcome == SearchEnd::Found);
    if (c.mostNodes == kMostTreeNodes) {
        CSearcher searcher;
        EXPECT_EQ(searcher.Solve(request), result);
        EXPECT_EQ(searcher.Count(request), counts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TreeStops,
    ::testing::ValuesIn(std::vector<StopCase>{
        {"NoBudgetAtAll", RepeatCheck::Parent, 0, kMostTreeNodes, SearchEnd::OverBudget, 0, 1},
        {"NegativeBudget", RepeatCheck::Parent, -5, kMostTreeNodes, SearchEnd::OverBudget, 0, 1},
        {"BudgetOfTwo", RepeatCheck::Parent, 2, kMostTreeNodes, SearchEnd::OverBudget, 2, 5},
        {"BudgetOneShort", RepeatCheck::Parent, 5, kMostTreeNodes, SearchEnd::OverBudget, 5, 11},
        {"BudgetJustEnough", RepeatCheck::Parent, 6, kMostTreeNodes, SearchEnd::Found, 6, 14},
        {"BudgetOneShortNone", RepeatCheck::None, 6, kMostTreeNodes, SearchEnd::OverBudget, 6,
         17},
        {"BoundOfTheStartAlone", RepeatCheck::None, 100, 1, SearchEnd::OverBudget, 0, 1},
        {"BoundBeforeACornerExpands", RepeatCheck::None, 100, 10, SearchEnd::OverBudget, 3, 9},
        {"BoundOneShort", RepeatCheck::Parent, 100, 13, SearchEnd::OverBudget, 5, 11},
        {"BoundJustEnough", RepeatCheck::Parent, 100, 14, SearchEnd::Found, 6, 14},
    }),
    NameOfCase());

// Breadth-first under None from the farthest board (31 moves) would hold about 4^31 nodes: the
// bound stops it, each expansion whole.
TEST(TreeBound, StopsASearchThatWouldOutgrowTheMemory) {
    CSearcher searcher;
    SearchRequest request =
        TreeRequest(kBreadth, "", B("8 6 7/2 5 4/3 0 1"), RepeatCheck::None);
    request.order = ExpansionOrder::Dropped;
    const SearchResult result = searcher.Solve(request);
    EXPECT_EQ(result.outcome, SearchEnd::OverBudget);
    EXPECT_LE(result.generated, kMostTreeNodes);
    EXPECT_GT(result.generated, kMostTreeNodes - 4);
    EXPECT_EQ(result.generated, result.childrenMade + 1);
    EXPECT_FALSE(searcher.Count(request).has_value());
}

}  // namespace

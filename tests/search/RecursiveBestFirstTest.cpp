// Recursive best-first search (search/searches/RecursiveBestFirstCore.h): counts and steps
// worked out by hand on boards a few moves from the goal, a failure backed up included, with
// each check of repeated boards; and the searcher against the plain model of the textbook's
// function (RecursiveBestFirstModel.h) expansion by expansion, with every estimate and every
// check of repeated boards. Its shortest paths and its budget are in RecursiveAndBidirectionalTest.cpp.

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include "tests/search/RecursiveBestFirstModel.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kOddGoal = B("2 1 3/4 5 6/7 8 0");

SearchRequest RbfsRequest(const char* estimate, const Board& start, const Board& goal,
                          RepeatCheck repeats = RepeatCheck::Graph) {
    SearchRequest request = Request("rbfs", estimate, start, goal);
    request.repeats = repeats;
    return request;
}

// Cells are numbered row by row, 0 to 8; the goal is 1 2 3/4 5 6/7 8 0 throughout; f is
// max(g + h, the parent's f) as a child is made.
//
// One move, S = 1 2 3/4 5 6/7 0 8, Manhattan: h 1, f 1. Its expansion makes Up 1 2 3/4 0 6/7 5 8
// (g 1, h 2, f 3), Right the goal (f 1) and Left 1 2 3/4 5 6/0 7 8 (f 3); the goal has the least
// f and is called: expanded 1, generated 4, childrenMade 3.
//
// Two moves, U = 1 2 3/4 0 6/7 5 8, Manhattan: h 2. Its expansion makes four children, S with
// f 2 and the others f 4; S is called with the limit 4 (the alternative). S makes Up (U again,
// on the path), Right the goal (g 2, f 2) and Left (g 2, h 2, f 4): the goal is next. Expanded
// 2, childrenMade 4 + 3 = 7, generated 1 + 4 + 2 = 7 with the path kept out; the move back to
// U is not made at all with the check of the parent (childrenMade 6), and made a candidate
// (g 2, h 2, f 4) with none (generated 8).
//
// Four moves, T = 1 2 3/4 8 5/7 6 0, misplaced tiles: a failure backed up. T has h 3 (8, 5, 6).
// 1. T (f 3, limit infinity) makes Up A = 1 2 3/4 8 0/7 6 5 (g 1, h 3, f 4) and Left
//    L = 1 2 3/4 8 5/7 0 6 (g 1, h 3, f 4). A is first of the tie: called with limit 4.
// 2. A (f 4, limit 4) makes Up 1 2 0/4 8 3/7 6 5 (g 2, h 4, f 6), Down T (on the path) and Left
//    1 2 3/4 0 8/7 6 5 (g 2, h 3, f 5). The least is 5 > 4: A fails with 5, which T keeps as
//    A's f. T's children are now A 5 and L 4: L is called with the limit 5.
// 3. L (f 4, limit 5) makes Up M = 1 2 3/4 0 5/7 8 6 (g 2, h 2, f 4), Right T (on the path) and
//    Left 1 2 3/4 8 5/0 7 6 (g 2, h 4, f 6). M is called with the limit min(5, 6) = 5.
// 4. M (f 4, limit 5) makes Up 1 0 3/4 2 5/7 8 6 (g 3, h 3, f 6), Right R = 1 2 3/4 5 0/7 8 6
//    (g 3, h 1, f 4), Down L (on the path) and Left 1 2 3/0 4 5/7 8 6 (g 3, h 3, f 6): R is
//    called with the limit 5.
// 5. R (f 4, limit 5) makes Up 1 2 0/4 5 3/7 8 6 (g 4, h 2, f 6), Down the goal (g 4, f 4) and
//    Left M (on the path): the goal is called and ends the search.
// Expanded 5, generated 1 + 2 + 2 + 2 + 3 + 2 = 12, childrenMade 2 + 3 + 3 + 4 + 3 = 15. Every
// child kept out is the parent: the check of the parent makes none of them (childrenMade 11).
// With none, each is a candidate (A's T has g 2, h 3, f 5 and is first of A's two at 5; L's T
// f 5, M's L f 6, R's M f 6) and nothing else changes: generated 12 + 4 = 16.
struct HandCase {
    const char* name;
    const char* estimate;
    RepeatCheck repeats;
    const char* start;
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t childrenMade;
    std::int32_t moves;
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.name;
}

class RbfsHandCounts : public ::testing::TestWithParam<HandCase> {};

TEST_P(RbfsHandCounts, AreThoseWorkedOut) {
    const HandCase& c = GetParam();
    CSearcher searcher;
    const SearchRequest request = RbfsRequest(c.estimate, B(c.start), kGoal, c.repeats);
    const SearchResult result = searcher.Solve(request);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.childrenMade, c.childrenMade);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_EQ(result.order.size(), static_cast<std::size_t>(c.expanded));
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
    EXPECT_TRUE(result.iterations.empty());
    EXPECT_EQ(searcher.Count(request), CountsOf(result));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RbfsHandCounts,
    ::testing::ValuesIn(std::vector<HandCase>{
        {"StartIsGoal", "manhattan", RepeatCheck::Graph, "1 2 3/4 5 6/7 8 0", 0, 1, 0, 0},
        {"OneMove", "manhattan", RepeatCheck::Graph, "1 2 3/4 5 6/7 0 8", 1, 4, 3, 1},
        {"TwoMovesPathKeptOut", "manhattan", RepeatCheck::Graph, "1 2 3/4 0 6/7 5 8", 2, 7, 7, 2},
        {"TwoMovesParentNotMade", "manhattan", RepeatCheck::Parent, "1 2 3/4 0 6/7 5 8", 2, 7, 6,
         2},
        {"TwoMovesEveryChild", "manhattan", RepeatCheck::None, "1 2 3/4 0 6/7 5 8", 2, 8, 7, 2},
        {"FourMovesBackedUpPathKeptOut", "misplaced", RepeatCheck::Graph, "1 2 3/4 8 5/7 6 0", 5,
         12, 15, 4},
        {"FourMovesBackedUpParentNotMade", "misplaced", RepeatCheck::Parent, "1 2 3/4 8 5/7 6 0",
         5, 12, 11, 4},
        {"FourMovesBackedUpEveryChild", "misplaced", RepeatCheck::None, "1 2 3/4 8 5/7 6 0", 5,
         16, 15, 4},
    }),
    NameOfCase());

ScoredBoard Scored(const char* board, std::int32_t g, std::int32_t h, std::int32_t f) {
    return {B(board), g, h, f};
}

TreeBoard Open(const ScoredBoard& board) {
    return {board, TreeState::Open};
}

// The steps of the four-move case, with its branch: the backed-up f of A shows in the step
// after it failed.
TEST(RbfsHandSteps, BackUpTheFOfTheChildThatFailed) {
    CSearcher searcher;
    BranchRecordingTrace trace;
    const SearchRequest request = RbfsRequest("misplaced", B("1 2 3/4 8 5/7 6 0"), kGoal);
    ASSERT_EQ(searcher.Solve(request, &trace).outcome, SearchEnd::Found);
    ASSERT_EQ(trace.steps.size(), 5u);
    const ScoredBoard t = Scored("1 2 3/4 8 5/7 6 0", 0, 3, 3);
    const ScoredBoard a = Scored("1 2 3/4 8 0/7 6 5", 1, 3, 4);
    const ScoredBoard l = Scored("1 2 3/4 8 5/7 0 6", 1, 3, 4);
    const ScoredBoard m = Scored("1 2 3/4 0 5/7 8 6", 2, 2, 4);
    const ScoredBoard r = Scored("1 2 3/4 5 0/7 8 6", 3, 1, 4);
    const ScoredBoard goal = Scored("1 2 3/4 5 6/7 8 0", 4, 0, 4);
    ScoredBoard failedA = a;
    failedA.key = 5;

    // (taken, its limit, its children with their f as stored)
    const ExpansionStep& first = trace.steps[0];
    EXPECT_EQ(first.taken, t);
    EXPECT_EQ(first.bound, kNoBound);
    EXPECT_EQ(first.children, (std::vector<TracedChild>{{a, ChildFate::Added},
                                                        {l, ChildFate::Added}}));
    EXPECT_EQ(first.openFront, (std::vector<ScoredBoard>{a, l}));
    EXPECT_TRUE(first.branch.empty());

    const ExpansionStep& second = trace.steps[1];
    EXPECT_EQ(second.taken, a);
    EXPECT_EQ(second.bound, 4);
    EXPECT_EQ(second.tiedOnKey, 2);
    const ScoredBoard aUp = Scored("1 2 0/4 8 3/7 6 5", 2, 4, 6);
    const ScoredBoard aLeft = Scored("1 2 3/4 0 8/7 6 5", 2, 3, 5);
    EXPECT_EQ(second.children,
              (std::vector<TracedChild>{{aUp, ChildFate::Added},
                                        {Scored("1 2 3/4 8 5/7 6 0", 2, 3, 5), ChildFate::OnPath},
                                        {aLeft, ChildFate::Added}}));
    EXPECT_EQ(second.openFront, (std::vector<ScoredBoard>{aLeft, aUp}));
    EXPECT_EQ(second.open, 2);
    EXPECT_EQ(second.branch, (std::vector<BranchLevel>{{t, {Open(a), Open(l)}}}));

    const ExpansionStep& third = trace.steps[2];
    EXPECT_EQ(third.taken, l);
    EXPECT_EQ(third.bound, 5);
    EXPECT_EQ(third.tiedOnKey, 1);
    EXPECT_EQ(third.children,
              (std::vector<TracedChild>{{m, ChildFate::Added},
                                        {Scored("1 2 3/4 8 5/7 6 0", 2, 3, 5), ChildFate::OnPath},
                                        {Scored("1 2 3/4 8 5/0 7 6", 2, 4, 6), ChildFate::Added}}));
    // A waits with the f it failed with; L is being tried.
    EXPECT_EQ(third.branch,
              (std::vector<BranchLevel>{{t, {{failedA, TreeState::Closed}, Open(l)}}}));

    const ExpansionStep& fourth = trace.steps[3];
    EXPECT_EQ(fourth.taken, m);
    EXPECT_EQ(fourth.bound, 5);
    EXPECT_EQ(fourth.children,
              (std::vector<TracedChild>{{Scored("1 0 3/4 2 5/7 8 6", 3, 3, 6), ChildFate::Added},
                                        {r, ChildFate::Added},
                                        {Scored("1 2 3/4 8 5/7 0 6", 3, 3, 6), ChildFate::OnPath},
                                        {Scored("1 2 3/0 4 5/7 8 6", 3, 3, 6), ChildFate::Added}}));
    ASSERT_EQ(fourth.branch.size(), 2u);
    EXPECT_EQ(fourth.branch[1],
              (BranchLevel{l, {Open(m), Open(Scored("1 2 3/4 8 5/0 7 6", 2, 4, 6))}}));

    const ExpansionStep& fifth = trace.steps[4];
    EXPECT_EQ(fifth.taken, r);
    EXPECT_EQ(fifth.bound, 5);
    EXPECT_EQ(fifth.children,
              (std::vector<TracedChild>{{Scored("1 2 0/4 5 3/7 8 6", 4, 2, 6), ChildFate::Added},
                                        {goal, ChildFate::Added},
                                        {Scored("1 2 3/4 0 5/7 8 6", 4, 2, 6), ChildFate::OnPath}}));
    EXPECT_EQ(fifth.expanded, 5);
    EXPECT_EQ(fifth.generated, 12);
    EXPECT_EQ(trace.goal, goal);
}

// The order keeps every expansion, a board expanded again as often as it is.
TEST(RbfsHandOrder, ListsEachExpansionWithTheFItWasCalledWith) {
    CSearcher searcher;
    const SearchResult result =
        searcher.Solve(RbfsRequest("misplaced", B("1 2 3/4 8 5/7 6 0"), kGoal));
    EXPECT_EQ(Unpacked(result.order),
              (std::vector<ScoredBoard>{Scored("1 2 3/4 8 5/7 6 0", 0, 3, 3),
                                        Scored("1 2 3/4 8 0/7 6 5", 1, 3, 4),
                                        Scored("1 2 3/4 8 5/7 0 6", 1, 3, 4),
                                        Scored("1 2 3/4 0 5/7 8 6", 2, 2, 4),
                                        Scored("1 2 3/4 5 0/7 8 6", 3, 1, 4)}));
}

// A tree search that makes every child expands the farthest board again and again: its order
// keeps the first boards it expanded, as many as a result keeps.
TEST(RbfsLongOrder, KeepsTheFirstBoardsExpanded) {
    CSearcher searcher;
    SearchRequest request =
        RbfsRequest("misplaced", B("8 6 7/2 5 4/3 0 1"), kGoal, RepeatCheck::None);
    request.budget = static_cast<std::int32_t>(kMostKeptOrder) + 100;
    const SearchResult result = searcher.Solve(request);
    EXPECT_EQ(result.outcome, SearchEnd::OverBudget);
    EXPECT_EQ(result.expanded, request.budget);
    ASSERT_EQ(result.order.size(), kMostKeptOrder);
    EXPECT_EQ(result.order.front(), (TakenBoard{PackBoard(request.start), 0, 7, 7}));
    request.budget = 20;
    const SearchResult first = searcher.Solve(request);
    EXPECT_TRUE(std::equal(first.order.begin(), first.order.end(), result.order.begin()));
}

// One estimate (or none) with one check of repeated boards.
struct ModelCase {
    std::string name;
    const EstimateRow* estimate;
    RepeatCheck repeats;
};

const char* RepeatWord(RepeatCheck repeats) {
    switch (repeats) {
        case RepeatCheck::Graph: return "path";
        case RepeatCheck::Parent: return "parent";
        case RepeatCheck::None: return "none";
    }
    return "?";
}

std::vector<ModelCase> ModelCases() {
    std::vector<ModelCase> cases;
    for (RepeatCheck repeats : {RepeatCheck::Graph, RepeatCheck::Parent, RepeatCheck::None}) {
        for (const EstimateRow& estimate : kEstimates) {
            cases.push_back({std::string(estimate.info.word) + "_" + RepeatWord(repeats),
                             &estimate, repeats});
        }
        cases.push_back({std::string("zero_") + RepeatWord(repeats), nullptr, repeats});
    }
    return cases;
}

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

class RbfsAgreesWithTheModel : public ::testing::TestWithParam<ModelCase> {};

// Boards up to 14 random moves from random goals of both parities, with one searcher for them
// all: every count, the order, the path, and every step with its branch.
TEST_P(RbfsAgreesWithTheModel, ExpansionByExpansion) {
    const ModelCase& c = GetParam();
    std::mt19937 random(4242);
    CSearcher searcher;
    std::int32_t again = 0;
    std::int32_t backedUp = 0;
    // Without an estimate the search grows fast with the moves: fewer of them.
    const int most = c.estimate == nullptr ? 8 : 14;
    for (int i = 0; i < 24; ++i) {
        const Board goal = SolvableBoard(random, i % 2 == 0 ? kGoal : kOddGoal);
        const Board start = Walk(random, goal, 2 + i % (most - 1));
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        SearchRequest request{FindSearch("rbfs"), c.estimate, {}, start, goal};
        request.repeats = c.repeats;
        const ModelRun model = RecursiveBestFirstModel(request);
        for (const ExpansionStep& step : ExpectTheModelsRun(searcher, request, model)) {
            for (const BranchLevel& level : step.branch) {
                for (const TreeBoard& child : level.children) {
                    if (child.state == TreeState::Closed) ++backedUp;
                }
            }
        }
        std::set<BoardCode> distinct;
        for (const TakenBoard& taken : model.result.order) distinct.insert(taken.code);
        again += static_cast<std::int32_t>(model.result.order.size() - distinct.size());
    }
    // The boards are far enough for calls to fail back and boards to be expanded again.
    EXPECT_GT(backedUp, 0);
    EXPECT_GT(again, 0);
}

INSTANTIATE_TEST_SUITE_P(Estimates, RbfsAgreesWithTheModel, ::testing::ValuesIn(ModelCases()),
                         NameOfCase());

}  // namespace

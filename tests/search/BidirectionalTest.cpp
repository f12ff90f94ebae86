// Bidirectional breadth-first search (search/searches/BidirectionalCore.h): where the two ends
// meet, the counts and the side of each layer worked out by hand on boards a few moves from the
// goal; the searcher against the plain model (BidirectionalModel.h) expansion by expansion, with
// the length the proof in the core gives from the layer of the meeting; and nothing of its steps
// left to the next search. Its shortest paths and its budget are in RecursiveAndBidirectionalTest.cpp.

#include "search/board/DistanceLayers.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include "tests/search/BidirectionalModel.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kOddGoal = B("2 1 3/4 5 6/7 8 0");

constexpr SearchSide kS = SearchSide::FromStart;
constexpr SearchSide kG = SearchSide::FromGoal;

// Cells are numbered row by row, 0 to 8; the goal G is 1 2 3/4 5 6/7 8 0 throughout. Both ends
// are reached first (generated 2 where they differ).
//
// One move, S = 1 2 3/4 5 6/7 0 8: the start's turn expands S; Up 1 2 3/4 0 6/7 5 8 is added,
// Right is G, which the goal's end has reached: they meet there. Expanded 1, generated 3,
// childrenMade 2 (Left is never made).
//
// Two moves from a corner, 1 2 3/4 5 6/0 7 8: the start's turn adds Up 1 2 3/0 5 6/4 7 8 and
// Right S; the goal's turn expands G, adds Up 1 2 3/4 5 0/7 8 6 and meets S with Left.
// Expanded 2, generated 5, childrenMade 4.
//
// Two moves from the centre, U = 1 2 3/4 0 6/7 5 8: the start's turn adds all four children
// (S among them); the goal's turn adds 1 2 3/4 5 0/7 8 6 and meets S. Expanded 2, generated 7,
// childrenMade 6.
//
// Three moves, X = 1 0 3/4 2 6/7 5 8: the start's turn adds Right 1 3 0/4 2 6/7 5 8, Down U and
// Left 0 1 3/4 2 6/7 5 8 (Up leaves the board); the goal's turn adds 1 2 3/4 5 0/7 8 6 and S.
// The start's second layer: 1 3 0/4 2 6/7 5 8 adds 1 3 6/4 2 0/7 5 8, its Left being X, closed;
// U finds X closed, adds Right 1 2 3/4 6 0/7 5 8 and meets S with Down. Expanded 4, generated
// 2 + 3 + 2 + 1 + 1 = 9, childrenMade 3 + 2 + 2 + 3 = 10; the path X, U, S, G.
//
// Four moves, T = 1 2 3/4 6 8/7 5 0: the start's turn adds A = 1 2 3/4 6 0/7 5 8 and
// B = 1 2 3/4 6 8/7 0 5; the goal's adds 1 2 3/4 5 0/7 8 6 and S. The start's second layer: A
// adds 1 2 0/4 6 3/7 5 8 and U (T closed), B adds 1 2 3/4 0 8/7 6 5 and 1 2 3/4 6 8/0 7 5 (T
// closed). The goal's second layer: 1 2 3/4 5 0/7 8 6 adds 1 2 0/4 5 3/7 8 6 and
// 1 2 3/4 0 5/7 8 6 (G closed); S makes Up U, which the start's end has reached: they meet.
// Expanded 6, generated 12, childrenMade 2 + 2 + 3 + 3 + 3 + 1 = 14; the path T, A, U, S, G.
struct HandCase {
    const char* name;
    const char* start;
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t childrenMade;
    std::int32_t moves;
    const char* meeting;  // the child met, "" where the start is the goal
    std::vector<SearchSide> sides;
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.name;
}

class BidirHandCounts : public ::testing::TestWithParam<HandCase> {};

TEST_P(BidirHandCounts, AreThoseWorkedOut) {
    const HandCase& c = GetParam();
    CSearcher searcher;
    const SearchRequest request = Request("bidir", "", B(c.start), kGoal);
    RecordingTrace trace;
    const SearchResult result = searcher.Solve(request, &trace);
    ASSERT_EQ(result.outcome, SearchEnd::Found);
    EXPECT_EQ(result.expanded, c.expanded);
    EXPECT_EQ(result.generated, c.generated);
    EXPECT_EQ(result.childrenMade, c.childrenMade);
    EXPECT_EQ(result.moves, c.moves);
    EXPECT_TRUE(IsMoveByMove(result.path, B(c.start), kGoal));
    std::vector<SearchSide> sides;
    for (const ExpansionStep& step : trace.steps) sides.push_back(step.side);
    EXPECT_EQ(sides, c.sides);
    if (trace.steps.empty()) {
        EXPECT_STREQ(c.meeting, "");
    } else {
        const TracedChild& last = trace.steps.back().children.back();
        EXPECT_EQ(last.fate, ChildFate::Met);
        EXPECT_EQ(last.child.board, B(c.meeting));
    }
    EXPECT_EQ(trace.goal, (ScoredBoard{kGoal, c.moves, 0, 0}));
    EXPECT_EQ(searcher.Solve(request), result);
    EXPECT_EQ(searcher.Count(request), CountsOf(result));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BidirHandCounts,
    ::testing::ValuesIn(std::vector<HandCase>{
        {"StartIsGoal", "1 2 3/4 5 6/7 8 0", 0, 1, 0, 0, "", {}},
        {"OneMove", "1 2 3/4 5 6/7 0 8", 1, 3, 2, 1, "1 2 3/4 5 6/7 8 0", {kS}},
        {"TwoMovesFromACorner", "1 2 3/4 5 6/0 7 8", 2, 5, 4, 2, "1 2 3/4 5 6/7 0 8", {kS, kG}},
        {"TwoMovesFromTheCentre", "1 2 3/4 0 6/7 5 8", 2, 7, 6, 2, "1 2 3/4 5 6/7 0 8",
         {kS, kG}},
        {"ThreeMoves", "1 0 3/4 2 6/7 5 8", 4, 9, 10, 3, "1 2 3/4 5 6/7 0 8", {kS, kG, kS, kS}},
        {"FourMoves", "1 2 3/4 6 8/7 5 0", 6, 12, 14, 4, "1 2 3/4 0 6/7 5 8",
         {kS, kG, kS, kS, kG, kG}},
    }),
    NameOfCase());

TEST(BidirHandPath, JoinsTheStartsWayToTheMeetingToTheGoalsWayFromIt) {
    CSearcher searcher;
    const SearchResult result = searcher.Solve(Request("bidir", "", B("1 2 3/4 6 8/7 5 0"), kGoal));
    EXPECT_EQ(result.path, (std::vector<Board>{B("1 2 3/4 6 8/7 5 0"), B("1 2 3/4 6 0/7 5 8"),
                                               B("1 2 3/4 0 6/7 5 8"), B("1 2 3/4 5 6/7 0 8"),
                                               kGoal}));
    // Both ends' expansions in turn, each g from its own end.
    EXPECT_EQ(Unpacked(result.order),
              (std::vector<ScoredBoard>{{B("1 2 3/4 6 8/7 5 0"), 0, 0, 0},
                                        {kGoal, 0, 0, 0},
                                        {B("1 2 3/4 6 0/7 5 8"), 1, 0, 0},
                                        {B("1 2 3/4 6 8/7 0 5"), 1, 0, 0},
                                        {B("1 2 3/4 5 0/7 8 6"), 1, 0, 0},
                                        {B("1 2 3/4 5 6/7 0 8"), 1, 0, 0}}));
}

// The two expansions from the centre: each end's frontier, and the other's beside it.
TEST(BidirHandSteps, RecordBothFrontiers) {
    CSearcher searcher;
    RecordingTrace trace;
    const Board u = B("1 2 3/4 0 6/7 5 8");
    searcher.Solve(Request("bidir", "", u, kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 2u);
    const ScoredBoard up{B("1 0 3/4 2 6/7 5 8"), 1, 0, 0};
    const ScoredBoard right{B("1 2 3/4 6 0/7 5 8"), 1, 0, 0};
    const ScoredBoard s{B("1 2 3/4 5 6/7 0 8"), 1, 0, 0};
    const ScoredBoard left{B("1 2 3/0 4 6/7 5 8"), 1, 0, 0};
    const ScoredBoard goalUp{B("1 2 3/4 5 0/7 8 6"), 1, 0, 0};
    const ExpansionStep& first = trace.steps[0];
    EXPECT_EQ(first.taken, (ScoredBoard{u, 0, 0, 0}));
    EXPECT_EQ(first.children, (std::vector<TracedChild>{{up, ChildFate::Added},
                                                        {right, ChildFate::Added},
                                                        {s, ChildFate::Added},
                                                        {left, ChildFate::Added}}));
    EXPECT_EQ(first.openFront, (std::vector<ScoredBoard>{up, right, s, left}));
    EXPECT_EQ(first.otherFront, (std::vector<ScoredBoard>{{kGoal, 0, 0, 0}}));
    EXPECT_EQ(first.open, 4);
    EXPECT_EQ(first.generated, 6);
    const ExpansionStep& second = trace.steps[1];
    EXPECT_EQ(second.side, kG);
    EXPECT_EQ(second.taken, (ScoredBoard{kGoal, 0, 0, 0}));
    EXPECT_EQ(second.children,
              (std::vector<TracedChild>{{goalUp, ChildFate::Added}, {s, ChildFate::Met}}));
    EXPECT_EQ(second.openFront, (std::vector<ScoredBoard>{goalUp}));
    EXPECT_EQ(second.otherFront, (std::vector<ScoredBoard>{up, right, s, left}));
    EXPECT_EQ(second.expanded, 2);
    EXPECT_EQ(second.generated, 7);
}

// The goal's second layer in the four-move case: G closed, as the best-first core names it, and
// the goal's tree down to the board expanded.
TEST(BidirHandSteps, NameAClosedChildAndDrawTheEndsTree) {
    CSearcher searcher;
    BranchRecordingTrace trace;
    searcher.Solve(Request("bidir", "", B("1 2 3/4 6 8/7 5 0"), kGoal), &trace);
    ASSERT_EQ(trace.steps.size(), 6u);
    // The goal's second layer: 1 2 3/4 5 0/7 8 6 finds G closed.
    EXPECT_EQ(trace.steps[4].children[1].fate, ChildFate::Closed);
    // Its branch: G with both its children, the one expanded now and S waiting.
    EXPECT_EQ(trace.steps[4].branch,
              (std::vector<BranchLevel>{
                  {{kGoal, 0, 0, 0},
                   {{{B("1 2 3/4 5 0/7 8 6"), 1, 0, 0}, TreeState::Closed},
                    {{B("1 2 3/4 5 6/7 0 8"), 1, 0, 0}, TreeState::Open}}}}));
}

// Boards from 1 to 16 moves from goals of both parities, drawn from their layers of distance,
// with one searcher for them all: every count, the order, the path, and every step with both
// frontiers and its branch. No two ways of under six moves each lead to one board (the blank
// must go round a square of four cells three times to come back), so the farther boards are the
// ones where an end reaches a board it has reached already. The meeting's layer gives the
// length: 2k + 1 where the start's turn at layer k meets, 2k + 2 where the goal's does.
TEST(BidirAgreesWithTheModel, ExpansionByExpansion) {
    std::mt19937_64 random(9090);
    const DistanceLayers layers[] = {DistanceLayers(kGoal), DistanceLayers(kOddGoal)};
    const Board goals[] = {kGoal, kOddGoal};
    CSearcher searcher;
    std::int32_t alreadyAdded = 0;
    for (int i = 0; i < 32; ++i) {
        const Board& goal = goals[i % 2];
        const Board start = *layers[i % 2].BoardAt(1 + i % 16, random());
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        const SearchRequest request = Request("bidir", "", start, goal);
        const ModelRun model = BidirectionalModel(request);
        const std::vector<ExpansionStep>& steps = ExpectTheModelsRun(searcher, request, model);
        for (const ExpansionStep& step : steps) {
            for (const TracedChild& child : step.children) {
                if (child.fate == ChildFate::AlreadyAdded) ++alreadyAdded;
            }
        }
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(model.result.moves, 2 * steps.back().taken.g + (steps.back().side == kS ? 1 : 2));
    }
    EXPECT_GT(alreadyAdded, 0);
}

// A bidirectional search leaves its side and other frontier out of the next search's steps,
// and its slots out of the next search's counts.
TEST(BidirSearcher, LeavesNothingBehindForTheNextSearch) {
    const Board start = B("8 6 7/2 5 4/3 0 1");
    CSearcher reused;
    RecordingTrace bidir;
    reused.Solve(Request("bidir", "", start, kGoal), &bidir);
    ASSERT_FALSE(bidir.steps.empty());
    const SearchRequest astar = Request("astar", "manhattan", B("1 2 3/4 8 5/7 6 0"), kGoal);
    RecordingTrace after;
    RecordingTrace fresh;
    CSearcher freshSearcher;
    EXPECT_EQ(reused.Solve(astar, &after), freshSearcher.Solve(astar, &fresh));
    ASSERT_EQ(after.steps.size(), fresh.steps.size());
    for (std::size_t k = 0; k < fresh.steps.size(); ++k) {
        EXPECT_EQ(after.steps[k], fresh.steps[k]);
        EXPECT_EQ(after.steps[k].side, kS);
        EXPECT_TRUE(after.steps[k].otherFront.empty());
    }
    const SearchRequest again = Request("bidir", "", B("5 0 1/7 3 2/8 6 4"), kGoal);
    EXPECT_EQ(reused.Solve(again), CSearcher().Solve(again));
}

}  // namespace

// The steps of a replay, on boards small enough to follow by hand (the goal is
// 1 2 3/4 5 6/7 8 0 throughout; the counts follow the rule in search/BestFirstSearch.h).
//
// T = 1 2 3/4 6 8/7 5 0 with A* and misplaced tiles, h 3. Step 1 takes T off and adds Up
// 1 2 3/4 6 0/7 5 8 and Left 1 2 3/4 6 8/7 0 5 (both g 1, h 3): generated 3, open 2. Step 2
// takes Up (added first) and adds 1 2 0/4 6 3/7 5 8 (g 2, h 4) and U = 1 2 3/4 0 6/7 5 8
// (g 2, h 2); its Down is T, closed: generated 5, open 3. Step 3 takes U (f 4, h 2 before
// Left's h 3) and adds 1 0 3/4 2 6/7 5 8 (h 3), D = 1 2 3/4 5 6/7 0 8 (h 1) and
// 1 2 3/0 4 6/7 5 8 (h 3), all g 3; its Right is Up, closed: generated 8, open 5, and the
// front of the list is D (f 4, h 1), Left (f 4, h 3), then the f 6 boards by h and by the
// order added: 1 0 3/4 2 6/7 5 8, 1 2 3/0 4 6/7 5 8 (both h 3), 1 2 0/4 6 3/7 5 8 (h 4).
// Step 4 takes D and adds the goal (g 4) and 1 2 3/4 5 6/0 7 8 (g 4, h 2); its Up is U,
// closed: generated 10, open 6. The goal is taken off next. The path T, Up, U, D, goal
// carries g 0 to 4 and h 3, 3, 2, 1, 0.
//
// S = 1 2 3/4 5 6/7 0 8 breadth-first: no estimate, so every h is 0 and the steps name no
// heuristic. Step 1 takes S and adds Up, the goal and Left (generated 4, open 3); step 2 takes
// Up, whose Down is S, closed, and adds three (generated 7, open 5); the goal is next.

#include "tools/replay/SearchSteps.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

struct Counts {
    std::int32_t expanded;
    std::int32_t generated;
    std::int32_t open;

    friend bool operator==(const Counts&, const Counts&) = default;
};

void PrintTo(const Counts& counts, std::ostream* os) {
    *os << counts.expanded << '/' << counts.generated << '/' << counts.open;
}

struct StepsCase {
    const char* name;
    SearchKind kind;
    Heuristic heuristic;
    const char* start;
    const char* goal;
    SearchEnd outcome;
    std::optional<Heuristic> named;        // the heuristic the steps name
    std::vector<ScoredBoard> taken;        // each step's board taken off
    std::vector<Counts> counts;            // each step's counts so far
    std::vector<ScoredBoard> path;
    std::int32_t moves;
};

std::vector<StepsCase> StepsCases() {
    const char* goal = "1 2 3/4 5 6/7 8 0";
    return {
        {"AStarMisplacedFourSteps", SearchKind::AStar, Heuristic::Misplaced,
         "1 2 3/4 6 8/7 5 0", goal, SearchEnd::Found, Heuristic::Misplaced,
         {{B("1 2 3/4 6 8/7 5 0"), 0, 3}, {B("1 2 3/4 6 0/7 5 8"), 1, 3},
          {B("1 2 3/4 0 6/7 5 8"), 2, 2}, {B("1 2 3/4 5 6/7 0 8"), 3, 1}},
         {{1, 3, 2}, {2, 5, 3}, {3, 8, 5}, {4, 10, 6}},
         {{B("1 2 3/4 6 8/7 5 0"), 0, 3}, {B("1 2 3/4 6 0/7 5 8"), 1, 3},
          {B("1 2 3/4 0 6/7 5 8"), 2, 2}, {B("1 2 3/4 5 6/7 0 8"), 3, 1}, {kGoal, 4, 0}},
         4},
        {"BreadthFirstNamesNoHeuristic", SearchKind::BreadthFirst, Heuristic::Manhattan,
         "1 2 3/4 5 6/7 0 8", goal, SearchEnd::Found, std::nullopt,
         {{B("1 2 3/4 5 6/7 0 8"), 0, 0}, {B("1 2 3/4 0 6/7 5 8"), 1, 0}},
         {{1, 4, 3}, {2, 7, 5}},
         {{B("1 2 3/4 5 6/7 0 8"), 0, 0}, {kGoal, 1, 0}},
         1},
        {"StartIsTheGoalHasNoStep", SearchKind::Greedy, Heuristic::Manhattan, goal, goal,
         SearchEnd::Found, Heuristic::Manhattan, {}, {}, {{kGoal, 0, 0}}, 0},
        {"UnsolvablePairHasNoStepAndNoPath", SearchKind::AStar, Heuristic::Manhattan,
         "2 1 3/4 5 6/7 8 0", goal, SearchEnd::Unsolvable, Heuristic::Manhattan, {}, {}, {}, 0},
        {"RefusedStartHasNoStepAndNoPath", SearchKind::AStar, Heuristic::Misplaced,
         "1 1 3/4 5 6/7 8 0", goal, SearchEnd::StartRefused, Heuristic::Misplaced, {}, {}, {},
         0},
    };
}

class Steps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(Steps, FollowTheSearchStepByStep) {
    const StepsCase& c = GetParam();
    CBoardSearcher searcher;
    const SearchSteps steps =
        RecordSearchSteps(searcher, c.kind, c.heuristic, B(c.start), B(c.goal));
    EXPECT_EQ(steps.outcome, c.outcome);
    EXPECT_EQ(steps.heuristic, c.named);
    EXPECT_EQ(steps.start, B(c.start));
    EXPECT_EQ(steps.goal, B(c.goal));
    std::vector<ScoredBoard> taken;
    std::vector<Counts> counts;
    for (const ExpansionStep& step : steps.steps) {
        taken.push_back(step.taken);
        counts.push_back({step.expanded, step.generated, step.open});
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(steps.path, c.path);
    EXPECT_EQ(steps.moves, c.moves);
    EXPECT_EQ(steps.expanded, static_cast<std::int32_t>(c.taken.size()));
    const std::int32_t generated = c.counts.empty() ? (c.path.empty() ? 0 : 1)
                                                    : c.counts.back().generated;
    EXPECT_EQ(steps.generated, generated);
}

INSTANTIATE_TEST_SUITE_P(Boards, Steps, ::testing::ValuesIn(StepsCases()), NameOfCase());

// Step 3 of T above: the children in the move order with their fates, and the open list's
// front in the order the search takes boards off.
TEST(StepOfAStar, ListsChildrenWithFatesAndTheOpenListInOrder) {
    CBoardSearcher searcher;
    const SearchSteps steps = RecordSearchSteps(searcher, SearchKind::AStar, Heuristic::Misplaced,
                                                B("1 2 3/4 6 8/7 5 0"), kGoal);
    ASSERT_EQ(steps.steps.size(), 4u);
    const ExpansionStep& third = steps.steps[2];
    EXPECT_EQ(third.children,
              (std::vector<TracedChild>{{{B("1 0 3/4 2 6/7 5 8"), 3, 3}, ChildFate::Added},
                                        {{B("1 2 3/4 6 0/7 5 8"), 3, 3}, ChildFate::Closed},
                                        {{B("1 2 3/4 5 6/7 0 8"), 3, 1}, ChildFate::Added},
                                        {{B("1 2 3/0 4 6/7 5 8"), 3, 3}, ChildFate::Added}}));
    EXPECT_EQ(third.openFront, (std::vector<ScoredBoard>{{B("1 2 3/4 5 6/7 0 8"), 3, 1},
                                                         {B("1 2 3/4 6 8/7 0 5"), 1, 3},
                                                         {B("1 0 3/4 2 6/7 5 8"), 3, 3},
                                                         {B("1 2 3/0 4 6/7 5 8"), 3, 3},
                                                         {B("1 2 0/4 6 3/7 5 8"), 2, 4}}));
    EXPECT_EQ(steps.steps[3].children,
              (std::vector<TracedChild>{{{B("1 2 3/4 0 6/7 5 8"), 4, 2}, ChildFate::Closed},
                                        {{kGoal, 4, 0}, ChildFate::Added},
                                        {{B("1 2 3/4 5 6/0 7 8"), 4, 2}, ChildFate::Added}}));
}

// A recorder hands its steps over once: a second search starts from none.
TEST(StepRecorder, HandsItsStepsOverOnce) {
    CBoardSearcher searcher;
    CStepRecorder recorder;
    RunSearch(searcher, SearchKind::AStar, B("1 2 3/4 5 6/7 0 8"), kGoal, Heuristic::Manhattan,
              &recorder);
    EXPECT_EQ(recorder.Take().size(), 1u);
    EXPECT_TRUE(recorder.Take().empty());
}

}  // namespace

// The steps of a replay, on boards small enough to follow by hand (the goal is
// 1 2 3/4 5 6/7 8 0 throughout; the counts follow the rule in search/searches/BestFirstCore.h).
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
// estimate. Step 1 takes S and adds Up, the goal and Left (generated 4, open 3); step 2 takes
// Up, whose Down is S, closed, and adds three (generated 7, open 5); the goal is next.
//
// The key each board carries is the one its search orders by, as the core computed it: A*'s
// f = g + h, greedy's h, none (0) for breadth-first.
//
// W = 1 2 3/4 5 6/7 0 8 with weighted A* at W = 1.5 and misplaced tiles: the key counts in
// halves, 2g + 3h, shown over 2. Step 1 takes W (g 0, h 1, key 3) and adds Up
// 1 2 3/4 0 6/7 5 8 (h 2, key 8), the goal (h 0, key 2) and Left 1 2 3/4 5 6/0 7 8 (h 2,
// key 8): generated 4, open 3. The goal is taken off next with key 2.

#include "tools/replay/SearchSteps.h"

#include "search/searches/Searcher.h"
#include "search/searches/StepRecorder.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/SearchRequestOf.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

void PrintTo(const ScoredBoard& scored, std::ostream* os) {
    PrintTo(scored.board, os);
    *os << " g " << scored.g << " h " << scored.h << " key " << scored.key;
}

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
    const char* search;
    const char* estimate;  // the word asked for
    SearchWeight weight;
    const char* start;
    const char* goal;
    SearchEnd outcome;
    const char* named;                     // the estimate the steps name, "" for none
    std::vector<ScoredBoard> taken;        // each step's board taken off
    std::vector<Counts> counts;            // each step's counts so far
    std::vector<ScoredBoard> path;
    std::int32_t moves;
};

std::vector<StepsCase> StepsCases() {
    const char* goal = "1 2 3/4 5 6/7 8 0";
    return {
        {"AStarMisplacedFourSteps", "astar", "misplaced", {}, "1 2 3/4 6 8/7 5 0", goal,
         SearchEnd::Found, "misplaced",
         {{B("1 2 3/4 6 8/7 5 0"), 0, 3, 3}, {B("1 2 3/4 6 0/7 5 8"), 1, 3, 4},
          {B("1 2 3/4 0 6/7 5 8"), 2, 2, 4}, {B("1 2 3/4 5 6/7 0 8"), 3, 1, 4}},
         {{1, 3, 2}, {2, 5, 3}, {3, 8, 5}, {4, 10, 6}},
         {{B("1 2 3/4 6 8/7 5 0"), 0, 3, 3}, {B("1 2 3/4 6 0/7 5 8"), 1, 3, 4},
          {B("1 2 3/4 0 6/7 5 8"), 2, 2, 4}, {B("1 2 3/4 5 6/7 0 8"), 3, 1, 4},
          {kGoal, 4, 0, 4}},
         4},
        {"BreadthFirstNamesNoEstimate", "bfs", "", {}, "1 2 3/4 5 6/7 0 8", goal,
         SearchEnd::Found, "",
         {{B("1 2 3/4 5 6/7 0 8"), 0, 0, 0}, {B("1 2 3/4 0 6/7 5 8"), 1, 0, 0}},
         {{1, 4, 3}, {2, 7, 5}},
         {{B("1 2 3/4 5 6/7 0 8"), 0, 0, 0}, {kGoal, 1, 0, 0}},
         1},
        {"WeightedAStarCountsItsKeyInHalves", "wastar", "misplaced", SearchWeight{15},
         "1 2 3/4 5 6/7 0 8", goal, SearchEnd::Found, "misplaced",
         {{B("1 2 3/4 5 6/7 0 8"), 0, 1, 3}},
         {{1, 4, 3}},
         {{B("1 2 3/4 5 6/7 0 8"), 0, 1, 3}, {kGoal, 1, 0, 2}},
         1},
        {"StartIsTheGoalHasNoStep", "greedy", "manhattan", {}, goal, goal, SearchEnd::Found,
         "manhattan", {}, {}, {{kGoal, 0, 0, 0}}, 0},
        {"UnsolvablePairHasNoStepAndNoPath", "astar", "manhattan", {}, "2 1 3/4 5 6/7 8 0",
         goal, SearchEnd::Unsolvable, "manhattan", {}, {}, {}, 0},
        {"RefusedStartHasNoStepAndNoPath", "astar", "misplaced", {}, "1 1 3/4 5 6/7 8 0", goal,
         SearchEnd::StartRefused, "misplaced", {}, {}, {}, 0},
    };
}

class Steps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(Steps, FollowTheSearchStepByStep) {
    const StepsCase& c = GetParam();
    CSearcher searcher;
    const SearchSteps steps =
        RecordSearchSteps(searcher, RequestOf(c.search, c.estimate, B(c.start), B(c.goal),
                                              c.weight));
    EXPECT_EQ(steps.search, &SearchNamed(c.search));
    EXPECT_EQ(steps.estimate, EstimateNamed(c.named));
    EXPECT_EQ(steps.weight, c.weight);
    EXPECT_EQ(steps.outcome, c.outcome);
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
    CSearcher searcher;
    const SearchSteps steps = RecordSearchSteps(
        searcher, RequestOf("astar", "misplaced", B("1 2 3/4 6 8/7 5 0"), kGoal));
    ASSERT_EQ(steps.steps.size(), 4u);
    const ExpansionStep& third = steps.steps[2];
    EXPECT_EQ(third.children,
              (std::vector<TracedChild>{{{B("1 0 3/4 2 6/7 5 8"), 3, 3, 6}, ChildFate::Added},
                                        {{B("1 2 3/4 6 0/7 5 8"), 3, 3, 6}, ChildFate::Closed},
                                        {{B("1 2 3/4 5 6/7 0 8"), 3, 1, 4}, ChildFate::Added},
                                        {{B("1 2 3/0 4 6/7 5 8"), 3, 3, 6}, ChildFate::Added}}));
    EXPECT_EQ(third.openFront, (std::vector<ScoredBoard>{{B("1 2 3/4 5 6/7 0 8"), 3, 1, 4},
                                                         {B("1 2 3/4 6 8/7 0 5"), 1, 3, 4},
                                                         {B("1 0 3/4 2 6/7 5 8"), 3, 3, 6},
                                                         {B("1 2 3/0 4 6/7 5 8"), 3, 3, 6},
                                                         {B("1 2 0/4 6 3/7 5 8"), 2, 4, 6}}));
    EXPECT_EQ(steps.steps[3].children,
              (std::vector<TracedChild>{{{B("1 2 3/4 0 6/7 5 8"), 4, 2, 6}, ChildFate::Closed},
                                        {{kGoal, 4, 0, 4}, ChildFate::Added},
                                        {{B("1 2 3/4 5 6/0 7 8"), 4, 2, 6}, ChildFate::Added}}));
}

// Step 1 of W above: the goal's key 2 goes before the two of 8, which keep the order added.
TEST(StepOfWeightedAStar, OrdersTheOpenListByTheWeightedKey) {
    CSearcher searcher;
    const SearchSteps steps = RecordSearchSteps(
        searcher,
        RequestOf("wastar", "misplaced", B("1 2 3/4 5 6/7 0 8"), kGoal, SearchWeight{15}));
    ASSERT_EQ(steps.steps.size(), 1u);
    EXPECT_EQ(steps.steps[0].children,
              (std::vector<TracedChild>{{{B("1 2 3/4 0 6/7 5 8"), 1, 2, 8}, ChildFate::Added},
                                        {{kGoal, 1, 0, 2}, ChildFate::Added},
                                        {{B("1 2 3/4 5 6/0 7 8"), 1, 2, 8}, ChildFate::Added}}));
    EXPECT_EQ(steps.steps[0].openFront,
              (std::vector<ScoredBoard>{{kGoal, 1, 0, 2},
                                        {B("1 2 3/4 0 6/7 5 8"), 1, 2, 8},
                                        {B("1 2 3/4 5 6/0 7 8"), 1, 2, 8}}));
}

// The steps name the estimate the search was asked for only where the search takes one, and
// keep the search and the weight as asked.
TEST(MakeSearchSteps, NameTheEstimateOnlyOfASearchThatTakesOne) {
    const EstimateRow* linear = EstimateNamed("linear");
    for (const SearchRow& search : Searches()) {
        if (search.IsDescribed()) continue;
        const SearchRequest request =
            RequestOf(search.word, "linear", B("1 2 3/4 5 6/7 0 8"), kGoal, SearchWeight{35});
        const SearchSteps steps = MakeSearchSteps(request, SearchResult{}, {}, std::nullopt);
        EXPECT_EQ(steps.search, &search);
        EXPECT_EQ(steps.estimate, search.takesEstimate ? linear : nullptr) << search.word;
        EXPECT_EQ(steps.weight, SearchWeight{35}) << search.word;
    }
}

// A recorder hands its steps over once: a second search starts from none. It keeps the goal
// as the search took it off.
TEST(StepRecorder, HandsItsStepsOverOnce) {
    CSearcher searcher;
    CStepRecorder recorder;
    searcher.Solve(RequestOf("astar", "manhattan", B("1 2 3/4 5 6/7 0 8"), kGoal), &recorder);
    EXPECT_EQ(recorder.Take().size(), 1u);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(recorder.Goal(), (ScoredBoard{kGoal, 1, 0, 1}));
}

}  // namespace

// Weighted A*: with W = 1 it is A*, expansion by expansion, whatever the estimate; with a
// larger weight it may trade a longer path for fewer expansions, as on the board below.

#include "search/board/BoardGeometry.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kOddGoal = B("2 1 3/4 5 6/7 8 0");

struct EstimateCase {
    std::string name;
    const EstimateRow* estimate = nullptr;
};

void PrintTo(const EstimateCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<EstimateCase> EveryEstimate() {
    std::vector<EstimateCase> cases;
    for (const EstimateRow& row : kEstimates) cases.push_back({std::string(row.info.word), &row});
    return cases;
}

class WeightOne : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(WeightOne, IsAStarInCountsPathOrderAndSteps) {
    const SearchRow* weighted = FindSearch("wastar");
    const SearchRow* astar = FindSearch("astar");
    ASSERT_NE(weighted, nullptr);
    ASSERT_NE(astar, nullptr);
    std::mt19937 random(404);
    CSearcher searcher;
    for (int i = 0; i < 30; ++i) {
        const Board& goal = i % 2 == 0 ? kGoal : kOddGoal;
        const Board start = SolvableBoard(random, goal);
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        RecordingTrace weightedTrace;
        const SearchResult weightedResult = searcher.Solve(
            {weighted, GetParam().estimate, SearchWeight{10}, start, goal}, &weightedTrace);
        RecordingTrace astarTrace;
        const SearchResult astarResult =
            searcher.Solve({astar, GetParam().estimate, SearchWeight{}, start, goal}, &astarTrace);
        ASSERT_EQ(weightedResult.outcome, SearchEnd::Found);
        EXPECT_EQ(weightedResult, astarResult);
        EXPECT_EQ(weightedTrace.steps, astarTrace.steps);
        EXPECT_EQ(weightedTrace.goal, astarTrace.goal);
    }
}

INSTANTIATE_TEST_SUITE_P(Estimates, WeightOne, ::testing::ValuesIn(EveryEstimate()),
                         NameOfCase());

// 21 moves is the shortest from this board (A* with Manhattan distances finds it); weighted by
// 2, the estimate pulls the search down a way two moves longer.
TEST(WeightTwo, TakesALongerPathThanTheShortest) {
    const Board start = B("5 0 1/7 3 2/8 6 4");
    CSearcher searcher;
    const SearchResult weighted =
        searcher.Solve(Request("wastar", "manhattan", start, kGoal, SearchWeight{20}));
    const SearchResult astar = searcher.Solve(Request("astar", "manhattan", start, kGoal));
    ASSERT_EQ(weighted.outcome, SearchEnd::Found);
    ASSERT_EQ(astar.outcome, SearchEnd::Found);
    EXPECT_EQ(astar.moves, 21);
    EXPECT_EQ(weighted.moves, 23);
    EXPECT_TRUE(IsMoveByMove(weighted.path, start, kGoal));
    EXPECT_EQ(DistancesTo(kGoal)[PermutationRank(start)], 21);
}

}  // namespace

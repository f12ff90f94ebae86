// The sweep of the estimates held against the plain reimplementation of OwnEstimates.h for the
// Manhattan sum and the misplaced tiles, towards the standard goal and another one: every
// figure, the boards where the largest ones are first reached, the histogram of h* - h and the
// dominance of one over the other. And for every row of the table: its figures are there, in
// the table's order, and agree with what the row says of itself.

#include "search/estimates/Estimates.h"
#include "tests/support/CaseName.h"
#include "tests/tools/OwnEstimates.h"
#include "tools/analysis/EstimateSweep.h"
#include "tools/cli/EstimatesWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr Board kStandardGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
// The goal of the textbooks, the blank in the middle.
constexpr Board kRingGoal{{1, 2, 3, 8, 0, 4, 7, 6, 5}};

const EstimateSweepResult& SweepOf(const Board& goal) {
    static std::map<OwnCells, EstimateSweepResult> sweeps;
    auto found = sweeps.find(goal.cells);
    if (found == sweeps.end()) found = sweeps.emplace(goal.cells, *RunEstimateSweep(goal)).first;
    return found->second;
}

const EstimateFigures& FiguresOf(const EstimateSweepResult& result, std::string_view word) {
    for (const EstimateFigures& figures : result.estimates) {
        if (figures.estimate->info.word == word) return figures;
    }
    throw std::invalid_argument("no estimate " + std::string(word));
}

struct OwnCase {
    const char* name;
    Board goal;
    const char* word;
    OwnEstimate own;
};

class EstimateSweepAgainstOwn : public ::testing::TestWithParam<OwnCase> {};

TEST_P(EstimateSweepAgainstOwn, GivesTheFiguresOfAPlainReimplementation) {
    const OwnCase& c = GetParam();
    const EstimateSweepResult& result = SweepOf(c.goal);
    const EstimateFigures& got = FiguresOf(result, c.word);
    const OwnFigures own = OwnFiguresOf(c.goal.cells, c.own);
    EXPECT_EQ(result.boards, own.boards);
    EXPECT_EQ(result.ratioBoards, own.boards - 1);
    EXPECT_EQ(got.mostOver, own.mostOver);
    EXPECT_EQ(got.overAt.board.cells, own.overAt);
    EXPECT_EQ(got.overAt.value - got.overAt.distance, own.mostOver);
    EXPECT_EQ(got.mostStep, own.mostStep);
    EXPECT_EQ(got.stepFrom.board.cells, own.stepFrom);
    EXPECT_EQ(got.stepTo.board.cells, own.stepTo);
    EXPECT_EQ(got.stepFrom.value, c.own(own.stepFrom, c.goal.cells));
    EXPECT_EQ(got.stepTo.value, c.own(own.stepTo, c.goal.cells));
    EXPECT_EQ(got.goalValue, own.goalValue);
    EXPECT_EQ(got.valueSum, own.valueSum);
    EXPECT_NEAR(got.ratioSum, own.ratioSum, 1e-6);
    EXPECT_EQ(got.exact, own.exact);
    EXPECT_EQ(got.gaps, own.gaps);
    EXPECT_EQ(got.Admissible(), own.mostOver <= 0);
    EXPECT_EQ(got.Consistent(), own.mostStep <= 1 && own.goalValue == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Estimates, EstimateSweepAgainstOwn,
    ::testing::ValuesIn(std::vector<OwnCase>{
        {"ManhattanToTheStandardGoal", kStandardGoal, "manhattan", &OwnManhattan},
        {"MisplacedToTheStandardGoal", kStandardGoal, "misplaced", &OwnMisplaced},
        {"ManhattanToTheRingGoal", kRingGoal, "manhattan", &OwnManhattan},
        {"MisplacedToTheRingGoal", kRingGoal, "misplaced", &OwnMisplaced},
    }),
    NameOfCase());

struct GoalCase {
    const char* name;
    Board goal;
};

class EstimateSweepOfGoal : public ::testing::TestWithParam<GoalCase> {};

std::size_t PlaceOf(std::string_view word) {
    return static_cast<std::size_t>(FindEstimate(word) - kEstimates.data());
}

// Each tile misplaced is at least one step from its cell, so the Manhattan sum is never less,
// and more wherever a tile stands two steps away.
TEST_P(EstimateSweepOfGoal, CountsWhereManhattanExceedsTheMisplacedTiles) {
    const EstimateSweepResult& result = SweepOf(GetParam().goal);
    const std::size_t manhattan = PlaceOf("manhattan");
    const std::size_t misplaced = PlaceOf("misplaced");
    const OwnCells& goal = GetParam().goal.cells;
    EXPECT_EQ(result.larger[manhattan][misplaced], OwnLargerOn(goal, &OwnManhattan, &OwnMisplaced));
    EXPECT_EQ(result.larger[misplaced][manhattan], OwnLargerOn(goal, &OwnMisplaced, &OwnManhattan));
    EXPECT_TRUE(result.Dominates(manhattan, misplaced));
    EXPECT_FALSE(result.Dominates(misplaced, manhattan));
    EXPECT_FALSE(result.Dominates(manhattan, manhattan));
}

TEST_P(EstimateSweepOfGoal, HasEveryRowOfTheTableInItsOrderAndAgreesWithEach) {
    const EstimateSweepResult& result = SweepOf(GetParam().goal);
    ASSERT_EQ(result.estimates.size(), kEstimates.size());
    for (std::size_t i = 0; i < kEstimates.size(); ++i) {
        const EstimateFigures& figures = result.estimates[i];
        EXPECT_EQ(figures.estimate, &kEstimates[i]);
        std::int64_t boards = 0;
        for (const auto& [gap, count] : figures.gaps) boards += count;
        EXPECT_EQ(boards, result.boards) << figures.estimate->info.word;
    }
    EXPECT_EQ(RowMismatches(result), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Goals, EstimateSweepOfGoal,
                         ::testing::ValuesIn(std::vector<GoalCase>{
                             {"Standard", kStandardGoal},
                             {"Ring", kRingGoal},
                         }),
                         NameOfCase());

TEST(EstimateSweep, AGoalThatIsNoPermutationIsRefused) {
    EXPECT_FALSE(RunEstimateSweep(Board{{1, 2, 3, 4, 5, 6, 7, 0, 0}}).has_value());
    EXPECT_FALSE(RunEstimateSweep(Board{{1, 2, 3, 4, 5, 6, 7, 8, 9}}).has_value());
}

}  // namespace

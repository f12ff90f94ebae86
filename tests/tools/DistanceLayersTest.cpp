// The layers of boards by their fewest moves to a goal, held against the shortest paths of the
// analysis (a breadth-first search of its own, by permutation rank): every layer holds exactly
// the boards that many moves away, each once, and a layer that is not there gives no board.

#include "search/board/BoardGeometry.h"
#include "search/board/DistanceLayers.h"
#include "tests/support/CaseName.h"
#include "tools/analysis/ShortestPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct GoalRow {
    const char* name;
    Board goal;
};

// The goal ravo-solve takes by default, and the goal of the textbooks with the blank inside.
const GoalRow kGoals[] = {
    {"BlankInTheCorner", Board{{1, 2, 3, 4, 5, 6, 7, 8, 0}}},
    {"BlankInTheMiddle", Board{{1, 2, 3, 8, 0, 4, 7, 6, 5}}},
};

// What the analysis says of one goal: the layers under test, and how many of the 9! boards
// stand at each number of moves.
struct GoalFacts {
    DistanceLayers layers;
    DistanceTable distances;
    std::map<std::int32_t, std::int32_t> boardsAt;

    explicit GoalFacts(const Board& goal) : layers(goal), distances(goal) {
        for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
            if (const auto moves = distances.Distance(PermutationAt(rank))) ++boardsAt[*moves];
        }
    }
};

const GoalFacts& FactsOf(int goal) {
    static std::map<int, std::unique_ptr<GoalFacts>> built;
    std::unique_ptr<GoalFacts>& facts = built[goal];
    if (!facts) facts = std::make_unique<GoalFacts>(kGoals[goal].goal);
    return *facts;
}

struct LayerRow {
    std::string name;
    int goal = 0;  // in kGoals
    std::int32_t moves = 0;
};

void PrintTo(const LayerRow& row, std::ostream* os) {
    *os << row.name;
}

// Every number of moves the analysis finds for each goal, up to its farthest board.
std::vector<LayerRow> EveryLayer() {
    std::vector<LayerRow> rows;
    for (int goal = 0; goal < std::ssize(kGoals); ++goal) {
        for (const auto& [moves, count] : FactsOf(goal).boardsAt) {
            rows.push_back({std::string(kGoals[goal].name) + "Moves" + std::to_string(moves),
                            goal, moves});
        }
    }
    return rows;
}

class DistanceLayerTable : public ::testing::TestWithParam<LayerRow> {};

TEST_P(DistanceLayerTable, HoldsEachBoardThatManyMovesAwayOnce) {
    const GoalFacts& facts = FactsOf(GetParam().goal);
    const std::int32_t moves = GetParam().moves;
    const std::int32_t size = facts.layers.LayerSize(moves);
    ASSERT_EQ(size, facts.boardsAt.at(moves));
    std::set<std::int32_t> ranks;
    for (std::int32_t pick = 0; pick < size; ++pick) {
        const std::optional<Board> board = facts.layers.BoardAt(moves, pick);
        ASSERT_TRUE(board.has_value()) << "pick " << pick;
        ASSERT_EQ(facts.distances.Distance(*board), moves) << "pick " << pick;
        ranks.insert(PermutationRank(*board));
    }
    EXPECT_EQ(std::ssize(ranks), size);
}

// A pick past the layer counts on from its start, so any 64-bit pick names a board of it.
TEST_P(DistanceLayerTable, APickPastTheLayerCountsOnFromItsStart) {
    const GoalFacts& facts = FactsOf(GetParam().goal);
    const std::int32_t moves = GetParam().moves;
    const auto size = static_cast<std::uint64_t>(facts.layers.LayerSize(moves));
    const std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(facts.layers.BoardAt(moves, size + 1), facts.layers.BoardAt(moves, 1 % size));
    EXPECT_EQ(facts.layers.BoardAt(moves, last), facts.layers.BoardAt(moves, last % size));
}

INSTANTIATE_TEST_SUITE_P(Layers, DistanceLayerTable, ::testing::ValuesIn(EveryLayer()),
                         NameOfCase());

struct GoalCase {
    const char* name;
    int goal;  // in kGoals
};

void PrintTo(const GoalCase& row, std::ostream* os) {
    *os << row.name;
}

const GoalCase kGoalCases[] = {{kGoals[0].name, 0}, {kGoals[1].name, 1}};

class DistanceLayerGoal : public ::testing::TestWithParam<GoalCase> {};

TEST_P(DistanceLayerGoal, FarthestIsTheAnalysisFarthestAndTheLayersHoldTheWholeClass) {
    const GoalFacts& facts = FactsOf(GetParam().goal);
    EXPECT_EQ(facts.layers.Farthest(), facts.boardsAt.rbegin()->first);
    std::int32_t total = 0;
    for (std::int32_t moves = 0; moves <= facts.layers.Farthest(); ++moves) {
        total += facts.layers.LayerSize(moves);
    }
    EXPECT_EQ(total, kPermutationCount / 2);
    EXPECT_EQ(facts.layers.BoardAt(0, 0), kGoals[GetParam().goal].goal);
}

INSTANTIATE_TEST_SUITE_P(Goals, DistanceLayerGoal, ::testing::ValuesIn(kGoalCases),
                         NameOfCase());

// The farthest board from ravo-solve's default goal is 31 moves away.
TEST(DistanceLayers, FarthestFromTheDefaultGoalIs31) {
    EXPECT_EQ(FactsOf(0).layers.Farthest(), 31);
}

struct MissingLayerRow {
    const char* name;
    std::int32_t moves;
};

// Numbers of moves no board of the default goal's class needs.
const MissingLayerRow kMissingLayers[] = {
    {"OnePastTheFarthest", 32},
    {"Negative", -1},
    {"LeastInteger", std::numeric_limits<std::int32_t>::min()},
    {"MostInteger", std::numeric_limits<std::int32_t>::max()},
};

class MissingDistanceLayer : public ::testing::TestWithParam<MissingLayerRow> {};

TEST_P(MissingDistanceLayer, HasNoBoard) {
    const DistanceLayers& layers = FactsOf(0).layers;
    EXPECT_EQ(layers.LayerSize(GetParam().moves), 0);
    EXPECT_EQ(layers.BoardAt(GetParam().moves, 0), std::nullopt);
    EXPECT_EQ(layers.BoardAt(GetParam().moves, 12345), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Refused, MissingDistanceLayer, ::testing::ValuesIn(kMissingLayers),
                         NameOfCase());

}  // namespace

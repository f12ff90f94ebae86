// The comparison of every search on one pair, as ravo-solve --compare and the replay page have
// it: the rows of named boards as the page's cells say them (a greedy path longer than the
// fewest moves, the program's own search giving up or stuck short of the goal, a weight of the
// page's own), the words that name each row's replay, and the fewest moves held against a
// breadth-first search of every board.

#include "search/board/BoardGeometry.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/replay/CompareData.h"
#include "tools/replay/ComparePageJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
// The program's own search gives up on it; greedy best-first's paths are longer than the
// fewest moves with two of its estimates.
const Board kGivesUp = B("5 0 1/7 3 2/8 6 4");
// The program's own search stops on it with every child of its board seen before.
const Board kStuck = B("4 2 8/6 0 1/3 5 7");

constexpr const char* kReached = "到达末状态";

struct CompareCase {
    std::string name;
    Board start;
    Board goal;
    SearchWeight weight;
    std::string fewestLine;
    // "<outcome>|<moves>|<shortest>" as the page's cells say them, in SearchChoices() order:
    // the program's own, greedy, A* and weighted A* each by Manhattan, misplaced, linear
    // conflict, Gaschnig, the pattern database and the larger of the last two, breadth-first,
    // depth-limited, iterative deepening, IDA* by each estimate.
    std::vector<std::string> rows;
};

void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Reached(const std::string& moves, const std::string& shortest) {
    return std::string(kReached) + "|" + moves + "|" + shortest;
}

// Depth-limited search runs under the request's limit, 0 here: it cuts the start.

constexpr const char* kRefusedRow = "不是 0 到 8 各出现一次的棋盘，没有搜索|无路径|无路径";

// The program's own search's row, then `others` for every other row.
std::vector<std::string> DescribedThenAll(const std::string& described, const std::string& others) {
    std::vector<std::string> rows{described};
    rows.resize(SearchChoices().size(), others);
    return rows;
}

// A board of 0 to 8 drawn from `draw` that can reach the goal: where the draw's parity is
// unlike, two tiles trade places.
Board SolvableDraw(std::mt19937& draw) {
    Board start = kGoal;
    std::shuffle(start.cells.begin(), start.cells.end(), draw);
    if (IsSolvable(start, kGoal)) return start;
    const int first = start.cells[0] == 0 ? 1 : 0;
    const int second = start.cells[first + 1] == 0 ? first + 2 : first + 1;
    std::swap(start.cells[first], start.cells[second]);
    return start;
}

nlohmann::ordered_json PageJson(const Board& start, const Board& goal, SearchWeight weight = {}) {
    CSearcher searcher;
    return nlohmann::ordered_json::parse(ComparisonJson(CompareSearches(searcher, start, goal, weight)));
}

class ComparePageRows : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ComparePageRows, SayHowEachSearchEndedBesideTheFewestMoves) {
    const CompareCase& c = GetParam();
    const nlohmann::ordered_json page = PageJson(c.start, c.goal, c.weight);
    EXPECT_EQ(page["fewestLine"], c.fewestLine);
    std::vector<std::string> rows;
    for (const auto& row : page["rows"]) {
        rows.push_back(row["outcome"].get<std::string>() + "|" +
                       row["movesText"].get<std::string>() + "|" +
                       row["shortestText"].get<std::string>());
    }
    EXPECT_EQ(rows, c.rows);
}

const CompareCase kCompareCases[] = {
    {"GreedyLongerThanTheFewest", kGivesUp, kGoal, {}, "最少 21 步",
     {"节点数达到上限，放弃；最后选中的子节点已是末状态|无路径|无路径",
      Reached("23，最少 21 步", "否"), Reached("53，最少 21 步", "否"),
      Reached("23，最少 21 步", "否"), Reached("31，最少 21 步", "否"),
      Reached("23，最少 21 步", "否"), Reached("23，最少 21 步", "否"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("23，最少 21 步", "否"), Reached("21", "是"),
      Reached("23，最少 21 步", "否"), Reached("21", "是"), Reached("23，最少 21 步", "否"),
      Reached("23，最少 21 步", "否"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是")}},
    {"DescribedStopsStuck", kStuck, kGoal, {}, "最少 22 步",
     {"子节点都已出现过，无路可走，停止；未到达末状态|无路径|无路径",
      Reached("50，最少 22 步", "否"), Reached("42，最少 22 步", "否"),
      Reached("34，最少 22 步", "否"), Reached("66，最少 22 步", "否"),
      Reached("38，最少 22 步", "否"), Reached("38，最少 22 步", "否"), Reached("22", "是"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是"),
      Reached("22", "是"), Reached("28，最少 22 步", "否"), Reached("28，最少 22 步", "否"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是"),
      Reached("22", "是"), Reached("22", "是"), Reached("22", "是"), Reached("22", "是")}},
    // The weight of the replay shown: weighted A* by Manhattan distance keeps to the fewest
    // at 1.5, where it does not at 2.
    {"WeightOfThePage", kGivesUp, kGoal, SearchWeight{15}, "最少 21 步",
     {"节点数达到上限，放弃；最后选中的子节点已是末状态|无路径|无路径",
      Reached("23，最少 21 步", "否"), Reached("53，最少 21 步", "否"),
      Reached("23，最少 21 步", "否"), Reached("31，最少 21 步", "否"),
      Reached("23，最少 21 步", "否"), Reached("23，最少 21 步", "否"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是"), Reached("21", "是"),
      Reached("21", "是"), Reached("21", "是"), Reached("21", "是")}},
    // Every search takes the start as the goal before any limit can cut it.
    {"StartIsTheGoal", kGoal, kGoal, {}, "最少 0 步",
     std::vector<std::string>(SearchChoices().size(), Reached("0", "是"))},
    // The others take no board that repeats a value: nothing is said of the fewest moves. The
    // program's own search gives up, or stops on a board of h = 0 that is not the goal.
    {"RepeatedValues", B("1 1 3/4 5 6/7 8 0"), kGoal, {}, "",
     DescribedThenAll("节点数达到上限，放弃；未到达末状态|无路径|无路径", kRefusedRow)},
    {"SeveralBlanks", B("1 2 3/4 5 6/7 0 0"), kGoal, {}, "",
     DescribedThenAll("在 h=0 的节点停止，但它不是末状态|无路径|无路径", kRefusedRow)},
    {"UnlikeParity", B("2 1 3/4 5 6/7 8 0"), kGoal, {}, "",
     DescribedThenAll("节点数达到上限，放弃；未到达末状态|无路径|无路径",
                      "逆序数奇偶性不同，没有搜索|无路径|无路径")},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ComparePageRows, ::testing::ValuesIn(kCompareCases),
                         NameOfCase());

// Each row names its search as the page's address does, and by its name on the page.
TEST(ComparePageRows, NameEachSearchAsItsReplayIsNamed) {
    const nlohmann::ordered_json rows = PageJson(kStuck, kGoal, SearchWeight{15})["rows"];
    ASSERT_EQ(rows.size(), SearchChoices().size());
    EXPECT_EQ(rows.front().dump(),
              R"({"algorithm":"described","heuristic":"","name":"本程序的搜索",)"
              R"("outcome":"子节点都已出现过，无路可走，停止；未到达末状态","moves":null,)"
              R"("movesText":"无路径","expanded":11,"generated":34,"childrenText":"不计",)"
              R"("replayed":true,"shortest":null,)"
              R"("shortestText":"无路径"})");
    const auto weighted = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row["algorithm"] == "wastar" && row["heuristic"] == "linear";
    });
    ASSERT_NE(weighted, rows.end());
    EXPECT_EQ((*weighted)["weight"], "1.5");
    EXPECT_EQ((*weighted)["name"], "加权 A* 搜索，线性冲突，W=1.5");
    const auto breadthFirst = std::find_if(rows.begin(), rows.end(),
                                           [](const auto& row) { return row["algorithm"] == "bfs"; });
    ASSERT_NE(breadthFirst, rows.end());
    EXPECT_EQ((*breadthFirst)["name"], "广度优先搜索");
    EXPECT_EQ((*breadthFirst)["heuristic"], "");
    EXPECT_FALSE(breadthFirst->contains("weight"));
    const auto deepening = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row["algorithm"] == "idastar" && row["heuristic"] == "linear";
    });
    ASSERT_NE(deepening, rows.end());
    EXPECT_EQ((*deepening)["name"], "IDA* 搜索，线性冲突");
    EXPECT_FALSE(deepening->contains("weight"));
}

// The fewest moves and every row's shortest, against the distance a breadth-first search from
// the goal gives each of many boards drawn from a fixed seed.
TEST(CompareSearches, FewestMovesAreTheBreadthFirstDistance) {
    std::mt19937 draw(20260104);
    const DistanceTable distances(kGoal);
    CSearcher searcher;
    for (int i = 0; i < 40; ++i) {
        const Board start = SolvableDraw(draw);
        const std::optional<std::int32_t> distance = distances.Distance(start);
        ASSERT_TRUE(distance.has_value());
        const Comparison comparison = CompareSearches(searcher, start, kGoal);
        EXPECT_EQ(comparison.fewest, distance);
        for (const ComparedSearch& row : comparison.rows) {
            if (!row.moves) {
                EXPECT_FALSE(row.shortest.has_value());
                continue;
            }
            EXPECT_GE(*row.moves, *distance);
            EXPECT_EQ(row.shortest, *row.moves == *distance);
            // A search whose path is a shortest one keeps to it with an estimate that never
            // overstates.
            const bool exact = row.choice.search->shortest &&
                               (!row.choice.estimate || row.choice.estimate->info.admissible);
            if (exact) EXPECT_EQ(*row.moves, *distance);
        }
    }
}

}  // namespace

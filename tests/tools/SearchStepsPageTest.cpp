// The replay page of the searches students compare: the step data its script reads, worked out
// by hand for the A* search of T = 1 2 3/4 6 8/7 5 0 with misplaced tiles (its steps are
// derived in SearchStepsTest.cpp), a page an XML parser reads whole, and the boards it refuses.
//
// The boards are numbered as they first appear: T 0, its children Up 1 and Left 2; Up's
// children 1 2 0/4 6 3/7 5 8 3 and U = 1 2 3/4 0 6/7 5 8 4; U's children 1 0 3/4 2 6/7 5 8 5,
// D = 1 2 3/4 5 6/7 0 8 6 and 1 2 3/0 4 6/7 5 8 7; D's children the goal 8 and
// 1 2 3/4 5 6/0 7 8 9. Numbers are base 36: generated 10 is "a". A* orders by f, a key of its
// own name, so each entry carries it after g: f = g + h, worked out in SearchStepsTest.cpp.

#include "search/searches/Searcher.h"
#include "tools/replay/ReplayPage.h"
#include "tools/replay/StepsData.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/SearchRequestOf.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

SearchSteps StepsOfT() {
    CSearcher searcher;
    return RecordSearchSteps(searcher,
                             RequestOf("astar", "misplaced", B("1 2 3/4 6 8/7 5 0"), kGoal));
}

TEST(StepsData, NumbersEachBoardOnceAndListsTheStepsByNumber) {
    const std::optional<StepsData> data = EncodeSteps(StepsOfT(), std::nullopt);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->boards,
              "123468750 123460758 123468705 120463758 123406758 103426758 123456708 "
              "123046758 123456780 123456078");
    EXPECT_EQ(data->h, "3 3 3 4 2 3 1 3 0 2");
    EXPECT_EQ(data->steps,
              "0.0.3/1.1.4.0,2.1.4.0/1.1.4,2.1.4/1.3.2 "
              "1.1.4/3.2.6.0,0.2.5.2,4.2.4.0/4.2.4,2.1.4,3.2.6/2.5.3 "
              "4.2.4/5.3.6.0,1.3.6.2,6.3.4.0,7.3.6.0/6.3.4,2.1.4,5.3.6,7.3.6,3.2.6/3.8.5 "
              "6.3.4/4.4.6.2,8.4.4.0,9.4.6.0/8.4.4,2.1.4,9.4.6,5.3.6,7.3.6,3.2.6/4.a.6");
    EXPECT_EQ(data->goal, "8.4.4");
    EXPECT_EQ(data->final, "4.a");
    EXPECT_EQ(data->key, "f");
    EXPECT_EQ(data->scale, "1");
    EXPECT_EQ(data->names.substr(0, data->names.find('|')), "1 2 3，4 6 8，7 5 空格");
}

// S = 1 2 3/4 5 6/7 0 8 by each search with Manhattan distances: S 0 (h 1), its children Up
// 1 2 3/4 0 6/7 5 8 1 (h 2), the goal 2 and Left 1 2 3/4 5 6/0 7 8 3 (h 2). An entry carries
// the key where the search orders by one of its own name, as the core computed it: A*'s
// g + h; weighted A*'s g + 2h at W = 2, and at W = 1.5 2g + 3h, counted in halves (scale 2).
// Greedy (by h) and breadth-first (by the order added) carry none.
struct KeyCase {
    const char* name;
    const char* search;
    const char* estimate;
    SearchWeight weight;
    const char* firstStep;
    const char* goal;
    const char* key;
    const char* scale;
};

class StepsDataKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StepsDataKey, IsTheOneTheSearchOrdersBy) {
    const KeyCase& c = GetParam();
    CSearcher searcher;
    const std::optional<StepsData> data = EncodeSteps(RecordSearchSteps(
        searcher, RequestOf(c.search, c.estimate, B("1 2 3/4 5 6/7 0 8"), kGoal, c.weight)),
        std::nullopt);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->steps.substr(0, data->steps.find(' ')), c.firstStep);
    EXPECT_EQ(data->goal, c.goal);
    EXPECT_EQ(data->key, c.key);
    EXPECT_EQ(data->scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, StepsDataKey,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"GreedyCarriesNoKey", "greedy", "manhattan", {}, "0.0/1.1.0,2.1.0,3.1.0/2.1,1.1,3.1/1.4.3",
         "2.1", "", "1"},
        {"AStarCarriesF", "astar", "manhattan", {},
         "0.0.1/1.1.3.0,2.1.1.0,3.1.3.0/2.1.1,1.1.3,3.1.3/1.4.3", "2.1.1", "f", "1"},
        {"WeightedAStarAtTwoCountsWholeMoves", "wastar", "manhattan", SearchWeight{20},
         "0.0.2/1.1.5.0,2.1.1.0,3.1.5.0/2.1.1,1.1.5,3.1.5/1.4.3", "2.1.1", "f", "1"},
        {"WeightedAStarAtOneAndAHalfCountsHalves", "wastar", "manhattan", SearchWeight{15},
         "0.0.3/1.1.8.0,2.1.2.0,3.1.8.0/2.1.2,1.1.8,3.1.8/1.4.3", "2.1.2", "f", "2"},
        {"BreadthFirstCarriesNoKey", "bfs", "", {}, "0.0/1.1.0,2.1.0,3.1.0/1.1,2.1,3.1/1.4.3",
         "2.1", "", "1"},
    }),
    NameOfCase());

TEST(SearchStepsPage, IsReadWholeByAnXmlParser) {
    std::string error;
    const std::optional<std::string> page = WriteSearchStepsPage(StepsOfT(), &error);
    ASSERT_TRUE(page) << error;
    QXmlStreamReader xml(QByteArray::fromStdString(*page));
    std::vector<std::string> elements;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            elements.push_back(xml.name().toString().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_NE(std::find(elements.begin(), elements.end(), "main"), elements.end());
    EXPECT_NE(page->find("<title>搜索回放：A* 搜索，不在位的将牌数</title>"), std::string::npos);
}

// The page's path, each board with the scores its search shows, and its title: S above by
// each search (h 1 by each estimate, the goal h 0). g always; h where the search takes an estimate; the key where the search orders
// by one of its own name (f), as the core computed it over its scale.
struct ShownCase {
    const char* name;
    const char* search;
    const char* estimate;
    SearchWeight weight;
    const char* title;
    std::vector<std::string> scores;  // the path's, from S to the goal
};

class StepsPageShows : public ::testing::TestWithParam<ShownCase> {};

TEST_P(StepsPageShows, TheScoresOfItsSearch) {
    const ShownCase& c = GetParam();
    CSearcher searcher;
    std::string error;
    const std::optional<std::string> page = WriteSearchStepsPage(
        RecordSearchSteps(searcher,
                          RequestOf(c.search, c.estimate, B("1 2 3/4 5 6/7 0 8"), kGoal, c.weight)),
        &error);
    ASSERT_TRUE(page) << error;
    QXmlStreamReader xml(QByteArray::fromStdString(*page));
    std::vector<std::string> scores;
    std::string title;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("title")) title = xml.readElementText().toStdString();
        if (xml.name() == QLatin1String("p") &&
            xml.attributes().value("class") == QLatin1String("score")) {
            scores.push_back(xml.readElementText().toStdString());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(scores, c.scores);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, StepsPageShows,
    ::testing::ValuesIn(std::vector<ShownCase>{
        {"GreedyShowsGAndH", "greedy", "manhattan", {}, "搜索回放：贪婪最佳优先搜索，曼哈顿距离",
         {"g=0，h=1", "g=1，h=0"}},
        {"AStarShowsF", "astar", "linear", {}, "搜索回放：A* 搜索，线性冲突",
         {"g=0，h=1，f=1", "g=1，h=0，f=1"}},
        {"WeightedAStarShowsItsF", "wastar", "manhattan", SearchWeight{20},
         "搜索回放：加权 A* 搜索，曼哈顿距离，W=2",
         {"g=0，h=1，f=2", "g=1，h=0，f=1"}},
        {"WeightedAStarShowsAFractionalF", "wastar", "misplaced", SearchWeight{15},
         "搜索回放：加权 A* 搜索，不在位的将牌数，W=1.5",
         {"g=0，h=1，f=1.5", "g=1，h=0，f=1"}},
        {"BreadthFirstShowsGAlone", "bfs", "", {}, "搜索回放：广度优先搜索", {"g=0", "g=1"}},
    }),
    NameOfCase());

constexpr const char* kOnlyPermutations =
    "only boards that hold each of 0 to 8 once can be replayed";

struct RefusalCase {
    const char* name;
    std::function<void(SearchSteps&)> spoil;
    const char* error = kOnlyPermutations;
};

class RefusedSteps : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSteps, GiveNoPageAndSayWhy) {
    SearchSteps steps = StepsOfT();
    GetParam().spoil(steps);
    std::string error;
    EXPECT_FALSE(WriteSearchStepsPage(steps, &error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RefusedSteps,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"Unsolvable", [](SearchSteps& s) { s.outcome = SearchEnd::Unsolvable; },
         "the start cannot reach the goal: nothing to replay"},
        {"StartRefused", [](SearchSteps& s) { s.outcome = SearchEnd::StartRefused; }},
        {"GoalRefused", [](SearchSteps& s) { s.outcome = SearchEnd::GoalRefused; }},
        {"TakenBoardWithANine", [](SearchSteps& s) { s.steps[1].taken.board.cells[0] = 9; }},
        {"ChildWithARepeatedTile",
         [](SearchSteps& s) { s.steps[2].children[1].child.board.cells[0] = 2; }},
        {"OpenEntryWithANegativeTile",
         [](SearchSteps& s) { s.steps[3].openFront[5].board.cells[8] = -1; }},
        {"GoalWithATen", [](SearchSteps& s) { s.path.back().board.cells[4] = 10; }},
    }),
    NameOfCase());

}  // namespace

// The replay page of the searches students compare: a page an XML parser reads whole that
// names the search it runs with the engine it carries, the JSON the engine answers it with
// (the run's title and path scores, a step's boards and sentence), and the searches it refuses.

#include "search/searches/Searcher.h"
#include "tools/replay/ReplayEngine.h"
#include "tools/replay/ReplayPage.h"
#include "tools/replay/StepsPageJson.h"
#include "tools/replay/StepsSession.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/SearchRequestOf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

SearchRequest RequestOfT() {
    return RequestOf("astar", "misplaced", B("1 2 3/4 6 8/7 5 0"), kGoal);
}

QJsonObject Parsed(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

TEST(SearchStepsPage, IsReadWholeByAnXmlParserAndNamesItsSearch) {
    if (!EngineEmbedded()) GTEST_SKIP() << "built without the engine for the page";
    std::string error;
    const std::optional<std::string> page =
        WriteSearchStepsPage(RequestOfT(), SearchEnd::Found, &error);
    ASSERT_TRUE(page) << error;
    QXmlStreamReader xml(QByteArray::fromStdString(*page));
    std::vector<std::string> elements;
    QXmlStreamAttributes data;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        elements.push_back(xml.name().toString().toStdString());
        // The first: the replay shown, before those still to be filled.
        if (data.isEmpty() && xml.attributes().value("id") == QLatin1String("data")) {
            data = xml.attributes();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_NE(std::find(elements.begin(), elements.end(), "main"), elements.end());
    EXPECT_NE(page->find("<title>搜索回放：A* 搜索，不在位的将牌数</title>"), std::string::npos);
    EXPECT_EQ(data.value("data-start").toString().toStdString(), "1,2,3,4,6,8,7,5,0");
    EXPECT_EQ(data.value("data-goal").toString().toStdString(), "1,2,3,4,5,6,7,8,0");
    EXPECT_EQ(data.value("data-algorithm").toString().toStdString(), "astar");
    EXPECT_EQ(data.value("data-heuristic").toString().toStdString(), "misplaced");
    EXPECT_EQ(data.value("data-weight").toString().toStdString(), "");
}

// The run's title and its path, each board with the scores its search shows: S =
// 1 2 3/4 5 6/7 0 8 by each search (h 1 by each estimate, the goal h 0). g always; h where the
// search takes an estimate; the key where the search orders by one of its own name (f), as the
// core computed it over its scale.
struct ShownCase {
    const char* name;
    const char* search;
    const char* estimate;
    SearchWeight weight;
    const char* title;
    std::vector<std::string> scores;  // the path's, from S to the goal
};

class StepsRunShows : public ::testing::TestWithParam<ShownCase> {};

TEST_P(StepsRunShows, TheScoresOfItsSearch) {
    const ShownCase& c = GetParam();
    CSearcher searcher;
    CStepsSession session;
    session.Run(searcher, RequestOf(c.search, c.estimate, B("1 2 3/4 5 6/7 0 8"), kGoal, c.weight));
    const QJsonObject run = Parsed(StepsRunJson(session, 1));
    std::vector<std::string> scores;
    for (const QJsonValue board : run.value("path").toArray()) {
        scores.push_back(board.toObject().value("score").toString().toStdString());
    }
    EXPECT_EQ(run.value("title").toString().toStdString(), c.title);
    EXPECT_EQ(scores, c.scores);
    EXPECT_EQ(run.value("movesLine").toString().toStdString(), "步数：1，已是最少步数");
}

INSTANTIATE_TEST_SUITE_P(
    Searches, StepsRunShows,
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

// Step 1 of A* from T (SearchStepsTest.cpp): the board taken off, its children with their
// fates and marks, the frontier whole, the counts and the sentence.
TEST(StepJson, SaysTheStepInTheEnginesWords) {
    CSearcher searcher;
    CStepsSession session;
    session.Run(searcher, RequestOf("astar", "misplaced", B("1 2 3/4 6 8/7 5 0"), kGoal));
    const QJsonObject step = Parsed(StepJson(session, *session.Step(searcher, 1, 0, 100)));
    EXPECT_EQ(step.value("kind").toString(), "expansion");
    EXPECT_EQ(step.value("taken").toObject().value("name").toString().toStdString(),
              "1 2 3，4 6 8，7 5 空格，g=0，h=3，f=3");
    const QJsonArray children = step.value("children").toArray();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].toObject().value("fate").toString().toStdString(), "加入 OPEN 表");
    EXPECT_EQ(children[0].toObject().value("mark").toString(), "added");
    EXPECT_EQ(step.value("front").toArray().size(), 2);
    EXPECT_EQ(step.value("frontSize").toInt(), 2);
    EXPECT_EQ(step.value("counts").toString().toStdString(), "已展开：1，已生成：3，OPEN 表中：2");
    EXPECT_EQ(step.value("sentence").toString().toStdString(),
              "取出 OPEN 表中 f 最小的节点（g=0，h=3，f=3）。"
              "子节点：上移（g=1，h=3，f=4）加入 OPEN 表；左移（g=1，h=3，f=4）加入 OPEN 表。");
}

struct RefusalCase {
    const char* name;
    SearchEnd outcome;
    const char* error;
};

class RefusedSteps : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSteps, GiveNoPageAndSayWhy) {
    std::string error;
    EXPECT_FALSE(WriteSearchStepsPage(RequestOfT(), GetParam().outcome, &error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, RefusedSteps,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"Unsolvable", SearchEnd::Unsolvable, "the start cannot reach the goal: nothing to replay"},
        {"StartRefused", SearchEnd::StartRefused,
         "only boards that hold each of 0 to 8 once can be replayed"},
        {"GoalRefused", SearchEnd::GoalRefused,
         "only boards that hold each of 0 to 8 once can be replayed"},
    }),
    NameOfCase());

}  // namespace

// The replay page of the searches students compare: the step data its script reads, worked out
// by hand for the A* search of T = 1 2 3/4 6 8/7 5 0 with misplaced tiles (its steps are
// derived in SearchStepsTest.cpp), a page an XML parser reads whole, and the boards it refuses.
//
// The boards are numbered as they first appear: T 0, its children Up 1 and Left 2; Up's
// children 1 2 0/4 6 3/7 5 8 3 and U = 1 2 3/4 0 6/7 5 8 4; U's children 1 0 3/4 2 6/7 5 8 5,
// D = 1 2 3/4 5 6/7 0 8 6 and 1 2 3/0 4 6/7 5 8 7; D's children the goal 8 and
// 1 2 3/4 5 6/0 7 8 9. Numbers are base 36: generated 10 is "a".

#include "tools/replay/ReplayPage.h"
#include "tools/replay/StepsData.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

SearchSteps StepsOfT() {
    CBoardSearcher searcher;
    return RecordSearchSteps(searcher, SearchKind::AStar, Heuristic::Misplaced,
                             B("1 2 3/4 6 8/7 5 0"), kGoal);
}

TEST(StepsData, NumbersEachBoardOnceAndListsTheStepsByNumber) {
    const std::optional<StepsData> data = EncodeSteps(StepsOfT());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->boards,
              "123468750 123460758 123468705 120463758 123406758 103426758 123456708 "
              "123046758 123456780 123456078");
    EXPECT_EQ(data->h, "3 3 3 4 2 3 1 3 0 2");
    EXPECT_EQ(data->steps,
              "0.0/1.1.0,2.1.0/1.1,2.1/1.3.2 "
              "1.1/3.2.0,0.2.2,4.2.0/4.2,2.1,3.2/2.5.3 "
              "4.2/5.3.0,1.3.2,6.3.0,7.3.0/6.3,2.1,5.3,7.3,3.2/3.8.5 "
              "6.3/4.4.2,8.4.0,9.4.0/8.4,2.1,9.4,5.3,7.3,3.2/4.a.6");
    EXPECT_EQ(data->goal, "8.4");
    EXPECT_EQ(data->final, "4.a");
    EXPECT_EQ(data->names.substr(0, data->names.find('|')), "1 2 3，4 6 8，7 5 空格");
}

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

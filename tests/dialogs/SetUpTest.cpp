// SetUp runs the dialog of its kind and builds the root only on OK.

#include "search/described/PuzzleSolver.h"

#include "app/EngineHostInstall.h"
#include "framework/base/DialogTemplate.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Capture.h"
#include "tests/support/CaseName.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The board each grid shows when its dialog opens, so OK without an edit gives it as both start
// and goal.
const Board kOrdered = B("1 2 3/4 5 6/7 8 0");

// The title expected for a kind, which tells the two dialogs apart: 0 is the simple one, and any
// other value, negative ones included, the advanced one.
std::string TitleOfKind(std::int32_t kind) {
    return kind == 0 ? "运算初值与结果" : "高级输入对话框";
}

struct KindCase {
    const char* name;
    std::int32_t kind;
};

// The fixture's SetUp is the hook GoogleTest runs before each case; it is unrelated to
// CPuzzleSolver::SetUp, which the cases call themselves.
class SetUpKinds : public ::testing::TestWithParam<KindCase> {
protected:
    // The search's outcome reaches the main window as in the program.
    void SetUp() override { InstallEngineHost(); }
};

TEST_P(SetUpKinds, OkOnTheDefaultBoardsBuildsTheRootAndTheSearchFindsItAtOnce) {
    const std::int32_t kind = GetParam().kind;
    PostCapture posts;
    CPuzzleSolver solver;
    std::string title;
    // The driver has to exist before SetUp is called, because SetUp does not return until the
    // dialog ends; the handler runs while that call is still waiting.
    ModalDriver driver([&](QDialog& qd) {
        title = qd.windowTitle().toStdString();
        // A fatal assertion in a lambda leaves only the lambda, not the test. Here that is enough
        // to keep the next line from using a null pointer.
        ASSERT_NE(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), nullptr);
        static_cast<QAbstractButton*>(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)))
            ->click();
    });
    ASSERT_TRUE(solver.SetUp(kind));
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(title, TitleOfKind(kind));
    ASSERT_EQ(solver.Nodes().size(), 1u);
    EXPECT_EQ(solver.Nodes()[0]->GetBoard(), kOrdered);

    // Start and goal are the same board, so the search ends at the root and the list holds that
    // single node.
    const auto list = solver.Run();
    EXPECT_EQ(solver.Outcome(), SearchOutcome::Found);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->GetBoard(), kOrdered);
    // Comparing the whole list also shows that SetUp itself posted no outcome and that Run posted
    // exactly one.
    EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME),
              std::vector<LPARAM>{static_cast<LPARAM>(SearchOutcome::Found)});
}

TEST_P(SetUpKinds, CancelReturnsFalseAndBuildsNoNode) {
    const std::int32_t kind = GetParam().kind;
    PostCapture posts;
    CPuzzleSolver solver;
    std::string title;
    ModalDriver driver([&](QDialog& qd) {
        title = qd.windowTitle().toStdString();
        qd.close();
    });
    EXPECT_FALSE(solver.SetUp(kind));
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(title, TitleOfKind(kind));
    EXPECT_TRUE(solver.Nodes().empty());
    // A cancelled dialog is not a search outcome, so nothing is posted for it.
    EXPECT_TRUE(posts.Posts().empty());
}

// Only OK builds a root: a dialog ended with any other result counts as not confirmed.
TEST_P(SetUpKinds, ResultOtherThanOkOrCancelReturnsFalseAndBuildsNoNode) {
    PostCapture posts;
    CPuzzleSolver solver;
    // done ends the dialog directly with 7, which is neither IDOK nor IDCANCEL, without going
    // through a button.
    ModalDriver driver([](QDialog& qd) { qd.done(7); });
    EXPECT_FALSE(solver.SetUp(GetParam().kind));
    EXPECT_TRUE(driver.Acted());
    EXPECT_TRUE(solver.Nodes().empty());
    EXPECT_TRUE(posts.Posts().empty());
}

// Every kind but 0 runs the advanced dialog.
INSTANTIATE_TEST_SUITE_P(Kinds, SetUpKinds,
                         ::testing::Values(KindCase{"Simple", 0}, KindCase{"Advanced", 1},
                                           KindCase{"TwoIsAdvanced", 2},
                                           KindCase{"MinusOneIsAdvanced", -1}),
                         NameOfCase());

// Only the start is changed, so a root built from the goal grid would still show the ordered board
// and fail.
TEST(SetUp, SimpleDialogStartAndGoalReachTheRootInTheirPlaces) {
    PostCapture posts;
    CPuzzleSolver solver;
    ModalDriver driver([&](QDialog& qd) {
        // Start: slide the 8 right (blank at (2, 1)). Goal unchanged.
        QTest::mouseClick(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(kSimpleStartButtonIds[7])),
                          Qt::LeftButton);
        QTest::mouseClick(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
    });
    ASSERT_TRUE(solver.SetUp(0));
    EXPECT_TRUE(driver.Acted());
    ASSERT_EQ(solver.Nodes().size(), 1u);
    EXPECT_EQ(solver.Nodes()[0]->GetBoard(), B("1 2 3/4 5 6/7 0 8"));
    const auto list = solver.Run();
    ASSERT_TRUE(list);
    EXPECT_EQ(solver.Outcome(), SearchOutcome::Found);
    // The root plus its three children: a blank at (2, 1) can move up, left or right. The goal is
    // entry 2, so the list goes on past it to the last child.
    EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[2]->GetBoard(), kOrdered);  // the goal stayed ordered: Right finds it
}

// Start and goal differ from each other and from the opening board, so neither a swap of the two
// nor an ignored edit can pass.
TEST(SetUp, AdvancedDialogGoalAndStartReachTheRootInTheirPlaces) {
    PostCapture posts;
    MessageBoxCapture boxes;
    CPuzzleSolver solver;
    ModalDriver driver([&](QDialog& qd) {
        auto type = [&](int id, const char* text) {
            QWidget* box = qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
            box->setFocus();
            // Select all first, so that the typed digit replaces the old one instead of joining
            // it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromUtf8(text));
        };
        // Goal 1 2 3 / 4 5 6 / 7 0 8, start 1 2 3 / 4 5 6 / 0 7 8.
        type(kAdvancedGoalEditIds[7], "0");
        type(kAdvancedGoalEditIds[8], "8");
        // From here until cell 8 is retyped the start has two blanks, 1 2 3 / 4 5 6 / 0 8 0. The
        // empty message box list at the end shows that such a passing state raises no complaint.
        type(kAdvancedStartEditIds[6], "0");
        type(kAdvancedStartEditIds[7], "7");
        type(kAdvancedStartEditIds[8], "8");
        QTest::mouseClick(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
    });
    ASSERT_TRUE(solver.SetUp(1));
    EXPECT_TRUE(driver.Acted());
    ASSERT_EQ(solver.Nodes().size(), 1u);
    EXPECT_EQ(solver.Nodes()[0]->GetBoard(), B("1 2 3/4 5 6/0 7 8"));
    const auto list = solver.Run();
    ASSERT_TRUE(list);
    EXPECT_EQ(solver.Outcome(), SearchOutcome::Found);
    // The blank moves right once from the corner, and here the goal is the last node of the list.
    EXPECT_EQ(list->back()->GetBoard(), B("1 2 3/4 5 6/7 0 8"));
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(SetUp, AdvancedRejectionThenCancelReturnsFalseWithOnlyTheRejectionPosted) {
    PostCapture posts;
    CPuzzleSolver solver;
    ModalDriver driver([&](QDialog& qd) {
        QWidget* box = qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(kAdvancedStartEditIds[8]));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The 9 overwrites the only 0, leaving 1 to 9 with no blank, which is what OK then
        // rejects.
        QTest::keyClicks(box, QStringLiteral("9"));
        QTest::mouseClick(qd.findChild<QWidget*>(QStringLiteral("ctl%1").arg(IDOK)), Qt::LeftButton);
        // The rejected OK must leave the dialog open; the Escape that follows is what ends it and
        // makes SetUp return false.
        EXPECT_TRUE(qd.isVisible());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(solver.SetUp(1));
    EXPECT_TRUE(driver.Acted());
    EXPECT_TRUE(solver.Nodes().empty());
    // One entry, from the rejected OK; the cancel adds none.
    EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME),
              std::vector<LPARAM>{static_cast<LPARAM>(SearchOutcome::NoBlank)});
}

}  // namespace

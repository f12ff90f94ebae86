// The toolbar and the status bar of the main frame: buttons, images, tooltips, prompts in the
// message pane, lock-key panes, and the View commands that hide and show them.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/wnd/StatusBar.h"
#include "framework/wnd/ToolBar.h"
#include "res/ResourceIds.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Null when the action has no widget on the bar or the widget is not a QToolButton, so callers
// check the result first.
QToolButton* ButtonOf(ShellFrame& shell, UINT id) {
    return qobject_cast<QToolButton*>(shell.ToolBar()->widgetForAction(shell.Action(id)));
}

// sendEvent delivers at once and returns after the handlers have run, so the event can live on the
// stack and callers can read the effect on the next line.
void SendTo(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

TEST(ToolBar, ButtonsInOrderWithSeparatorsDockedAtTheTop) {
    ShellFrame shell;
    const QList<QAction*> actions = shell.ToolBar()->actions();
    // Four buttons and two separators. The count is asserted so that the indexing below stays
    // within the list.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0], shell.Action(ID_FILE_NEW));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2], shell.Action(ID_VIEW_RESULT));
    EXPECT_EQ(actions[3], shell.Action(ID_VIEW_TREE));
    EXPECT_TRUE(actions[4]->isSeparator());
    EXPECT_EQ(actions[5], shell.Action(ID_APP_ABOUT));
    EXPECT_EQ(shell.Window().toolBarArea(shell.ToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(shell.ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(shell.ToolBar()->isMovable());
    EXPECT_TRUE(shell.ToolBar()->isFloatable());
    EXPECT_EQ(shell.ToolBar()->iconSize(), QSize(16, 15));
}

// Each image is compared with all those before it, six pairs for four buttons, so two buttons that
// show the same part of the strip are caught.
TEST(ToolBar, EachButtonHasItsOwnImageFromTheStripAndTheMenuShowsNone) {
    ShellFrame shell;
    std::vector<QImage> images;
    for (UINT id : {ID_FILE_NEW, ID_VIEW_RESULT, ID_VIEW_TREE, ID_APP_ABOUT}) {
        QAction* action = shell.Action(id);
        const QImage image = action->icon().pixmap(QSize(16, 15)).toImage();
        // An icon may return a smaller pixmap than the size asked for, so the size is settled
        // before images are compared and single pixels are read.
        ASSERT_EQ(image.size(), QSize(16, 15)) << id;
        for (const QImage& other : images) EXPECT_NE(image, other) << id;
        images.push_back(image);
        EXPECT_FALSE(action->isIconVisibleInMenu());
    }
    // The button-face grey of the strip is transparent; the question mark is yellow.
    EXPECT_EQ(images[0].pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(images[3].pixelColor(7, 1), QColor(Qt::yellow));
}

struct ButtonCase {
    const char* name;
    UINT id;
    const char* tooltip;  // "" when the button shows none
    const char* prompt;
};

class ToolButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ToolButtonTest, TooltipOnlyWhereTheStringHasOne) {
    ShellFrame shell;
    shell.Window().show();
    QToolButton* button = ButtonOf(shell, GetParam().id);
    ASSERT_NE(button, nullptr);
    // The tooltip is one for the whole application, not one per button, hence the hide before the
    // event and again after the check.
    QToolTip::hideText();
    // Sending the help event directly avoids waiting for the hover delay. It needs the same point
    // twice, in the button's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), GetParam().tooltip);
    QToolTip::hideText();
}

TEST_P(ToolButtonTest, PromptInTheMessagePaneWhilePointerRestsOnIt) {
    ShellFrame shell;
    shell.Window().show();
    QToolButton* button = ButtonOf(shell, GetParam().id);
    ASSERT_NE(button, nullptr);
    // The idle text is checked first, so that the prompt after Enter is known to be a change and
    // the text after Leave a return to it.
    EXPECT_EQ(shell.Pane(0), "就绪");
    SendTo(button, QEvent::Enter);
    EXPECT_EQ(shell.Pane(0), GetParam().prompt);
    SendTo(button, QEvent::Leave);
    EXPECT_EQ(shell.Pane(0), "就绪");
}

// Only New expects a tooltip, while all four rows expect a prompt, so a button that showed its
// prompt as a tooltip would fail in the other three.
const ButtonCase kButtons[] = {
    {"New", ID_FILE_NEW, "新建运算", "开始一个新运算"},
    {"Result", ID_VIEW_RESULT, "", "查看走步序列"},
    {"Tree", ID_VIEW_TREE, "", "查看搜索树"},
    {"About", ID_APP_ABOUT, "", "关于"},
};
INSTANTIATE_TEST_SUITE_P(Buttons, ToolButtonTest, ::testing::ValuesIn(kButtons), NameOfCase());

TEST(StatusBar, MenuItemWithoutPromptEmptiesThePaneUntilTheMenuCloses) {
    ShellFrame shell;
    shell.Window().show();
    QMenu* file = shell.Menu("文件");
    QMenu* compute = file->actions().at(0)->menu();
    file->popup(shell.Window().mapToGlobal(QPoint(0, 0)));
    compute->popup(shell.Window().mapToGlobal(QPoint(50, 0)));
    // Highlights the item without a mouse. New goes first because it leaves a prompt in the pane:
    // if the next item, which has none, did not clear it, the old text would still be there.
    compute->setActiveAction(shell.Action(ID_FILE_NEW));
    EXPECT_EQ(shell.Pane(0), "开始一个新运算");
    compute->setActiveAction(shell.Action(ID_COMPLEX_COMPUTE));
    EXPECT_EQ(shell.Pane(0), "");
    compute->hide();
    file->hide();
    // Lets events queued by the closing menus run before the idle text is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.Pane(0), "就绪");
}

TEST(StatusBar, LockPanesAreAsWideAsTheirTextsAndBlankWhereThePlatformCannotTell) {
    ShellFrame shell;
    shell.Window().show();
    const QList<QLabel*> panes = shell.Panes();
    ASSERT_EQ(panes.size(), 4);
    // Both arrays follow the order of the panes. Entry 0 is the message pane, which has no fixed
    // text, so the width loop below starts at 1.
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    const char* texts[] = {"", "大写", "数字", "滚动"};
    const QFontMetrics metrics(shell.StatusBar()->font());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panes[i]->objectName(), QStringLiteral("pane-%1").arg(ids[i]));
    }
    for (int i = 1; i < 4; ++i) {
        const int textWidth = metrics.horizontalAdvance(QString::fromUtf8(texts[i]));
        // The pane may be at most 16 pixels wider than its text: for a text of 24 pixels, widths
        // from 24 to 40 pass. The text is measured in the status bar's own font, so the test does
        // not depend on which font is installed.
        EXPECT_GE(panes[i]->width(), textWidth) << texts[i];
        EXPECT_LE(panes[i]->width(), textWidth + 16) << texts[i];
        EXPECT_EQ(shell.Pane(i), "") << "offscreen cannot tell the lock state";
    }
    EXPECT_GT(panes[0]->width(), panes[1]->width() * 4) << "the message pane takes the rest";
}

struct BarCase {
    const char* name;
    UINT command;
};

class BarToggleTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarToggleTest, ViewCommandHidesAndShowsTheBarWithItsCheckMark) {
    ShellFrame shell;
    shell.Window().show();
    const UINT id = GetParam().command;
    QAction* action = shell.Action(id);
    // The command id is also the id of the bar it toggles, so one value finds both the action and
    // the bar.
    QWidget* bar = shell.Frame().GetControlBar(id);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(action->isChecked());

    action->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(action->isChecked());
    // Emitting the signal runs whatever is tied to opening the menu without popping it up. The
    // check mark must still be off afterwards, in step with the hidden bar.
    emit shell.Menu("查看")->aboutToShow();
    EXPECT_FALSE(action->isChecked());

    action->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(action->isChecked());
    // Only the toolbar has a dock area to come back to; the status bar is not docked.
    if (id == ID_VIEW_TOOLBAR) {
        EXPECT_EQ(shell.Window().toolBarArea(shell.ToolBar()), Qt::TopToolBarArea);
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, BarToggleTest,
                         ::testing::Values(BarCase{"ToolBar", ID_VIEW_TOOLBAR},
                                           BarCase{"StatusBar", ID_VIEW_STATUS_BAR}),
                         NameOfCase());

TEST(ToolBar, HiddenWhileDockedAtTheLeftComesBackAtTheLeft) {
    ShellFrame shell;
    shell.Window().show();
    // Adding a toolbar the window already has moves it. The left side differs from the top, where
    // the bar starts, so a position lost between hiding and showing would be noticed.
    shell.Window().addToolBar(Qt::LeftToolBarArea, shell.ToolBar());
    shell.Action(ID_VIEW_TOOLBAR)->trigger();
    shell.Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_EQ(shell.Window().toolBarArea(shell.ToolBar()), Qt::LeftToolBarArea);
}

// ---- Bars that cannot be made ------------------------------------------------------------

TEST(ToolBar, CannotBeCreatedWithoutAFrameNorLoadedFromAMissingResource) {
    // With no frame the creation fails, and loading buttons into a bar that was never created must
    // then fail as well.
    CToolBar orphan;
    EXPECT_FALSE(orphan.CreateEx(nullptr));
    EXPECT_FALSE(orphan.LoadToolBar(IDR_MAINFRAME));

    ShellFrame shell;
    CToolBar second;
    // 4321 serves as the bar's id here and, in the next line, as the id of a toolbar resource that
    // does not exist.
    ASSERT_TRUE(second.CreateEx(&shell.Frame(), TBSTYLE_FLAT, WS_CHILD | CBRS_TOP, {}, 4321));
    EXPECT_FALSE(second.LoadToolBar(4321));
    // A failed load must leave the bar usable: the same object then loads the main toolbar, whose
    // six entries include the two separators.
    EXPECT_TRUE(second.LoadToolBar(IDR_MAINFRAME));
    EXPECT_EQ(second.GetCount(), 6);
}

TEST(StatusBar, IndicatorWithoutStringFailsAndLeavesNoPanes) {
    ShellFrame shell;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&shell.Frame(), WS_CHILD | CBRS_BOTTOM, 4322));
    // The id without a string comes last, after two valid ones, so the check for no labels shows
    // that a failure leaves no half-built set of panes.
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, 4323};
    EXPECT_FALSE(bar.SetIndicators(ids, 3));
    EXPECT_TRUE(bar.GetWidget()->findChildren<QLabel*>().isEmpty());

    CStatusBar orphan;
    EXPECT_FALSE(orphan.Create(nullptr));
    // Only the first two ids are passed, leaving out the one without a string, so the failure
    // comes from the bar not having been created.
    EXPECT_FALSE(orphan.SetIndicators(ids, 2));
}

}  // namespace

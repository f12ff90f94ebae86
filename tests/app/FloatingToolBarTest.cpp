// The toolbar dragged off its side: it floats in a small frame of its own with a caption, a
// close box and a border; the border resizes it and its buttons wrap into rows; a double click
// on the caption docks it back where it was docked, and dragged over a side it docks there.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/wnd/ToolBar.h"
#include "res/ResourceIds.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with its own shell
// and a bar that no earlier test has moved.
class FloatingToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_shell.Window().move(100, 100);
        m_shell.Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_shell.Window()));
    }

    QToolBar* Bar() const { return m_shell.ToolBar(); }
    const CToolBar& ToolBar() const { return m_shell.Frame().GetToolBar(); }
    // Asked afresh on each use rather than kept, so the tests see whichever frame the toolbar has
    // at that moment.
    QWidget* Frame() const { return ToolBar().GetFloatingFrame(); }

    // Drags the bar by its gripper by `offset` and lets go, as a user does.
    void DragGripper(QPoint offset) {
        // The gripper's place is asked of the style instead of being hard-coded, because it
        // depends on the style and on the bar's orientation. Without State_Horizontal the style
        // would take the bar for a vertical one and could answer with another rectangle.
        QStyleOptionToolBar option;
        option.initFrom(Bar());
        option.features = QStyleOptionToolBar::Movable;
        if (Bar()->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        const QPoint grip =
            Bar()->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, Bar()).center();
        QTest::mousePress(Bar(), Qt::LeftButton, {}, grip);
        // The pointer travels in quarters of the way, as a real drag sends several moves and not
        // one jump. An offset of 300 across gives moves at 75, 150, 225 and 300 from the grip.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(Bar(), grip + offset * step / 4);
        }
        QTest::mouseRelease(Bar(), Qt::LeftButton, {}, grip + offset);
        Settle();
    }

    // Floats the bar in the middle of the window.
    void Float() {
        // The offset has to end away from the window's sides, since a bar let go over a side docks
        // there. The checks after it stop only this helper when they fail, not the test that
        // called it.
        DragGripper(QPoint(300, 250));
        ASSERT_TRUE(ToolBar().IsFloating());
        ASSERT_NE(Frame(), nullptr);
    }

    // The frame's caption, a little inside its left end.
    QPoint Caption() const { return QPoint(12, 8); }

    // Drags the frame by its caption so that the pointer ends at `target` (global); the pointer
    // keeps its place on the caption while the frame follows it.
    void DragCaptionTo(QPoint target) {
        // Start and target are kept in global coordinates, because the frame's own coordinates
        // travel with it during the drag.
        const QPoint start = Frame()->mapToGlobal(Caption());
        QTest::mousePress(Frame(), Qt::LeftButton, {}, Caption());
        for (int step = 1; step <= 2; ++step) {
            // The first step goes half way and the second all the way. Each point is mapped into
            // the frame just before it is sent; a local point worked out in advance would be off
            // by as much as the frame had moved since.
            const QPoint at = start + (target - start) * step / 2;
            QTest::mouseMove(Frame(), Frame()->mapFromGlobal(at));
        }
        QTest::mouseRelease(Frame(), Qt::LeftButton, {}, Frame()->mapFromGlobal(target));
        Settle();
    }

    // Several passes, because handling one event may post others, such as a layout request after a
    // show or a move.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The rows the visible buttons of the frame stand in.
    int ButtonRows() const {
        // Buttons in one row share the same y, so the number of distinct values is the number of
        // rows: tops of 20, 20, 44 and 44 make two. Buttons without a command are left out, as
        // they are not toolbar items.
        std::set<int> tops;
        for (const QToolButton* button : Frame()->findChildren<QToolButton*>()) {
            if (button->isVisible() && button->defaultAction() != nullptr) tops.insert(button->y());
        }
        return static_cast<int>(tops.size());
    }

    ShellFrame m_shell;
};

TEST_F(FloatingToolBarTest, DraggedOffItsSideItFloatsInAFrameWithTheBarsTitleAndButtons) {
    Float();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_FALSE(Bar()->isVisible()) << "the docked bar makes way";
    EXPECT_TRUE(Frame()->isWindow());
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "工具栏");
    std::vector<QAction*> actions;
    for (const QToolButton* button : Frame()->findChildren<QToolButton*>()) {
        if (button->defaultAction() != nullptr) actions.push_back(button->defaultAction());
    }
    // Vectors compare element by element, so this checks the order of the buttons as well as their
    // number.
    const std::vector<QAction*> expected = {
        m_shell.Action(ID_FILE_NEW), m_shell.Action(ID_VIEW_RESULT),
        m_shell.Action(ID_VIEW_TREE), m_shell.Action(ID_APP_ABOUT)};
    EXPECT_EQ(actions, expected) << "the same commands, one button each";
    EXPECT_EQ(ButtonRows(), 1);
    // Floating is not hiding: the View menu's item keeps its mark although the docked bar is no
    // longer visible.
    EXPECT_TRUE(m_shell.Action(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(FloatingToolBarTest, ItsButtonsRunTheirCommandsAndShowTheirState) {
    Float();
    QToolButton* result = nullptr;
    for (QToolButton* button : Frame()->findChildren<QToolButton*>()) {
        if (button->defaultAction() == m_shell.Action(ID_VIEW_RESULT)) result = button;
    }
    // Ends the test if no button carries the command, before the pointer is used below.
    ASSERT_NE(result, nullptr);
    QTest::mouseClick(result, Qt::LeftButton);
    EXPECT_TRUE(result->isChecked()) << "pressed, as the docked one";
    EXPECT_TRUE(m_shell.Action(ID_VIEW_RESULT)->isChecked());
}

TEST_F(FloatingToolBarTest, NarrowedByItsBorderTheButtonsWrapIntoRowsAndTheFrameFitsThem) {
    Float();
    const QSize oneRow = Frame()->size();
    // The last pixel column at half height, which lies on the right border and away from the
    // corners. With a width of 150 that is x = 149, and the drag inwards by a third ends at x =
    // 99.
    const QPoint edge(Frame()->width() - 1, Frame()->height() / 2);
    QTest::mousePress(Frame(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(Frame(), edge - QPoint(oneRow.width() / 3, 0));
    QTest::mouseRelease(Frame(), Qt::LeftButton, {}, edge - QPoint(oneRow.width() / 3, 0));
    const int rows = ButtonRows();
    // With four buttons, more than one row and fewer than four means that the frame wrapped but
    // did not fall to a single column.
    EXPECT_GT(rows, 1);
    EXPECT_LT(rows, 4);
    EXPECT_LT(Frame()->width(), oneRow.width());
    EXPECT_GT(Frame()->height(), oneRow.height());
    // Finds the right edge of the rightmost button in the frame's coordinates; mapTo is needed
    // because a button need not be a direct child of the frame.
    int right = 0;
    for (const QToolButton* button : Frame()->findChildren<QToolButton*>()) {
        if (button->isVisible() && button->defaultAction() != nullptr) {
            right = std::max(right, button->mapTo(Frame(), button->rect().topRight()).x());
        }
    }
    EXPECT_LE(Frame()->width() - right, 12) << "the frame snaps to its widest row";

    // Pulled down by its bottom edge, it takes one button a row.
    const QPoint bottom(Frame()->width() / 2, Frame()->height() - 1);
    // The pull of 200 pixels asks for more height than four rows need, so the result is the
    // tallest layout, one button to a row.
    QTest::mousePress(Frame(), Qt::LeftButton, {}, bottom);
    QTest::mouseMove(Frame(), bottom + QPoint(0, 200));
    QTest::mouseRelease(Frame(), Qt::LeftButton, {}, bottom + QPoint(0, 200));
    EXPECT_EQ(ButtonRows(), 4);
    for (const QToolButton* button : Frame()->findChildren<QToolButton*>()) {
        if (button->defaultAction() != nullptr) {
            EXPECT_TRUE(Frame()->rect().contains(button->mapTo(Frame(), button->rect().bottomRight())))
                << "every button inside the frame";
        }
    }
}

TEST_F(FloatingToolBarTest, DoubleClickOnTheCaptionDocksItBackWhereItWasDocked) {
    // Moves the bar to the left first, so that docking back at the top, where it began, cannot
    // pass for docking where it was last. The gripper is now that of a vertical bar, which
    // DragGripper takes into account.
    m_shell.Window().addToolBar(Qt::LeftToolBarArea, Bar());
    Settle();
    DragGripper(QPoint(300, 200));
    ASSERT_TRUE(ToolBar().IsFloating());
    QTest::mouseDClick(Frame(), Qt::LeftButton, {}, Caption());
    Settle();
    EXPECT_FALSE(ToolBar().IsFloating());
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_FALSE(Bar()->isWindow());
    EXPECT_EQ(m_shell.Window().toolBarArea(Bar()), Qt::LeftToolBarArea);
}

TEST_F(FloatingToolBarTest, TheCloseBoxHidesItAndTheViewItemLosesItsMark) {
    Float();
    QWidget* closeBox = nullptr;
    // Only direct children are searched, by accessible name, in English or Chinese, so the test
    // does not depend on the language of the label.
    for (QWidget* child : Frame()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->accessibleName() == QStringLiteral("Close") ||
            child->accessibleName() == QStringLiteral("关闭")) {
            closeBox = child;
        }
    }
    ASSERT_NE(closeBox, nullptr);
    // Taken before the box is clicked, to compare with the place where the frame comes back.
    const QPoint where = Frame()->pos();
    QTest::mouseClick(closeBox, Qt::LeftButton);
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_FALSE(Bar()->isVisible());
    // Emitted by hand in place of opening the menu, so that the item's state is brought up to date
    // before the mark is read.
    emit m_shell.Menu("查看")->aboutToShow();
    EXPECT_FALSE(m_shell.Action(ID_VIEW_TOOLBAR)->isChecked());

    // View > Toolbar shows it again, floating where it was.
    m_shell.Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->pos(), where);
    EXPECT_FALSE(Bar()->isVisible());
    EXPECT_TRUE(m_shell.Action(ID_VIEW_TOOLBAR)->isChecked());
    // The same command works as a switch: the first trigger showed the floating frame, this one
    // hides it.
    m_shell.Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(Frame()->isVisible());
}

struct SideCase {
    const char* name;
    Qt::ToolBarArea area;
    // Where to let go of the caption: a point of the view's edge, as a part of its size.
    double x;
    double y;
};

// Joins the fixture, which owns the shell, with the parameter interface; TestWithParam would bring
// in a second ::testing::Test base.
class DockBySideTest : public FloatingToolBarTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DockBySideTest, CaptionDraggedToTheSideDocksThere) {
    Float();
    QWidget* view = m_shell.Window().centralWidget();
    // Scaling by size minus one keeps a factor of 1.0 on the last pixel inside the view. For a
    // view 401 wide and 301 high, "Right" (1.0, 0.5) gives the point (400, 150).
    const QPoint target = view->mapToGlobal(
        QPoint(int(GetParam().x * (view->width() - 1)), int(GetParam().y * (view->height() - 1))));
    DragCaptionTo(target);
    EXPECT_FALSE(ToolBar().IsFloating());
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(m_shell.Window().toolBarArea(Bar()), GetParam().area);
}

const SideCase kSides[] = {
    {"Top", Qt::TopToolBarArea, 0.5, 0.0},
    {"Bottom", Qt::BottomToolBarArea, 0.5, 1.0},
    {"Left", Qt::LeftToolBarArea, 0.0, 0.5},
    {"Right", Qt::RightToolBarArea, 1.0, 0.5},
};
INSTANTIATE_TEST_SUITE_P(Sides, DockBySideTest, ::testing::ValuesIn(kSides), NameOfCase());

TEST_F(FloatingToolBarTest, ReleasedInTheMiddleItKeepsFloatingThere) {
    Float();
    const QPoint before = Frame()->pos();
    // The target is the caption point moved by (-40, 30), so the pointer travels exactly that far,
    // and the frame must end up displaced by the same amount.
    DragCaptionTo(Frame()->mapToGlobal(Caption() + QPoint(-40, 30)));
    EXPECT_TRUE(ToolBar().IsFloating());
    EXPECT_EQ(Frame()->pos(), before + QPoint(-40, 30));
}

TEST_F(FloatingToolBarTest, RightClickOnTheFrameOpensNoMenu) {
    Float();
    // The event is sent straight to the frame, so the check does not depend on how the platform
    // turns a right click into a context menu request.
    QContextMenuEvent event(QContextMenuEvent::Mouse, Caption(), Frame()->mapToGlobal(Caption()));
    QApplication::sendEvent(Frame(), &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace

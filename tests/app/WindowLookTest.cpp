// How the frame's parts look and answer where the platform style would add something of its
// own: no context menu on the bars, plain message boxes, dialogs and boxes without minimize or
// maximize buttons, check marks without boxes, indicator panes in sunken frames.

#include "tests/app/ShellFixture.h"

#include "app/AboutDlg.h"
#include "app/MainFrm.h"
#include "dialogs/AdvancedInputDlg.h"
#include "dialogs/SimpleInputDlg.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/CaseName.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// ---- No context menu -------------------------------------------------------------------

struct RightClickCase {
    const char* name;
    // A function and not a pointer, because the widget exists only once the test has built its own
    // shell.
    std::function<QWidget*(ShellFrame&)> target;
};

class RightClickTest : public ::testing::TestWithParam<RightClickCase> {};

TEST_P(RightClickTest, OpensNoMenu) {
    ShellFrame shell;
    shell.Window().show();
    QWidget* target = GetParam().target(shell);
    ASSERT_NE(target, nullptr);
    const QPoint at(target->width() / 2, target->height() / 2);
    // The event is sent straight to the widget, so the result does not depend on how the platform
    // turns a right click into a menu request. sendEvent returns after the handler has run, so a
    // menu opened by it would already be the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, nullptr);
    // A menu left open would still be the active popup in the next test.
    if (popup != nullptr) popup->close();
}

const RightClickCase kRightClicks[] = {
    {"ToolBar", [](ShellFrame& s) -> QWidget* { return s.ToolBar(); }},
    {"MenuBar", [](ShellFrame& s) -> QWidget* { return s.Window().menuBar(); }},
    {"StatusBar", [](ShellFrame& s) -> QWidget* { return s.StatusBar(); }},
    {"View", [](ShellFrame& s) -> QWidget* { return s.Window().centralWidget(); }},
};
INSTANTIATE_TEST_SUITE_P(Bars, RightClickTest, ::testing::ValuesIn(kRightClicks), NameOfCase());

// ---- Message boxes ---------------------------------------------------------------------

// The first column of the image that holds ink (text), or -1.
int FirstInkColumn(const QImage& image, const QRect& rect) {
    // Tries strips one pixel wide and as high as the rectangle, from the left. QRect::right() is
    // the last column inside, hence the <=.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        if (CountPixels(image, QRect(x, rect.top(), 1, rect.height()), IsInk) > 0) return x;
    }
    return -1;
}

// Counts pixels of clear colour (an icon's; text and frames are grey).
bool IsColoured(QColor c) {
    // Both limits are needed. A nearly black pixel such as (20, 0, 0) has full saturation but a
    // value of 20 and does not count; a pale one such as (200, 180, 180) has the value 200 but a
    // saturation of about 25 and does not count either.
    return c.hsvSaturation() > 80 && c.value() > 60;
}

TEST(MessageBoxLook, TextAndOneButtonWithoutIconsTheTextAtTheMargin) {
    ShellFrame shell;
    shell.Window().show();
    bool inspected = false;
    // Runs while OnSearchOutcome below is held in the modal box, so the box must be closed at the
    // end of it. A failed ASSERT returns from this function alone and leaves the box open, which
    // the driver reports as a failure.
    ModalDriver driver([&](QDialog& box) {
        inspected = true;
        EXPECT_EQ(box.windowTitle().toStdString(), "8数码问题_A*算法");
        EXPECT_EQ(box.parentWidget(), &shell.Window()) << "owned by the frame";
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::AlertMessage) << "read out as an alert";
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_TRUE(buttons[0]->icon().isNull()) << "no icon on the button";
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            EXPECT_TRUE(label->pixmap().isNull()) << "no icon beside the text";
        }
        const QList<QLabel*> labels = ShownLabels(box);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text().toStdString(), "搜索完成\n恭喜恭喜找到结果");

        const QImage image = box.grab().toImage();
        const QRect text = labels[0]->geometry();
        const QRect ok(buttons[0]->mapTo(&box, QPoint(0, 0)), buttons[0]->size());
        // Drawn in by 3 pixels so that the button's border, which a style may colour, is not
        // counted.
        const QRect button = ok.adjusted(3, 3, -3, -3);
        EXPECT_EQ(CountPixels(image, QRect(0, 0, image.width(), ok.top()), IsColoured), 0)
            << "nothing but ink above the button";
        EXPECT_EQ(CountPixels(image, button, IsColoured), 0) << "nothing but ink on the button";
        const int firstInk = FirstInkColumn(image, text);
        EXPECT_GE(firstInk, text.left());
        EXPECT_LE(firstInk, text.left() + 2) << "the text starts at the label's edge";
        EXPECT_EQ(text.left(), box.layout()->contentsMargins().left()) << "no indent";
        EXPECT_LE(qAbs(ok.center().x() - box.width() / 2), 2) << "the button in the middle";
        QTest::keyClick(&box, Qt::Key_Return);
    });
    shell.Frame().OnSearchOutcome(0, 0);
    // Without this a box that never opened would pass, as the checks above would not run.
    EXPECT_TRUE(inspected);
}

TEST(MessageBoxLook, WideEnoughForItsCaptionInTheTitleBarFont) {
    ShellFrame shell;
    shell.Window().show();
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int caption = metrics.horizontalAdvance(QStringLiteral("8数码问题_A*算法"));
    int width = 0;
    ModalDriver driver([&](QDialog& box) {
        width = box.width();
        EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "a message box is not resized";
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // The shortest text: the box is as wide as its caption needs, not as its text.
    shell.Frame().OnSearchOutcome(0, 4);
    // The caption, the window's icon and three buttons of a title bar as high as the font.
    EXPECT_GE(width, caption + 4 * metrics.height());
}

struct BoxCloseCase {
    const char* name;
    std::function<void(QDialog&)> close;
};

class MessageBoxClose : public ::testing::TestWithParam<BoxCloseCase> {};

// The driver fails the test when its action leaves the box open.
TEST_P(MessageBoxClose, ClosesTheBox) {
    ShellFrame shell;
    shell.Window().show();
    ModalDriver driver([this](QDialog& box) { GetParam().close(box); });
    shell.Frame().OnSearchOutcome(0, 0);
    EXPECT_TRUE(driver.Acted());
}

const BoxCloseCase kBoxCloses[] = {
    {"Enter", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    {"Esc", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    {"CloseBox", [](QDialog& box) { box.close(); }},
};
INSTANTIATE_TEST_SUITE_P(Ways, MessageBoxClose, ::testing::ValuesIn(kBoxCloses), NameOfCase());

// ---- Frame buttons ---------------------------------------------------------------------

struct FrameCase {
    const char* name;
    // Opens the dialog or box modally over the shell, with the action driving it.
    std::function<void(ShellFrame&, ModalDriver::Action)> open;
};

// Fits a dialog class into FrameCase::open. The shell goes unused: the dialog is made without
// naming a parent and lives only for the call.
template <class Dialog>
void OpenDialog(ShellFrame&, ModalDriver::Action action) {
    Dialog dialog;
    RunModal(dialog, std::move(action));
}

class FrameButtons : public ::testing::TestWithParam<FrameCase> {};

// Where the frame is drawn from the window's flags (by the window manager, or by Qt itself),
// dialogs and boxes get a caption and a close box, and no minimize or maximize button.
TEST_P(FrameButtons, ACaptionAndACloseBoxOnly) {
    ShellFrame shell;
    shell.Window().show();
    // Qt::Widget and empty flags stand for no dialog seen. The three EXPECT_FALSE lines would pass
    // on empty flags, so it is the type and the three expected flags that fail when nothing opens.
    Qt::WindowType type = Qt::Widget;
    Qt::WindowFlags flags;
    GetParam().open(shell, [&](QDialog& dialog) {
        // Copied while the dialog is open, as OpenDialog destroys it before it returns.
        type = dialog.windowType();
        flags = dialog.windowFlags();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(type, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "only the buttons asked for";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

const FrameCase kFrames[] = {
    {"OutcomeBox",
     [](ShellFrame& shell, ModalDriver::Action action) {
         ModalDriver driver(std::move(action));
         shell.Frame().OnSearchOutcome(0, 0);
     }},
    {"AboutDialog", &OpenDialog<CAboutDlg>},
    {"SimpleInputDialog", &OpenDialog<CSimpleInputDlg>},
    {"AdvancedInputDialog", &OpenDialog<CAdvancedInputDlg>},
};
INSTANTIATE_TEST_SUITE_P(Windows, FrameButtons, ::testing::ValuesIn(kFrames), NameOfCase());

// ---- Check items -----------------------------------------------------------------------

// The View menu, shown, with the rows of its items.
struct ShownMenu {
    QMenu* menu;
    QImage image;
};

// popup() returns at once, where exec() would block. The active item is cleared because its
// highlight would change the pixels of that row, and the pending events are handled before the
// menu is grabbed. The image is a copy and stays usable after the menu is hidden.
ShownMenu ShowViewMenu(ShellFrame& shell) {
    QMenu* view = shell.Menu("查看");
    view->popup(shell.Window().mapToGlobal(QPoint(40, 20)));
    view->setActiveAction(nullptr);
    QCoreApplication::processEvents();
    return {view, view->grab().toImage()};
}

// The strip of an item before its text, where a box or a mark goes.
QRect MarkColumn(const QMenu& menu, QAction* action) {
    const QRect row = menu.actionGeometry(action);
    // A row at left 0, top 20 and 22 pixels high gives x 1 to 18 and y 21 to 40, so the outermost
    // pixels of the row stay out.
    return QRect(row.left() + 1, row.top() + 1, 18, row.height() - 2);
}

TEST(CheckItems, CheckedShowsAMarkAndUncheckedShowsNothing) {
    ShellFrame shell;
    shell.Window().show();
    ShownMenu shown = ShowViewMenu(shell);
    // The corner of the strip serves as the background colour, which holds as long as the mark
    // does not reach into it.
    const QColor face = shown.image.pixelColor(MarkColumn(*shown.menu, shell.Action(ID_VIEW_TREE))
                                                   .topLeft());
    // Lighter and darker pixels both count. With a face value of 200, those from 176 to 224 pass
    // as background, which leaves room for slight shading.
    auto differs = [&](QColor c) { return qAbs(c.value() - face.value()) > 24; };
    for (UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_TREE}) {
        EXPECT_TRUE(shell.Action(id)->isChecked()) << id;
        EXPECT_GT(CountPixels(shown.image, MarkColumn(*shown.menu, shell.Action(id)), differs), 4)
            << "a mark for the checked item " << id;
    }
    EXPECT_FALSE(shell.Action(ID_VIEW_RESULT)->isChecked());
    EXPECT_EQ(CountPixels(shown.image, MarkColumn(*shown.menu, shell.Action(ID_VIEW_RESULT)),
                          differs),
              0)
        << "nothing at all for the unchecked item";
    shown.menu->hide();
}

TEST(CheckItems, TheMarkMovesWithTheModeAndTheTextsStayInPlace) {
    ShellFrame shell;
    shell.Window().show();
    // The image from before the switch is kept, and both images are cut with rectangles from the
    // menu shown last. That works only if the rows have not moved, which the text comparison at
    // the end would show.
    ShownMenu before = ShowViewMenu(shell);
    before.menu->hide();
    shell.Action(ID_VIEW_RESULT)->trigger();
    ShownMenu after = ShowViewMenu(shell);
    const QRect result = MarkColumn(*after.menu, shell.Action(ID_VIEW_RESULT));
    const QRect tree = MarkColumn(*after.menu, shell.Action(ID_VIEW_TREE));
    EXPECT_EQ(after.image.copy(result), before.image.copy(tree)) << "the same mark, moved";
    EXPECT_EQ(after.image.copy(tree), before.image.copy(result)) << "the same blank, moved";
    // Right of the column, the rows look as they did.
    for (UINT id : {ID_VIEW_RESULT, ID_VIEW_TREE}) {
        QRect text = after.menu->actionGeometry(shell.Action(id));
        // Cuts off the mark column, which has changed. The rectangle of the tree item serves both
        // rows, as the strip starts and ends at the same x in each.
        text.setLeft(tree.right() + 1);
        EXPECT_EQ(after.image.copy(text), before.image.copy(text)) << id;
    }
    after.menu->hide();
}

// ---- Indicator panes -------------------------------------------------------------------

bool IsDarkerThan(QColor c, QColor face) {
    // The margin of 30 leaves slight shading out: on a face of 240 only values below 210 count as
    // dark.
    return c.value() + 30 < face.value();
}

TEST(IndicatorPanes, EachIsASunkenFrameAsWideAsItsTextAlsoWhileEmpty) {
    ShellFrame shell;
    shell.Window().show();
    const QImage image = shell.StatusBar()->grab().toImage();
    const QList<QLabel*> panes = shell.Panes();
    ASSERT_EQ(panes.size(), 4);
    const char* texts[] = {"大写", "数字", "滚动"};
    // Pane 0 is the message pane, so the indicators start at 1 and their texts at i - 1.
    for (int i = 1; i <= 3; ++i) {
        const QLabel* pane = panes[i];
        EXPECT_EQ(pane->text(), "") << "offscreen cannot tell the lock state";
        const QRect r = pane->geometry();
        const QColor face = image.pixelColor(r.center());
        auto dark = [&](QColor c) { return IsDarkerThan(c, face); };
        // Sunken: the shadow along the top and the left edge.
        EXPECT_GE(CountPixels(image, QRect(r.left() + 1, r.top(), r.width() - 2, 1), dark),
                  r.width() - 4)
            << texts[i - 1];
        // The corner pixels are left out and two more may miss, as along the top edge: a pane 20
        // high has 18 pixels tested and needs 16 of them dark.
        EXPECT_GE(CountPixels(image, QRect(r.left(), r.top() + 1, 1, r.height() - 2), dark),
                  r.height() - 4)
            << texts[i - 1];
        EXPECT_EQ(CountPixels(image, r.adjusted(2, 2, -2, -2), dark), 0) << "empty inside";
        const int text = pane->fontMetrics().horizontalAdvance(QString::fromUtf8(texts[i - 1]));
        // The pane is sized for its text though it shows none: a text 24 pixels wide allows 28 to
        // 40, enough for the frame and a little space.
        EXPECT_GE(r.width(), text + 4);
        EXPECT_LE(r.width(), text + 16);
    }
}

}  // namespace

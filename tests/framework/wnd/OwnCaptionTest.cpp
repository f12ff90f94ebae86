// The own frame of dialogs and boxes: the close box only where the window's flags ask for one,
// the caption following the window's title, dragging the caption moving the window, and the
// caption out of the keyboard's way.

#include "framework/wnd/OwnCaption.h"

#include "tests/support/CaseName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// CustomizeWindowHint switches off the default window hints, so with the title hint alone no close
// box is asked for.
constexpr Qt::WindowFlags kCaptionOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A shown dialog with two edit boxes placed by hand and the own frame.
struct FramedDialog {
    // The previous use is kept in before, to be put back by the destructor. Title, child positions
    // and fixed size are all set ahead of AfxAddOwnCaption, so the tests can see how it shifts and
    // enlarges an existing layout.
    explicit FramedDialog(Qt::WindowFlags flags) : before(AfxSetOwnCaptionUse(OwnCaptionUse::Always)) {
        dialog.setWindowFlags(flags);
        dialog.setWindowTitle(QStringLiteral("Caption"));
        first->setGeometry(10, 10, 100, 24);
        second->setGeometry(10, 40, 100, 24);
        dialog.setFixedSize(200, 80);
        AfxAddOwnCaption(dialog);
        dialog.move(100, 100);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    ~FramedDialog() { AfxSetOwnCaptionUse(before); }
    FramedDialog(const FramedDialog&) = delete;
    FramedDialog& operator=(const FramedDialog&) = delete;

    // Found by object name; null if no caption was added, which the tests assert against before
    // using it.
    QWidget* Bar() const { return dialog.findChild<QWidget*>(QStringLiteral("ownCaption")); }

    OwnCaptionUse before;
    QDialog dialog;
    // The dialog is the parent and deletes both boxes, so it has to be declared before them.
    QLineEdit* first = new QLineEdit(&dialog);
    QLineEdit* second = new QLineEdit(&dialog);
};

struct CloseHintCase {
    const char* name;
    Qt::WindowFlags flags;
    qsizetype closeBoxes;
};

class CloseBoxFromFlags : public ::testing::TestWithParam<CloseHintCase> {};

TEST_P(CloseBoxFromFlags, ShownOnlyWhereAskedFor) {
    FramedDialog framed(GetParam().flags);
    ASSERT_NE(framed.Bar(), nullptr);
    // Counts buttons of every kind in the bar, so an extra one that is no close box fails the test
    // too.
    EXPECT_EQ(framed.Bar()->findChildren<QAbstractButton*>().size(), GetParam().closeBoxes);
    EXPECT_TRUE(framed.dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The last case has no CustomizeWindowHint: plain dialog flags leave the defaults in force and get
// a close box, while a customized window gets one only by naming it.
const CloseHintCase kCloseHints[] = {
    {"CaptionAndCloseBox", kCaptionOnly | Qt::WindowCloseButtonHint, 1},
    {"CaptionOnly", kCaptionOnly, 0},
    {"DialogDefaults", Qt::Dialog, 1},
};
INSTANTIATE_TEST_SUITE_P(Flags, CloseBoxFromFlags, ::testing::ValuesIn(kCloseHints), NameOfCase());

TEST(OwnCaption, FollowsTheWindowTitle) {
    FramedDialog framed(kCaptionOnly);
    QWidget* bar = framed.Bar();
    ASSERT_NE(bar, nullptr);
    const QImage before = bar->grab().toImage();
    framed.dialog.setWindowTitle(QStringLiteral("Another caption, longer"));
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Another caption, longer"));
    EXPECT_NE(bar->grab().toImage(), before) << "the new title is drawn";
}

TEST(OwnCaption, PlacedChildrenMoveBelowItAndTheFixedSizeGrows) {
    FramedDialog framed(kCaptionOnly);
    QWidget* bar = framed.Bar();
    ASSERT_NE(bar, nullptr);
    // QRect::bottom() is the last row inside the bar, so one more is the first row below it.
    const int top = bar->geometry().bottom() + 1;
    // Across, the boxes move from 10 to 11, by a border one pixel wide; down, they move by top.
    EXPECT_EQ(framed.first->pos(), QPoint(11, top + 10));
    EXPECT_EQ(framed.second->pos(), QPoint(11, top + 40));
    // The width gains a border on both sides, 200 + 2; the height gains top above and one pixel
    // below, 80 + top + 1.
    EXPECT_EQ(framed.dialog.size(), QSize(202, top + 81));
    EXPECT_EQ(framed.dialog.minimumSize(), framed.dialog.maximumSize());
}

TEST(OwnCaption, DraggingItMovesTheWindow) {
    FramedDialog framed(kCaptionOnly);
    QWidget* bar = framed.Bar();
    ASSERT_NE(bar, nullptr);
    const QPoint start = framed.dialog.pos();
    const QPoint grip(30, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(bar, grip + QPoint(40, 25));
    // The point is relative to the bar. Once the bar has followed the move, the same point lies
    // another (40, 25) further on the screen, so the expected position also requires that the
    // release moves nothing.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 25));
    EXPECT_EQ(framed.dialog.pos(), start + QPoint(40, 25));
}

TEST(OwnCaption, TabNeverStopsOnIt) {
    // The close box is asked for here because it is a button, which Tab could otherwise stop on.
    FramedDialog framed(kCaptionOnly | Qt::WindowCloseButtonHint);
    QWidget* bar = framed.Bar();
    ASSERT_NE(bar, nullptr);
    framed.dialog.activateWindow();
    framed.first->setFocus(Qt::TabFocusReason);
    // Four steps over two boxes go round twice, so the wrap from the last box to the first is
    // crossed as well.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus == framed.first || focus == framed.second)
            << "step " << i << ": " << focus->objectName().toStdString();
    }
}

}  // namespace

// Where the keyboard goes when the user is done with the menus: back to the view, whichever way
// the menu closed, so the arrow and page keys scroll again at once.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/docview/View.h"
#include "res/ResourceIds.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class MenuKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_shell.Window().show();
        m_shell.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_shell.Window()));
        View()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), View());
    }

    QWidget* View() const { return m_shell.Frame().GetActiveView()->GetWidget(); }
    QMenuBar* Bar() const { return m_shell.Window().menuBar(); }

    // Lets the menu bar and the frame settle as they do between two key presses.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    ShellFrame m_shell;
};

struct CloseCase {
    const char* name;
    std::function<void()> open;   // from the view
    std::function<void()> close;  // what the user does once it is open
};

class MenuCloseTest : public MenuKeyboardTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MenuCloseTest, TheViewHasTheKeyboardAgain) {
    GetParam().open();
    Settle();
    EXPECT_NE(QApplication::focusWidget(), View()) << "the menu has the keys while in use";
    GetParam().close();
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), View());
    EXPECT_EQ(Bar()->activeAction(), nullptr) << "no title of the menu bar stays marked";
}

void AltV() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
}

void Press(int key) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

const CloseCase kCloses[] = {
    {"AltVThenEsc", AltV, [] { Press(Qt::Key_Escape); }},
    {"AltVThenAlt", AltV, [] { Press(Qt::Key_Alt); }},
    {"AltVThenACommand", AltV, [] { Press(Qt::Key_R); }},
    {"AltVThenEnterOnTheFirstItem", AltV, [] { Press(Qt::Key_Return); }},
    {"AltAloneThenEsc", [] { Press(Qt::Key_Alt); }, [] { Press(Qt::Key_Escape); }},
    {"AltAloneThenAlt", [] { Press(Qt::Key_Alt); }, [] { Press(Qt::Key_Alt); }},
    {"AltVThenRightThenEsc", AltV,
     [] {
         Press(Qt::Key_Right);
         QCoreApplication::processEvents();
         Press(Qt::Key_Escape);
     }},
};
INSTANTIATE_TEST_SUITE_P(Ways, MenuCloseTest, ::testing::ValuesIn(kCloses), NameOfCase());

// Alt alone puts the menu bar in keyboard mode: the title the keys have marked is drawn
// highlighted, as an open menu's title is, and the arrows move the highlight.
struct MarkCase {
    const char* name;
    std::vector<Qt::Key> keys;  // pressed and released from the view, in order
    int marked;                 // the menu bar title drawn highlighted
};

class MenuBarMarkTest : public MenuKeyboardTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // How many pixels of the title's box have the highlight colour.
    int HighlightedPixels(int title) const {
        const QImage image = Bar()->grab().toImage();
        const QRect box = Bar()->actionGeometry(Bar()->actions().at(title));
        const QColor highlight = Bar()->palette().color(QPalette::Highlight);
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (image.pixelColor(x, y) == highlight) ++count;
            }
        }
        return count;
    }
};

TEST_P(MenuBarMarkTest, TheMarkedTitleIsHighlightedAndNoOther) {
    for (Qt::Key key : GetParam().keys) {
        Press(key);
        Settle();
    }
    ASSERT_TRUE(Bar()->hasFocus());
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    for (int title = 0; title < Bar()->actions().size(); ++title) {
        if (title == GetParam().marked) {
            EXPECT_GT(HighlightedPixels(title), 0) << "title " << title;
        } else {
            EXPECT_EQ(HighlightedPixels(title), 0) << "title " << title;
        }
    }
}

const MarkCase kMarks[] = {
    {"AltAlone", {Qt::Key_Alt}, 0},
    {"AltThenRight", {Qt::Key_Alt, Qt::Key_Right}, 1},
    {"AltThenLeftWrapsToTheLast", {Qt::Key_Alt, Qt::Key_Left}, 2},
};
INSTANTIATE_TEST_SUITE_P(Keys, MenuBarMarkTest, ::testing::ValuesIn(kMarks), NameOfCase());

TEST_F(MenuKeyboardTest, MovingToTheNextMenuKeepsAMenuOpen) {
    AltV();
    Settle();
    Press(Qt::Key_Right);
    Settle();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Help menu is open";
    EXPECT_NE(QApplication::focusWidget(), View());
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), View());
}

TEST_F(MenuKeyboardTest, ClosingASubmenuLeavesItsMenuOpen) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    Settle();
    Press(Qt::Key_Right);  // into File > New computation
    Settle();
    QWidget* submenu = QApplication::activePopupWidget();
    ASSERT_NE(submenu, nullptr);
    Press(Qt::Key_Escape);
    Settle();
    QWidget* file = QApplication::activePopupWidget();
    EXPECT_NE(file, nullptr) << "the File menu stays";
    EXPECT_NE(file, submenu);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), View());
}

TEST_F(MenuKeyboardTest, TheCommandChosenStillRuns) {
    AltV();
    Settle();
    Press(Qt::Key_R);
    Settle();
    EXPECT_TRUE(m_shell.Action(ID_VIEW_RESULT)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), View());
}

}  // namespace

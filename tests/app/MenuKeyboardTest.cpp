// Where the keyboard goes when the user is done with the menus: back to the view, whichever way
// the menu closed, so the arrow and page keys scroll again at once.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/docview/View.h"
#include "res/ResourceIds.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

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

// The main frame: the outcome boxes, the caption, the menu built from the command table, the
// keyboard shortcuts and the trace lines of a failed creation.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/msg/CmdUI.h"
#include "framework/wnd/AfxApp.h"
#include "framework/wnd/CommandActions.h"
#include "framework/docview/CreateContext.h"
#include "framework/base/Trace.h"
#include "framework/docview/View.h"
#include "res/ResourceIds.h"
#include "res/ViewModeCommands.h"
#include "search/described/EngineHost.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Capture.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends all events queued for this thread at once, with no event loop running. A test can
// therefore check the state between a post and its delivery, then go on in a straight line.
void DeliverPosted() {
    QCoreApplication::sendPostedEvents();
}

// ---- Outcome boxes ----------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    // Travels as the message's lParam, which is signed, so the table can hold -1. The fields stand
    // in the order code, wParam, while the post takes wParam first.
    LPARAM code;
    WPARAM wParam;
    const char* text;
};

class OutcomeBoxTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeBoxTest, PostedCodeShowsItsBoxOwnedByTheFrame) {
    ShellFrame shell;
    MessageBoxCapture boxes;
    const OutcomeCase& c = GetParam();
    // The assertion stops the test here if the post is refused, since the later checks would then
    // say nothing about the box.
    ASSERT_TRUE(AfxPostToMainWnd(WM_SEARCH_OUTCOME, c.wParam, c.code));
    EXPECT_TRUE(boxes.Calls().empty()) << "posted, so nothing before a loop delivers it";
    DeliverPosted();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.text);
    EXPECT_EQ(boxes.Calls()[0].caption, "8数码问题_A*算法");
    EXPECT_EQ(boxes.Calls()[0].type, MB_OK);
    EXPECT_EQ(boxes.Calls()[0].owner, &shell.Frame());
}

// Codes 0 to 4 each have a text of their own. 5, -1 and 0x7fffffff lie on either side of that
// range and must all fall to the same error text, whose trailing space counts because the
// comparison is exact. The last two rows repeat codes 0 and 4 with a non-zero wParam and expect
// unchanged texts.
const OutcomeCase kOutcomes[] = {
    {"Found", 0, 0, "搜索完成\n恭喜恭喜找到结果"},
    {"Exhausted", 1, 0, "已搜索全部可能性\nSorry 本题无解."},
    {"GaveUp", 2, 0, "对不起\n小弟无能，无法找到结果"},
    {"Mismatch", 3, 0, "对不起\n源状态与目标状态不匹配"},
    {"NoBlank", 4, 0, "对不起\n没有空白位"},
    {"UnknownCode", 5, 0, "Error Command "},
    {"NegativeCode", -1, 0, "Error Command "},
    {"LargestCode", 0x7fffffff, 0, "Error Command "},
    {"FoundWithWParamIgnored", 0, 7, "搜索完成\n恭喜恭喜找到结果"},
    {"NoBlankWithAllBitsWParam", 4, ~WPARAM{0}, "对不起\n没有空白位"},
};
INSTANTIATE_TEST_SUITE_P(Codes, OutcomeBoxTest, ::testing::ValuesIn(kOutcomes), NameOfCase());

TEST(OutcomeBox, EveryPostedCodeGivesOneBoxInPostingOrder) {
    ShellFrame shell;
    MessageBoxCapture boxes;
    // The codes are out of numeric order, so boxes sorted by code would fail. The unknown 9 comes
    // before 4 to show that its error box does not keep the next message from being handled.
    for (LPARAM code : {2, 0, 9, 4}) AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, code);
    DeliverPosted();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"对不起\n小弟无能，无法找到结果",
                                                       "搜索完成\n恭喜恭喜找到结果",
                                                       "Error Command ", "对不起\n没有空白位"}));
}

TEST(OutcomeBox, TheEngineReachesTheFrameAsMainWindow) {
    ShellFrame shell;
    MessageBoxCapture boxes;
    // Only the outcome is passed, no frame, so the captured box shows that the engine's post found
    // the shell's frame by itself. The text expected is that of code 1 in kOutcomes.
    PostSearchOutcome(SearchOutcome::Exhausted);
    DeliverPosted();
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"已搜索全部可能性\nSorry 本题无解."});
}

TEST(OutcomeBox, RealBoxHasTheTextTheCaptionAndOnlyOk) {
    ShellFrame shell;
    shell.Window().show();
    // The checks in the action run only if a box opens. Without this flag the test would pass on
    // those checks when none did.
    bool seen = false;
    ModalDriver driver([&seen](QDialog& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle().toStdString(), "8数码问题_A*算法");
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
        const QList<QLabel*> labels = ShownLabels(box);
        EXPECT_EQ(labels.size(), 1);
        // EXPECT_EQ does not end the action on failure, so the index needs its own guard against
        // an empty list.
        if (!labels.isEmpty()) {
            EXPECT_EQ(labels[0]->text().toStdString(), "对不起\n没有空白位");
        }
        // Closes the modal box; until then the OnSearchOutcome call below does not return.
        box.accept();
    });
    // Called directly instead of posted, with wParam 0 and code 4. The driver has to exist before
    // this call, because the call blocks while the box is open.
    EXPECT_EQ(shell.Frame().OnSearchOutcome(0, 4), 0);
    EXPECT_TRUE(seen);
}

// ---- Caption and menu -------------------------------------------------------------------

TEST(MainFrame, CaptionIsDocumentTitleThenWindowTitle) {
    ShellFrame shell;
    EXPECT_EQ(shell.Frame().GetWidget()->windowTitle().toStdString(),
              "A*算法求解 - 8数码问题 A*算法演示 1.0");
}

// One row serves two suites: MenuItemTest compares path and prompt, CommandKeyTest presses key.
// The label at the end of path is text only and may order the modifiers differently from key, as
// the Complex row does.
struct MenuCase {
    const char* name;
    UINT id;
    std::vector<std::string> path;  // menu titles, then the item, as a person reads them
    // Empty, never null, for a command without a key: CommandsWithKeys reads the first character.
    const char* key;                // the key that runs the command, Qt's portable form
    const char* prompt;
};

// A text as the menu shows it: "&" marks the mnemonic and is not drawn; "&&" draws one "&".
std::string Shown(const QString& text) {
    std::string shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The index advances only past an "&", and the character after it is then copied whatever
        // it is. So "文件(&F)" gives "文件(F)", "&&" gives "&", and a lone "&" at the end finishes the
        // loop.
        if (text[i] == u'&' && ++i == text.size()) break;
        shown += QString(text[i]).toStdString();
    }
    return shown;
}

// An item as a person reads it: its text, then a tab and the key label the menu draws. A menu
// draws the text after "\t" as the key label, and the action's shortcut when there is none.
std::string SeenItem(const QAction* action) {
    QString text = action->text();
    if (!text.contains(u'\t') && !action->shortcut().isEmpty()) {
        text += u'\t' + action->shortcut().toString(QKeySequence::NativeText);
    }
    return Shown(text);
}

// Searches depth first and returns the titles down to the target, or an empty vector if this menu
// does not hold it. A found path has at least a title and an item, so empty is unambiguous. The
// path is taken by value, so a submenu searched in vain leaves no title behind. For New it
// collects "文件(F)", "新建运算(N)", then the item.
std::vector<std::string> PathOf(QMenu* menu, QAction* target, std::vector<std::string> path) {
    path.push_back(Shown(menu->title()));
    for (QAction* action : menu->actions()) {
        if (action == target) {
            path.push_back(SeenItem(action));
            return path;
        }
        if (action->menu()) {
            auto found = PathOf(action->menu(), target, path);
            if (!found.empty()) return found;
        }
    }
    return {};
}

class MenuItemTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuItemTest, ItemReadsAsAPersonSeesItInItsMenuWithItsPrompt) {
    ShellFrame shell;
    const MenuCase& c = GetParam();
    QAction* action = shell.Action(c.id);
    ASSERT_NE(action, nullptr);
    std::vector<std::string> path;
    for (QAction* top : shell.Window().menuBar()->actions()) {
        // Once a path is found the remaining menus are skipped. Each entry of the menu bar must
        // have a menu, as PathOf reads its title without a check.
        if (path.empty()) path = PathOf(top->menu(), action, {});
    }
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(action->statusTip().toStdString(), c.prompt);
    EXPECT_TRUE(action->isEnabled());
}

const MenuCase kMenuItems[] = {
    {"New", ID_FILE_NEW, {"文件(F)", "新建运算(N)", "简单运算(N)\tCtrl+N"}, "Ctrl+N", "开始一个新运算"},
    {"Complex",
     ID_COMPLEX_COMPUTE,
     {"文件(F)", "新建运算(N)", "复杂运算\tAlt+Ctrl+Shift+Space"},
     "Ctrl+Alt+Shift+Space",
     ""},
    {"Exit", ID_APP_EXIT, {"文件(F)", "退出(X)\tAlt+X"}, "Alt+X", "退出应用程序"},
    {"ToolBar", ID_VIEW_TOOLBAR, {"查看(V)", "工具栏(T)"}, "", "显示或隐藏工具栏"},
    {"StatusBar", ID_VIEW_STATUS_BAR, {"查看(V)", "状态栏(S)"}, "", "显示或隐藏状态栏"},
    {"Result", ID_VIEW_RESULT, {"查看(V)", "仅查看结果(R)\tCtrl+R"}, "Ctrl+R", "查看走步序列"},
    {"Tree", ID_VIEW_TREE, {"查看(V)", "查看搜索树(T)\tCtrl+T"}, "Ctrl+T", "查看搜索树"},
    // No key label on the item, yet F1 still runs it.
    {"About", ID_APP_ABOUT, {"帮助(H)", "关于(A)..."}, "F1", "关于"},
};
INSTANTIATE_TEST_SUITE_P(Commands, MenuItemTest, ::testing::ValuesIn(kMenuItems), NameOfCase());

// Leaves out the rows with an empty key, ToolBar and StatusBar, which have nothing to press.
std::vector<MenuCase> CommandsWithKeys() {
    std::vector<MenuCase> keyed;
    for (const MenuCase& c : kMenuItems) {
        if (*c.key != '\0') keyed.push_back(c);
    }
    return keyed;
}

// The keys of the command table on a window of their own, routed to a recorder, so a key runs
// no real handler.
class CommandKeyTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(CommandKeyTest, KeyRunsExactlyItsCommand) {
    const MenuCase& c = GetParam();
    QWidget window;
    std::vector<UINT> routed;
    CommandActions actions(&window, [&routed](UINT id, CCmdUI* ui) {
        // A call that carries a CCmdUI is not counted as running the command; only one with a null
        // ui is recorded.
        if (ui == nullptr) routed.push_back(id);
        return true;
    });
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt matches a shortcut against the active window, so a key sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(QString::fromUtf8(c.key), QKeySequence::PortableText));
    // Comparing the whole list also catches a key that runs its command twice or runs another one
    // besides.
    EXPECT_EQ(routed, std::vector<UINT>{c.id});
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandKeyTest, ::testing::ValuesIn(CommandsWithKeys()),
                         NameOfCase());

TEST(MainFrame, MenuBarHasThreeMenusWithSeparatorsWhereTheyBelong) {
    ShellFrame shell;
    std::vector<std::string> titles;
    for (QAction* top : shell.Window().menuBar()->actions()) {
        titles.push_back(top->text().toStdString());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"文件(&F)", "查看(&V)", "帮助(&H)"}));
    EXPECT_TRUE(shell.Menu("文件")->actions().at(1)->isSeparator());
    const QList<QAction*> view = shell.Menu("查看")->actions();
    // The 3 stands for the two bar items and the separator, so mode i is at 3 + i. The assertion
    // keeps the at() calls below in range.
    ASSERT_EQ(view.size(), 3 + static_cast<qsizetype>(std::size(kViewModeCommands)));
    EXPECT_TRUE(view.at(2)->isSeparator());
    for (std::size_t i = 0; i < std::size(kViewModeCommands); ++i) {
        EXPECT_EQ(view.at(3 + static_cast<qsizetype>(i)), shell.Action(kViewModeCommands[i].id))
            << "a view mode's item below the separator, in the modes' order";
    }
}

// ---- Keys reach the view through the routing ------------------------------------------

TEST(MainFrame, ViewShortcutsMoveTheCheckMarkOnMenuAndToolbarAlike) {
    ShellFrame shell;
    shell.Window().show();
    QApplication::setActiveWindow(&shell.Window());
    QAction* result = shell.Action(ID_VIEW_RESULT);
    QAction* tree = shell.Action(ID_VIEW_TREE);
    // The tree is the mode at the start, so Ctrl+R has to come first: Ctrl+T now would change
    // nothing and prove nothing.
    EXPECT_TRUE(tree->isChecked());
    EXPECT_FALSE(result->isChecked());

    QTest::keyClick(&shell.Window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(result->isChecked());
    EXPECT_FALSE(tree->isChecked());

    QTest::keyClick(&shell.Window(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(result->isChecked());
    EXPECT_TRUE(tree->isChecked());
}

TEST(MainFrame, AltXClosesTheWindow) {
    ShellFrame shell;
    // Shown first, because a window never shown would pass the last check without any key.
    shell.Window().show();
    QApplication::setActiveWindow(&shell.Window());
    QTest::keyClick(&shell.Window(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(shell.Window().isVisible());
}

// ---- Failed creation --------------------------------------------------------------------

TEST(MainFrame, ToolbarThatCannotBeCreatedFailsCreationWithItsTraceLine) {
    ShellFrame shell;
    // Made after the shell, so that lines traced during the successful creation stay out of the
    // comparison.
    TraceCapture trace;
    CREATESTRUCT cs;
    // The bars exist already, so a second creation of the toolbar fails.
    EXPECT_EQ(shell.Frame().OnCreate(&cs), -1);
    EXPECT_EQ(trace.Lines(), "Failed to create toolbar\n");
}

TEST(MainFrame, FrameWhoseViewCannotBeMadeFailsWithoutTrace) {
    TraceCapture trace;
    // A bare frame instead of ShellFrame, since here the creation itself has to fail.
    CMainFrame frame;
    CCreateContext context;
    // The factory can be called but yields an empty pointer, so LoadFrame fails at the view and
    // must leave no window behind.
    context.m_newView = [] { return std::unique_ptr<CView>(); };
    EXPECT_FALSE(frame.LoadFrame(IDR_MAINFRAME, &context));
    EXPECT_FALSE(frame.IsWindow());
    EXPECT_EQ(trace.Lines(), "");
}

}  // namespace

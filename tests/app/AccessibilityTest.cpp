// The frame as assistive technology reads it: toolbar buttons with clean names, their prompts
// and the pressed state of the view buttons; the status panes' texts; Qt's own buttons in
// Chinese.

#include "tests/app/ShellFixture.h"

#include "app/MainFrm.h"
#include "framework/app/QtTranslation.h"
#include "res/ResourceIds.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Qt keeps the interface in its own cache, so callers must not delete it. A null object gives a
// null interface.
QAccessibleInterface* AccessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::string Text(QAccessibleInterface* iface, QAccessible::Text t) {
    return iface->text(t).toStdString();
}

enum class Pressed { No, Yes };

struct ToolCase {
    const char* label;
    UINT id;
    const char* name;
    const char* description;
    Pressed pressed;  // in the start-up state: the tree is shown
};

// ctest names the case by its printed value: the label.
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.label;
}

class ToolButtonAccessibleTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolButtonAccessibleTest, NamedByTheCleanCommandTextDescribedByThePrompt) {
    ShellFrame shell;
    shell.Window().show();
    // widgetForAction finds the button the toolbar made for the action and gives null when the
    // action is not on the bar, hence the check before the button is used.
    QWidget* button = shell.ToolBar()->widgetForAction(shell.Action(GetParam().id));
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* iface = AccessibleOf(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(Text(iface, QAccessible::Name), GetParam().name);
    EXPECT_EQ(Text(iface, QAccessible::Description), GetParam().description);
    // Pressed and checked must agree: at start-up both are set for SearchTree and both are clear
    // for the other three buttons.
    EXPECT_EQ(iface->state().pressed, GetParam().pressed == Pressed::Yes);
    EXPECT_EQ(iface->state().checked, GetParam().pressed == Pressed::Yes);
    // The widget's own property is checked as well, because Qt's interface falls back on the
    // button's text when no accessible name is set.
    EXPECT_EQ(button->accessibleName().toStdString(), GetParam().name);
}

// The first two rows have different texts for name and description, so mixing up the two would
// fail there; in the last two rows they are equal.
const ToolCase kToolCases[] = {
    {"SimpleCompute", ID_FILE_NEW, "简单运算", "开始一个新运算", Pressed::No},
    {"ResultOnly", ID_VIEW_RESULT, "仅查看结果", "查看走步序列", Pressed::No},
    {"SearchTree", ID_VIEW_TREE, "查看搜索树", "查看搜索树", Pressed::Yes},
    {"About", ID_APP_ABOUT, "关于", "关于", Pressed::No},
};

// The label becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, ToolButtonAccessibleTest, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The interfaces are fetched once and their state is read anew after each trigger. The frame
// starts in tree mode, so the first trigger really changes the mode and the second changes it
// back.
TEST(ToolButtonAccessible, ViewButtonsSwapTheirPressedStateWithTheMode) {
    ShellFrame shell;
    shell.Window().show();
    QAccessibleInterface* result =
        AccessibleOf(shell.ToolBar()->widgetForAction(shell.Action(ID_VIEW_RESULT)));
    QAccessibleInterface* tree =
        AccessibleOf(shell.ToolBar()->widgetForAction(shell.Action(ID_VIEW_TREE)));
    shell.Action(ID_VIEW_RESULT)->trigger();
    EXPECT_TRUE(result->state().pressed);
    EXPECT_FALSE(tree->state().pressed);
    shell.Action(ID_VIEW_TREE)->trigger();
    EXPECT_FALSE(result->state().pressed);
    EXPECT_TRUE(tree->state().pressed);
}

// Presses the button through its accessible action, with no mouse event. The result button starts
// unchecked, so finding its command checked afterwards shows that the press ran it.
TEST(ToolButtonAccessible, PressActionRunsTheCommand) {
    ShellFrame shell;
    shell.Window().show();
    QAccessibleInterface* result =
        AccessibleOf(shell.ToolBar()->widgetForAction(shell.Action(ID_VIEW_RESULT)));
    ASSERT_NE(result->actionInterface(), nullptr);
    result->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shell.Action(ID_VIEW_RESULT)->isChecked());
}

TEST(StatusPaneAccessible, MessagePaneReadsItsText) {
    ShellFrame shell;
    shell.Window().show();
    // Panes are named after their ids, and the message pane has id 0 (ID_SEPARATOR).
    QWidget* pane = shell.StatusBar()->findChild<QWidget*>(QStringLiteral("pane-0"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Text(AccessibleOf(pane), QAccessible::Name), "就绪");
}

TEST(QtTranslation, StandardOkButtonReadsQueDing) {
    // Loaded before the box is made, so that its button can take the translated text. Without the
    // file the test stops here.
    ASSERT_TRUE(AfxLoadQtTranslation()) << "qtbase_zh_CN.qm (qt6-translations-l10n) not found";
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().toStdString(), "确定");
}

TEST(QtTranslation, MissingFileIsReported) {
    // A fresh directory holds no translation file, so the search in it has to fail; it is removed
    // when the test ends.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(AfxLoadQtTranslation(empty.path().toStdString()));
}

}  // namespace

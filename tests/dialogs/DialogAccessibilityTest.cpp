// The input dialogs as assistive technology reads them: the grids' buttons are radio buttons
// named by their numbers inside a group named after its box, the blank is "空格" and pressed,
// the advanced dialog's boxes are named by board and cell; and none of it changes a pixel.

#include "dialogs/AdvancedInputDlg.h"
#include "dialogs/SimpleInputDlg.h"

#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"

#include <QAccessible>
#include <QDialog>
#include <QGroupBox>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Queries Qt's accessibility interfaces of controls in an open dialog and compares role, name and
// state with what a screen reader should announce. For the grids, ReadGrid gathers nine buttons
// into a list that is compared whole with the list built by Ordered; the edit boxes are checked
// one at a time from a table. A last test takes the grouping apart in the live dialog and compares
// pictures from before and after. Each script ends with Cancel or Escape, which lets RunModal
// return.
QAccessibleInterface* AccessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string NameOf(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name).toStdString();
}

// Each grid button as read: its name, and whether it is reported pressed and checked.
struct ReadButton {
    std::string name;
    bool pressed;
    bool checked;
    // Lets whole grids be compared as vectors with a single EXPECT_EQ.
    bool operator==(const ReadButton&) const = default;
};

std::vector<ReadButton> ReadGrid(CDialog& dialog, const std::array<int, 9>& ids) {
    std::vector<ReadButton> read;
    for (const int id : ids) {
        QAccessibleInterface* iface = AccessibleOf(Item(dialog, id));
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(iface->role(), QAccessible::RadioButton) << "button " << id;
        const QAccessible::State state = iface->state();
        // Qt keeps these states as one-bit integer fields; comparing with 0 yields the bool that
        // brace initialisation accepts without narrowing.
        read.push_back({NameOf(iface), state.pressed != 0, state.checked != 0});
    }
    return read;
}

std::vector<ReadButton> Ordered(int blank) {
    std::vector<ReadButton> read;
    // Advances only on numbered cells, so the tiles stay in sequence around the blank: Ordered(7)
    // gives 1 to 7, the blank, then 8.
    int next = 1;
    for (int k = 0; k < 9; ++k) {
        if (k == blank) {
            read.push_back({"空格", true, true});
        } else {
            read.push_back({std::to_string(next++), false, false});
        }
    }
    return read;
}

struct GridCase {
    const char* label;
    const std::array<int, 9>* ids;
    const char* group;
};

// ctest names the case by its printed value: the label.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.label;
}

class GridAccessibleTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridAccessibleTest, RadioButtonsNamedByNumberBlankPressedInANamedGroup) {
    CSimpleInputDlg dialog;
    RunModal(dialog, [&](QDialog&) {
        EXPECT_EQ(ReadGrid(dialog, *GetParam().ids), Ordered(8));
        // The first button's accessible parent must be the group itself, so an unnamed panel
        // reported in between would fail the role or name check.
        QAccessibleInterface* group = AccessibleOf(Item(dialog, (*GetParam().ids)[0]))->parent();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(NameOf(group), GetParam().group);
        ClickItem(dialog, IDCANCEL);
    });
}

const GridCase kGridCases[] = {
    {"StartGrid", &kSimpleStartButtonIds, "初值"},
    {"GoalGrid", &kSimpleGoalButtonIds, "结果"},
};

// The label becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Grids, GridAccessibleTest, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(GridAccessible, BlankNameAndPressedStateFollowTheSlide) {
    CSimpleInputDlg dialog;
    RunModal(dialog, [&](QDialog&) {
        // The blank starts at index 8, and index 7 is its left neighbour. The click moves tile 8
        // right into index 8 and the blank to index 7.
        ClickItem(dialog, kSimpleStartButtonIds[7]);
        EXPECT_EQ(ReadGrid(dialog, kSimpleStartButtonIds), Ordered(7));
        ClickItem(dialog, IDCANCEL);
    });
}

struct EditCase {
    const char* label;
    int id;
    const char* name;
};

// ctest names the case by its printed value: the label.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.label;
}

class EditAccessibleTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditAccessibleTest, NamedByBoardAndCell) {
    CAdvancedInputDlg dialog;
    RunModal(dialog, [&](QDialog&) {
        QAccessibleInterface* iface = AccessibleOf(Item(dialog, GetParam().id));
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_EQ(NameOf(iface), GetParam().name);
        PressKey(Qt::Key_Escape);
    });
}

// Row and column count from 1: index 3 is row 3 / 3 + 1 = 2 and column 3 % 3 + 1 = 1.
const EditCase kEditCases[] = {
    {"StartFirstCell", kAdvancedStartEditIds[0], "初状态 第1行第1列"},
    {"StartRowOneColumnTwo", kAdvancedStartEditIds[1], "初状态 第1行第2列"},
    {"StartRowTwoColumnOne", kAdvancedStartEditIds[3], "初状态 第2行第1列"},
    {"GoalMiddleCell", kAdvancedGoalEditIds[4], "末状态 第2行第2列"},
    {"GoalLastCell", kAdvancedGoalEditIds[8], "末状态 第3行第3列"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, EditAccessibleTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Puts the group boxes and the controls of their groups back on the dialog itself, where
// they were drawn before they were grouped.
void Ungroup(QDialog& dialog) {
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes) {
        // The panel is deleted below, so a box must not sit directly on the dialog; the calling
        // test asserts this first.
        QWidget* panel = box->parentWidget();
        // The box is itself a direct child of the panel and moves out with the others. Deeper
        // descendants follow their own parents.
        for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Must be computed before setParent, while the position is still relative to the
            // panel; adding the panel's position turns it into dialog coordinates.
            const QPoint onDialog = control->pos() + panel->pos();
            control->setParent(&dialog);
            control->move(onDialog);
            // Changing a widget's parent hides it, so it has to be shown again.
            control->show();
        }
        // Deleting a widget deletes its children, hence only after the controls have been moved
        // out.
        delete panel;
    }
    // Done once everything is reparented, so that the frames lie behind the controls and do not
    // cover them.
    for (QGroupBox* box : boxes) box->lower();
}

enum class Which { Simple, Advanced };

const char* Label(Which which) {
    return which == Which::Simple ? "SimpleDialog" : "AdvancedDialog";
}

void PrintTo(Which which, std::ostream* os) {
    *os << Label(which);
}

class GroupNestingTest : public ::testing::TestWithParam<Which> {};

TEST_P(GroupNestingTest, ControlsInsideGroupBoxesDrawTheSameAsOnTheDialog) {
    CSimpleInputDlg simple;
    CAdvancedInputDlg advanced;
    // The two dialog classes do not convert to each other, so the cast gives both branches the
    // common base type. The result is a reference to one of the two objects, not a copy.
    CDialog& dialog = GetParam() == Which::Simple ? static_cast<CDialog&>(simple) : advanced;
    RunModal(dialog, [&](QDialog& qd) {
        for (QGroupBox* box : qd.findChildren<QGroupBox*>()) {
            ASSERT_NE(box->parentWidget(), &qd) << "the box was not grouped";
        }
        const QImage nested = qd.grab().toImage();
        // Remembered before regrouping, because reparenting drops the focus, and the focus mark is
        // part of the picture.
        QWidget* focus = qd.focusWidget();
        Ungroup(qd);
        // The Tab reason makes a line edit select its text again, as it was in the first picture.
        if (focus != nullptr) focus->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(qd.grab().toImage(), nested);
        PressKey(Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GroupNestingTest,
                         ::testing::Values(Which::Simple, Which::Advanced),
                         [](const auto& info) { return std::string(Label(info.param)); });

}  // namespace

// The framework's dialog support: tab order and focus, Enter/Esc/close box, the owner and the
// placement, automatic push-like radio buttons, CButton, posted messages during the modal
// loop. The dialogs are the framework tests' own templates.

#include "framework/base/DialogTemplate.h"
#include "framework/dlg/Button.h"
#include "framework/dlg/DataExchange.h"
#include "framework/dlg/Dialog.h"
#include "framework/wnd/AfxApp.h"
#include "tests/support/FrameworkTestResources.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingMainWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives real modal dialogs built from the test templates and checks focus, keys, ownership, radio
// groups and message delivery. RunModal opens a dialog, runs the given steps while the modal loop
// is active and hands back the dialog's result, so each step has to end by closing the dialog with
// a key or a click. Checks on controls sit inside those steps, because the window exists only
// while DoModal runs. TabCycle and RadioProbe record what happened, to be compared with an
// expected sequence.
std::vector<QWidget*> TabCycle(int presses) {
    std::vector<QWidget*> seen;
    for (int i = 0; i < presses; ++i) {
        // The focus is noted before the key is sent, so the first entry is the starting widget and
        // the last press moves the focus to a widget that is not in the list.
        seen.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return seen;
}

using TestMainWnd = RecordingMainWnd<WM_TEST_POSTED>;

TEST(Dialog, TabFollowsTemplateOrderThroughTabStopsOnly) {
    CDialog boxes(IDD_TEST_BOXES);
    RunModal(boxes, [&](QDialog&) {
        std::vector<QWidget*> expected;
        for (int k = 0; k < 3; ++k) {
            expected.push_back(boxes.GetDlgItemWidget(IDC_TEST_BOX_FIRST + k));
        }
        expected.push_back(boxes.GetDlgItemWidget(IDOK));
        expected.push_back(boxes.GetDlgItemWidget(IDC_TEST_BOX_FIRST));
        // Five presses pass three boxes, OK and the first box again, which leaves the focus on the
        // second box for the check of the selected text.
        EXPECT_EQ(TabCycle(5), expected);
        // A box reached by Tab has its whole text selected.
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->selectedText(), box->text());
        PressKey(Qt::Key_Escape);
    });

    CDialog grid(IDD_TEST_GRID);
    RunModal(grid, [&](QDialog&) {
        QWidget* ok = grid.GetDlgItemWidget(IDOK);
        QWidget* cancel = grid.GetDlgItemWidget(IDCANCEL);
        // Only OK and Cancel take part in the cycle; the radio buttons of the grid are not reached
        // by Tab.
        EXPECT_EQ(TabCycle(3), (std::vector<QWidget*>{ok, cancel, ok}));
        PressKey(Qt::Key_Escape);
    });
}

TEST(Dialog, EnterPressesTheFocusedPushButtonOrTheDefaultButton) {
    CDialog grid(IDD_TEST_GRID);
    EXPECT_EQ(RunModal(grid, [&](QDialog&) { PressKey(Qt::Key_Return); }), IDOK);
    EXPECT_EQ(RunModal(grid,
                       [&](QDialog&) {
                           // The focus starts on OK, so one Tab takes it to Cancel, and Return
                           // must then press Cancel instead of the default button.
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           PressKey(Qt::Key_Return);  // Cancel has the focus
                       }),
              IDCANCEL);
    // Without a default button, Enter in a box sends the OK command.
    CDialog boxes(IDD_TEST_BOXES);
    // Key_Enter is the keypad key, while the cases above use Key_Return, so both keys are covered.
    EXPECT_EQ(RunModal(boxes, [&](QDialog&) { PressKey(Qt::Key_Enter); }), IDOK);
}

TEST(Dialog, EscAndCloseBoxSendCancelEvenWithoutACancelButton) {
    for (UINT id : {IDD_TEST_GRID, IDD_TEST_BOXES, IDD_TEST_NOTE}) {
        CDialog dialog(id);
        EXPECT_EQ(RunModal(dialog, [&](QDialog&) { PressKey(Qt::Key_Escape); }), IDCANCEL);
        // The same CDialog object is run a second time, so DoModal must be able to build its
        // window afresh.
        EXPECT_EQ(RunModal(dialog, [&](QDialog& qd) { qd.close(); }), IDCANCEL);
    }
}

TEST(Dialog, MissingTemplateGivesMinusOne) {
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(Dialog, IsOwnedByTheMainWindowAndCentredOverIt) {
    TestMainWnd main;
    CDialog dialog(IDD_TEST_BOXES);
    RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.parentWidget(), main.GetWidget());
        const QPoint delta = qd.frameGeometry().center() - main.GetWidget()->frameGeometry().center();
        EXPECT_LE(delta.manhattanLength(), 4);  // rounding of odd sizes
        PressKey(Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.IsWindow());  // the window is gone after DoModal
}

TEST(Dialog, ParentGivenWinsOverTheMainWindow) {
    // A main window exists here as well, so the dialog has two possible owners and the one passed
    // to the constructor must win.
    TestMainWnd main;
    CWnd other;
    other.Attach(new QWidget, true);
    CDialog dialog(IDD_TEST_NOTE, &other);
    RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.parentWidget(), other.GetWidget());
        EXPECT_EQ(qd.windowTitle().toStdString(), kTestNoteCaption);
        ClickItem(dialog, IDOK);
    });
}

TEST(Dialog, PostedMessagesAreDeliveredWhileTheModalLoopRuns) {
    TestMainWnd main;
    CDialog dialog(IDD_TEST_NOTE);
    // The message is posted in one step and checked in the next, since the modal loop has to run
    // in between to deliver it.
    RunModalSteps(dialog, {[&](QDialog&) { AfxPostToMainWnd(WM_TEST_POSTED, 0, 4); },
                           [&](QDialog&) {
                               EXPECT_EQ(main.delivered, std::vector<LPARAM>{4});
                               PressKey(Qt::Key_Return);
                           }});
}

// A dialog on the grid template that records its clicks and the check states its handlers see.
class RadioProbe : public CDialog {
public:
    RadioProbe() : CDialog(IDD_TEST_GRID) {}

    static constexpr int kFirst = IDC_TEST_GRID_FIRST;
    static constexpr int kFifth = IDC_TEST_GRID_FIRST + 4;

    // The entries and the map are static, so the returned pointer stays valid. The map names
    // CDialog's map as its base, which keeps the inherited handlers within reach.
    static const MessageMap* GetThisMessageMap() {
        static constexpr MapEntry kEntries[] = {
            msgmap::Clicked<&RadioProbe::OnFirst>(kFirst),
            msgmap::Clicked<&RadioProbe::OnFifth>(kFifth),
        };
        static const MessageMap map{&CDialog::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Ties start[0] to start[8] to nine consecutive ids, so an index in the array is also the
    // offset from IDC_TEST_GRID_FIRST.
    void DoDataExchange(CDataExchange* pDX) override {
        for (int k = 0; k < 9; ++k) DDX_Control(pDX, IDC_TEST_GRID_FIRST + k, start[k]);
        DDX_Control(pDX, IDC_TEST_OTHER_GROUP, goal0);
    }

    void OnFirst() { Record("first"); }
    void OnFifth() { Record("fifth"); }
    // Adds one digit per grid button, in id order, as seen from inside the handler. With only the
    // fifth checked, the entry is "fifth:000010000".
    void Record(const std::string& who) {
        std::string checks;
        for (int k = 0; k < 9; ++k) checks += IsChecked(*this, IDC_TEST_GRID_FIRST + k) ? '1' : '0';
        trace.push_back(who + ":" + checks);
    }

    CButton start[9];
    CButton goal0;
    std::vector<std::string> trace;
};

TEST(Dialog, AutoRadioChecksTheClickedClearsItsGroupThenDeliversTheClick) {
    RadioProbe probe;
    RunModal(probe, [&](QDialog&) {
        // The ninth button starts out checked, so the first trace entry, "first:100000000", proves
        // that the click cleared it before the handler ran.
        probe.start[8].SetCheck(BST_CHECKED);
        probe.goal0.SetCheck(BST_CHECKED);
        ClickItem(probe, RadioProbe::kFirst);
        KeyClickItem(probe, RadioProbe::kFifth);
        ClickItem(probe, RadioProbe::kFifth);  // clicking the checked button keeps it checked
        // The other grid is another group: untouched.
        EXPECT_TRUE(IsChecked(probe, IDC_TEST_OTHER_GROUP));
        // A program's SetCheck works in both directions and touches no other button.
        probe.start[4].SetCheck(BST_UNCHECKED);
        // Unchecking the only checked button leaves the group with none, and the two calls that
        // follow leave two checked at once, a state that clicks alone would not give.
        EXPECT_FALSE(IsChecked(probe, IDC_TEST_GRID_FIRST + 4));
        probe.start[2].SetCheck(BST_CHECKED);
        probe.start[3].SetCheck(BST_CHECKED);
        EXPECT_TRUE(IsChecked(probe, IDC_TEST_GRID_FIRST + 2));
        EXPECT_TRUE(IsChecked(probe, IDC_TEST_GRID_FIRST + 3));
        probe.start[0].SetWindowText("九");
        EXPECT_EQ(TextOf(probe, RadioProbe::kFirst), "九");
        PressKey(Qt::Key_Escape);
    });
    // Three clicks give three entries: a click on a button already checked is still delivered,
    // while the SetCheck calls add nothing.
    EXPECT_EQ(probe.trace, (std::vector<std::string>{"first:100000000", "fifth:000010000",
                                                     "fifth:000010000"}));
}

TEST(Dialog, GetDlgItemFindsControlsById) {
    CDialog dialog(IDD_TEST_GRID);
    EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);  // no window yet
    RunModal(dialog, [&](QDialog&) {
        CWnd* ok = dialog.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetWidget(), dialog.GetDlgItemWidget(IDOK));
        // The nine grid buttons use offsets 0 to 8, so offset 9 is the first id past them and
        // finds no control even while the window is open.
        EXPECT_EQ(dialog.GetDlgItem(IDC_TEST_GRID_FIRST + 9), nullptr);
        EXPECT_EQ(TextOf(dialog, IDCANCEL), kTestCancelText);
        ClickItem(dialog, IDCANCEL);
    });
}

}  // namespace

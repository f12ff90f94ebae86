// The framework's dialog support: templates, tab order and focus, Enter/Esc/close box, the
// owner and the placement, automatic push-like radio buttons, CButton, posted messages during
// the modal loop.

#include "framework/wnd/AfxApp.h"
#include "framework/dlg/Button.h"
#include "framework/dlg/DataExchange.h"
#include "framework/dlg/Dialog.h"
#include "framework/base/DialogTemplate.h"
#include "framework/base/ResourceSet.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "tests/dialogs/ModalDriver.h"
#include "tests/support/TestMainWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Covers the dialog layer from its data up to its behaviour. The first test reads the loaded
// templates directly; the later ones run dialogs built from the same ids, whose tab order, Enter
// handling and radio groups follow from that data. RadioProbe adds a message map and bound
// controls, so that the state seen inside click handlers can be recorded. Scripts run inside the
// modal loop and must end the dialog themselves, or RunModal does not return.
TEST(DialogTemplates, HoldTheThreeTemplatesInTemplateOrder) {
    const DialogTemplate* about = LoadDialogTemplate(IDD_ABOUTBOX);
    const DialogTemplate* simple = LoadDialogTemplate(IDD_SIMPLE_INPUT);
    const DialogTemplate* advanced = LoadDialogTemplate(IDD_ADVANCED_INPUT);
    // Stops the test here if a template is missing, since all three pointers are dereferenced
    // below.
    ASSERT_TRUE(about && simple && advanced);
    EXPECT_EQ(LoadDialogTemplate(131), nullptr);

    EXPECT_EQ(about->caption, "关于");
    EXPECT_EQ(about->fontName, "宋体");
    EXPECT_EQ(about->pointSize, 9);
    EXPECT_EQ(std::pair(about->cx, about->cy), std::pair(235, 65));
    ASSERT_EQ(about->controls.size(), 6u);
    EXPECT_EQ(about->controls[1].text, "8数码问题 A*算法求解");
    EXPECT_EQ(about->controls[3].id, IDOK);
    // The low bits of a button style hold one type number, not separate flags, so they are masked
    // out and compared as a whole.
    EXPECT_EQ(about->controls[3].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);

    EXPECT_EQ(simple->caption, "运算初值与结果");
    EXPECT_EQ(std::pair(simple->cx, simple->cy), std::pair(187, 94));
    EXPECT_EQ(simple->fontName, "System");
    EXPECT_EQ(simple->pointSize, 10);
    // The size is asserted first because the checks below index up to control 21.
    ASSERT_EQ(simple->controls.size(), 22u);
    std::vector<int> ids;
    for (const auto& c : simple->controls) ids.push_back(c.id);
    // The ids skip 1003, and the two controls with -1 cannot be told apart by id. Position 4 is
    // 1000 and position 13 is 1010, the first button of each grid.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, -1, -1, 1000, 1001, 1002, 1004, 1005, 1006, 1007,
                                     1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
                                     1018}));
    EXPECT_EQ(simple->controls[8].x, 41);  // 1005 at (41, 30)
    EXPECT_EQ(simple->controls[8].y, 30);
    EXPECT_EQ(simple->controls[21].x, 143);  // 1018 at (143, 43)
    EXPECT_EQ(simple->controls[21].y, 43);
    // WS_GROUP starts a group that runs until the next control with that style. The marks on 1000
    // and 1010 thus make each grid its own radio group.
    EXPECT_TRUE(simple->controls[4].style & WS_GROUP);
    EXPECT_TRUE(simple->controls[13].style & WS_GROUP);
    EXPECT_FALSE(simple->controls[5].style & (WS_GROUP | WS_TABSTOP));

    EXPECT_EQ(advanced->caption, "高级输入对话框");
    ASSERT_EQ(advanced->controls.size(), 21u);
    ids.clear();
    for (const auto& c : advanced->controls) ids.push_back(c.id);
    // Ids are unique only within a template: 1009 and 1018 are goal boxes here but grid buttons in
    // the simple dialog. The goal ids run downwards, so position, not number, gives the reading
    // order.
    EXPECT_EQ(ids, (std::vector<int>{1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1025,
                                     1024, 1023, 1022, 1021, 1020, 1019, 1018, 1009, 1, -1, -1}));
    EXPECT_EQ(advanced->controls[9].y, 19);   // the goal boxes' first rows sit one unit higher
    // Position 12 is 1022, the first goal box of the second row, at 32; its start counterpart
    // 1029, at position 3, lies at 33.
    EXPECT_EQ(advanced->controls[12].y, 32);
    EXPECT_EQ(advanced->controls[15].y, 46);
    EXPECT_EQ(advanced->controls[3].y, 33);
    // BS_PUSHBUTTON is zero, so only an equality test on the masked type can detect it. The Enter
    // test below depends on this OK not being a default button.
    EXPECT_EQ(advanced->controls[18].style & BS_TYPEMASK, BS_PUSHBUTTON);
}

std::vector<QWidget*> TabCycle(int presses) {
    std::vector<QWidget*> seen;
    for (int i = 0; i < presses; ++i) {
        // The focus is noted before the key is sent, so the first entry is the control focused on
        // opening, and the focus ends one step beyond the last entry. Some control must have the
        // focus, because the key goes to it.
        seen.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return seen;
}

TEST(Dialog, TabFollowsTemplateOrderThroughTabStopsOnly) {
    CDialog advanced(IDD_ADVANCED_INPUT);
    RunModal(advanced, [&](QDialog&) {
        std::vector<QWidget*> expected;
        for (int id : kAdvancedStartEditIds) expected.push_back(advanced.GetDlgItemWidget(id));
        for (int id : kAdvancedGoalEditIds) expected.push_back(advanced.GetDlgItemWidget(id));
        expected.push_back(advanced.GetDlgItemWidget(IDOK));
        expected.push_back(advanced.GetDlgItemWidget(kAdvancedStartEditIds[0]));
        // Eighteen boxes and OK make 19 stops, so the twentieth entry is the first box again. The
        // twentieth Tab then moves on to the second start box, which is the one examined next.
        EXPECT_EQ(TabCycle(20), expected);
        // A box reached by Tab has its whole text selected.
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->selectedText(), box->text());
        PressKey(Qt::Key_Escape);
    });

    CDialog simple(IDD_SIMPLE_INPUT);
    RunModal(simple, [&](QDialog&) {
        QWidget* ok = simple.GetDlgItemWidget(IDOK);
        QWidget* cancel = simple.GetDlgItemWidget(IDCANCEL);
        // The third entry is OK again: Tab passes over the grid buttons altogether.
        EXPECT_EQ(TabCycle(3), (std::vector<QWidget*>{ok, cancel, ok}));
        PressKey(Qt::Key_Escape);
    });
}

TEST(Dialog, EnterPressesTheFocusedPushButtonOrTheDefaultButton) {
    CDialog simple(IDD_SIMPLE_INPUT);
    // The same object is run twice, so a dialog must be able to open again after it has closed.
    EXPECT_EQ(RunModal(simple, [&](QDialog&) { PressKey(Qt::Key_Return); }), IDOK);
    EXPECT_EQ(RunModal(simple,
                       [&](QDialog&) {
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                           PressKey(Qt::Key_Return);  // Cancel has the focus
                       }),
              IDCANCEL);
    // In template 132 there is no default button: Enter in a box sends the OK command.
    CDialog advanced(IDD_ADVANCED_INPUT);
    EXPECT_EQ(RunModal(advanced, [&](QDialog&) { PressKey(Qt::Key_Enter); }), IDOK);
}

TEST(Dialog, EscAndCloseBoxSendCancelEvenWithoutACancelButton) {
    // The advanced template has no control with IDCANCEL, so the cancel command cannot depend on
    // finding such a button.
    for (UINT id : {IDD_SIMPLE_INPUT, IDD_ADVANCED_INPUT, IDD_ABOUTBOX}) {
        CDialog dialog(id);
        EXPECT_EQ(RunModal(dialog, [&](QDialog&) { PressKey(Qt::Key_Escape); }), IDCANCEL);
        EXPECT_EQ(RunModal(dialog, [&](QDialog& qd) { qd.close(); }), IDCANCEL);
    }
}

TEST(Dialog, MissingTemplateGivesMinusOne) {
    CDialog dialog(999);
    // Called directly rather than through RunModal, since no window opens and a script would have
    // nothing to act on.
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(Dialog, IsOwnedByTheMainWindowAndCentredOverIt) {
    TestMainWnd main;
    CDialog dialog(IDD_ADVANCED_INPUT);
    RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.parentWidget(), main.GetWidget());
        // Both centres come from the frame geometry, so title bars and borders count on both
        // sides.
        const QPoint delta = qd.frameGeometry().center() - main.GetWidget()->frameGeometry().center();
        EXPECT_LE(delta.manhattanLength(), 4);  // rounding of odd sizes
        PressKey(Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.IsWindow());  // the window is gone after DoModal
}

TEST(Dialog, ParentGivenWinsOverTheMainWindow) {
    // The main window exists as well, so the test shows a choice between two possible owners and
    // not just a fallback.
    TestMainWnd main;
    CWnd other;
    other.Attach(new QWidget, true);
    CDialog dialog(IDD_ABOUTBOX, &other);
    RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.parentWidget(), other.GetWidget());
        EXPECT_EQ(qd.windowTitle().toStdString(), "关于");
        ClickItem(dialog, IDOK);
    });
}

TEST(Dialog, PostedMessagesAreDeliveredWhileTheModalLoopRuns) {
    TestMainWnd main;
    CDialog dialog(IDD_ABOUTBOX);
    // The first step only posts. The message is delivered when control returns to the modal loop,
    // so its arrival can be checked no earlier than the second step.
    RunModalSteps(dialog, {[&](QDialog&) { AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, 4); },
                           [&](QDialog&) {
                               EXPECT_EQ(main.delivered, std::vector<LPARAM>{4});
                               PressKey(Qt::Key_Return);
                           }});
}

// A dialog on template 130 that records its clicks and the check states its handlers see.
class RadioProbe : public CDialog {
public:
    RadioProbe() : CDialog(IDD_SIMPLE_INPUT) {}

    static const MessageMap* GetThisMessageMap() {
        // Only these two ids are recorded; clicks on other buttons leave no trace. The map also
        // names CDialog's map, where messages without an entry here are looked up next.
        static constexpr MapEntry kEntries[] = {
            msgmap::Clicked<&RadioProbe::OnFirst>(1000),
            msgmap::Clicked<&RadioProbe::OnFifth>(1005),
        };
        static const MessageMap map{&CDialog::GetThisMessageMap, kEntries};
        return &map;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void DoDataExchange(CDataExchange* pDX) override {
        // Binds each member to its control by cell, not by id: start[4] is 1005, because 1003 is
        // not in the template.
        for (int k = 0; k < 9; ++k) DDX_Control(pDX, kSimpleStartButtonIds[k], start[k]);
        DDX_Control(pDX, 1010, goal0);
    }

    void OnFirst() { Record("1000"); }
    void OnFifth() { Record("1005"); }
    void Record(const std::string& who) {
        std::string checks;
        // One digit for each cell, read at the moment the handler runs. A trace therefore shows
        // whether the checks had changed before the click was delivered.
        for (CButton& b : start) checks += b.GetCheck() == BST_CHECKED ? '1' : '0';
        trace.push_back(who + ":" + checks);
    }

    CButton start[9];
    CButton goal0;
    std::vector<std::string> trace;
};

TEST(Dialog, AutoRadioChecksTheClickedClearsItsGroupThenDeliversTheClick) {
    RadioProbe probe;
    RunModal(probe, [&](QDialog&) {
        // Checks the last start cell and a goal cell beforehand, so that the first click has
        // something to clear in its own group and something to spare in the other.
        probe.start[8].SetCheck(BST_CHECKED);
        probe.goal0.SetCheck(BST_CHECKED);
        ClickItem(probe, 1000);
        // Pressed from the keyboard, yet it must act like a mouse click: cell 0 is cleared, cell 4
        // is checked, and the trace reads 000010000.
        KeyClickItem(probe, 1005);
        ClickItem(probe, 1005);  // clicking the checked button keeps it checked
        // The other grid is another group: untouched.
        EXPECT_EQ(probe.goal0.GetCheck(), BST_CHECKED);
        // A program's SetCheck works in both directions and touches no other button.
        probe.start[4].SetCheck(BST_UNCHECKED);
        EXPECT_EQ(probe.start[4].GetCheck(), BST_UNCHECKED);
        probe.start[2].SetCheck(BST_CHECKED);
        // Cells 2 and 3 are now checked together, which clicks would not allow: only a click
        // enforces one checked button in a group.
        probe.start[3].SetCheck(BST_CHECKED);
        EXPECT_EQ(probe.start[2].GetCheck(), BST_CHECKED);
        EXPECT_EQ(probe.start[3].GetCheck(), BST_CHECKED);
        probe.start[0].SetWindowText("九");
        EXPECT_EQ(probe.start[0].GetWindowText(), "九");
        EXPECT_EQ(TextOf(probe, 1000), "九");
        PressKey(Qt::Key_Escape);
    });
    // Three clicks give three entries. The repeated click on 1005 is still delivered, while the
    // SetCheck calls add nothing.
    EXPECT_EQ(probe.trace, (std::vector<std::string>{"1000:100000000", "1005:000010000",
                                                     "1005:000010000"}));
}

TEST(Dialog, GetDlgItemFindsControlsById) {
    CDialog dialog(IDD_SIMPLE_INPUT);
    EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);  // no window yet
    RunModal(dialog, [&](QDialog&) {
        CWnd* ok = dialog.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        // The returned CWnd wraps the very widget that GetDlgItemWidget finds, not a second one.
        EXPECT_EQ(ok->GetWidget(), dialog.GetDlgItemWidget(IDOK));
        EXPECT_EQ(dialog.GetDlgItem(1003), nullptr);
        EXPECT_EQ(dialog.GetDlgItemText(IDCANCEL), "Cancel");
        ClickItem(dialog, IDCANCEL);
    });
}

}  // namespace

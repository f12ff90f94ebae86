// The advanced input dialog driven as a user would: typing into the boxes and pressing "确定".

#include "dialogs/AdvancedInputDlg.h"

#include "framework/wnd/MainWnd.h"
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/Capture.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestMainWnd.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays a user's session in the dialog and checks what comes out of it. Each test builds a dialog
// and passes RunModal or RunModalSteps a script that types, clicks and inspects while the dialog
// is open; the script must also end the dialog, after which the test checks the returned code, the
// stored cells and the captured posts. Boards are written as text in reading order, which the
// helpers split into box entries or compare with the boxes. Two tables drive the same steps over
// many entries, one for the board checks behind OK and one for text that is not an integer.
const Board kOrdered = B("1 2 3/4 5 6/7 8 0");
constexpr LPARAM kNoBlank = static_cast<LPARAM>(SearchOutcome::NoBlank);
constexpr LPARAM kMismatch = static_cast<LPARAM>(SearchOutcome::Mismatch);

// "1 2 3/4 5 6/7 8 0" -> the nine box texts, row-major.
std::vector<std::string> Texts(const char* board) {
    // Turning each slash into a space lets stream extraction split the board on blanks alone. The
    // pieces stay strings, so "+1" or "-0" reaches a box exactly as written. Callers index nine
    // entries, so a board must hold nine values, and an empty box cannot be expressed this way.
    std::string s(board);
    for (char& c : s)
        if (c == '/') c = ' ';
    std::istringstream in(s);
    std::vector<std::string> texts;
    for (std::string t; in >> t;) texts.push_back(t);
    return texts;
}

void TypeBoard(CDialog& dialog, const std::array<int, 9>& ids, const char* board) {
    const auto texts = Texts(board);
    for (int i = 0; i < 9; ++i) {
        // A box already showing the wanted text is left alone. On a fresh dialog, "1 2 3/4 5 6/7 9
        // 0" therefore types into ids[7] only.
        if (TextOf(dialog, ids[i]) != texts[i]) TypeInto(dialog, ids[i], texts[i]);
    }
}

void ExpectBoxes(CDialog& dialog, const std::array<int, 9>& ids, const char* board) {
    const auto texts = Texts(board);
    // The comparison is on text, not on numbers: a box holding "+1" does not match "1".
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TextOf(dialog, ids[i]), texts[i]) << "box " << ids[i];
}

Board StartOf(const CAdvancedInputDlg& d) {
    // Reads the cells through the dialog's getters rather than its boxes, so it can be called
    // after RunModal has returned.
    Board b{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b.at(r, c) = d.GetStartCell(r, c);
    return b;
}

Board GoalOf(const CAdvancedInputDlg& d) {
    Board b{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b.at(r, c) = d.GetGoalCell(r, c);
    return b;
}

TEST(AdvancedInputDlg, OpensWithBothGroupsOrderedAndOkAcceptsThem) {
    TestMainWnd main;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    // The script runs inside the modal loop and captures by reference; result is known only once
    // the loop has ended, so the checks on it follow the call.
    const int result = RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.windowTitle().toStdString(), "高级输入对话框");
        EXPECT_EQ(TextOf(dialog, IDOK), "确定");
        ExpectBoxes(dialog, kAdvancedStartEditIds, "1 2 3/4 5 6/7 8 0");
        ExpectBoxes(dialog, kAdvancedGoalEditIds, "1 2 3/4 5 6/7 8 0");
        // The first tab stop, start box 1026, has the focus with its text selected.
        auto* first = qobject_cast<QLineEdit*>(dialog.GetDlgItemWidget(kAdvancedStartEditIds[0]));
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(first->selectedText().toStdString(), "1");
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(StartOf(dialog), kOrdered);
    EXPECT_EQ(GoalOf(dialog), kOrdered);
    EXPECT_TRUE(posts.Posts().empty());
}

struct CheckRow {
    const char* name;
    // The goal comes before the start here and in each row below. Both are plain strings, so
    // swapping them would compile and silently test another case.
    const char* goal;
    const char* start;
    std::optional<LPARAM> posted;  // the one code posted, or nothing and IDOK
};

// The rows fix the order and direction of the checks. The start is searched for a blank first:
// with 9 and 10 in place of 8 and 0 it also mismatches the goal, yet NoBlank is posted. Then each
// start value must occur somewhere in the goal, without counting repeats: eight 1s and a 0 pass
// against a goal with a single 1. The goal's own extras are not looked at, so its 9 passes when
// the start has 7 twice.
const CheckRow kCheckRows[] = {
    {"DefaultsAccepted", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", std::nullopt},
    {"StartWithoutBlankIsNoBlank", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 9", kNoBlank},
    {"GoalMissingAStartValueIsMismatch", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 8 0", kMismatch},
    {"NoBlankTakesPrecedenceOverMismatch", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 9 10", kNoBlank},
    {"AllStartBlanksAccepted", "1 2 3/4 5 6/7 8 0", "0 0 0/0 0 0/0 0 0", std::nullopt},
    {"AllStartBlanksGoalWithoutBlankIsMismatch", "1 1 1/1 1 1/1 1 1", "0 0 0/0 0 0/0 0 0",
     kMismatch},
    {"RepeatedStartValuesAccepted", "4 1 3/2 5 6/7 8 0", "1 1 1/1 1 1/1 1 0", std::nullopt},
    {"GoalExtraValueNotExamined", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 7 0", std::nullopt},
    {"NegativeAndLargeValuesAccepted", "-5 2147483647 -2147483648/4 5 6/7 8 0",
     "-2147483648 -5 2147483647/4 5 6/7 8 0", std::nullopt},
    {"SignsAccepted", "+1 2 3/4 5 6/7 8 -0", "1 2 3/4 5 6/7 8 +0", std::nullopt},
    {"BlankMissingFromGoalIsMismatch", "1 2 3/4 5 6/7 8 9", "1 2 3/4 5 6/7 8 0", kMismatch},
};

class AdvancedCheckTable : public ::testing::TestWithParam<CheckRow> {};

TEST_P(AdvancedCheckTable, OkPostsTheExpectedCodeOrAccepts) {
    const CheckRow& row = GetParam();
    TestMainWnd main;
    MessageBoxCapture boxes;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog& qd) {
        TypeBoard(dialog, kAdvancedGoalEditIds, row.goal);
        TypeBoard(dialog, kAdvancedStartEditIds, row.start);
        ClickItem(dialog, IDOK);
        // In an accepted row the click has already ended the dialog, so there is nothing left to
        // inspect or to cancel.
        if (!row.posted) return;
        // Rejected: the dialog stays open with the user's entries.
        EXPECT_TRUE(qd.isVisible());
        ExpectBoxes(dialog, kAdvancedGoalEditIds, row.goal);
        ExpectBoxes(dialog, kAdvancedStartEditIds, row.start);
        // A rejected OK leaves the modal loop running; Escape ends it, which is why these rows
        // expect IDCANCEL below.
        PressKey(Qt::Key_Escape);
    });
    // A board that fails these checks is reported by the posted code alone, without a message box.
    EXPECT_TRUE(boxes.Calls().empty());
    if (row.posted) {
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME), std::vector<LPARAM>{*row.posted});
        // ASSERT rather than EXPECT, because the next lines index the first post and must not run
        // on an empty list.
        ASSERT_EQ(posts.Posts().size(), 1u);
        EXPECT_EQ(posts.Posts()[0].target, &main);
        EXPECT_EQ(posts.Posts()[0].wParam, 0u);
    } else {
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(posts.Posts().empty());
        Board goal{};
        Board start{};
        const auto g = Texts(row.goal);
        const auto s = Texts(row.start);
        for (int i = 0; i < 9; ++i) {
            // The stored cells are compared by value: std::stoi turns "+1" into 1 and "-0" into 0,
            // and the two extreme table values still fit a 32-bit int. The flat index i works
            // because cells are in row-major order.
            goal.cells[i] = std::stoi(g[i]);
            start.cells[i] = std::stoi(s[i]);
        }
        EXPECT_EQ(GoalOf(dialog), goal);
        EXPECT_EQ(StartOf(dialog), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, AdvancedCheckTable, ::testing::ValuesIn(kCheckRows),
                         NameOfCase());

// The integer rule inside the dialog: one message, focus and selection on the first bad box
// in exchange order (goal boxes before start boxes), nothing posted, the dialog stays open.
struct BadBoxRow {
    const char* name;
    // Pairs of box id and text, typed in the order listed. The ordering rows list the later box
    // first, so that the order of typing cannot explain which box is reported.
    std::vector<std::pair<int, std::string>> edits;
    int focused;
};

// Start ids rise from 1026 to 1034 in reading order, but goal ids fall from 1025 to 1018 and end
// with 1009. That is why 1024 is expected before 1018, and why a smaller id does not mean an
// earlier box. The two range rows lie just one step outside the 32-bit limits.
const BadBoxRow kBadBoxRows[] = {
    {"EmptyGoalBox", {{1025, ""}}, 1025},
    {"Letters", {{1030, "abc"}}, 1030},
    {"TrailingJunk", {{1034, "5abc"}}, 1034},
    {"Decimal", {{1009, "1.5"}}, 1009},
    {"Hexadecimal", {{1026, "0x10"}}, 1026},
    {"AboveInt32", {{1020, "2147483648"}}, 1020},
    {"BelowInt32", {{1031, "-2147483649"}}, 1031},
    {"SignOnly", {{1022, "-"}}, 1022},
    {"InnerBlank", {{1027, "1 2"}}, 1027},
    {"GoalBoxReportedBeforeStartBox", {{1026, "x"}, {1009, "y"}}, 1009},
    {"FirstStartBoxInReadingOrder", {{1033, "q"}, {1027, ""}}, 1027},
    {"FirstGoalBoxInReadingOrder", {{1018, "q"}, {1024, "w"}}, 1024},
};

class AdvancedBadBoxTable : public ::testing::TestWithParam<BadBoxRow> {};

TEST_P(AdvancedBadBoxTable, ReportsOnceFocusesAndSelectsTheFirstBadBox) {
    const BadBoxRow& row = GetParam();
    TestMainWnd main;
    MessageBoxCapture boxes;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog& qd) {
        for (const auto& [id, text] : row.edits) TypeInto(dialog, id, text);
        ClickItem(dialog, IDOK);
        EXPECT_TRUE(qd.isVisible());
        auto* box = qobject_cast<QLineEdit*>(dialog.GetDlgItemWidget(row.focused));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // An empty box has an empty selection too, so in the rows that expect an empty box the
        // focus check above is the one that tells.
        EXPECT_EQ(box->selectedText(), box->text());
        // The rejected text must stay as typed, neither cleared nor rewritten.
        for (const auto& [id, text] : row.edits) EXPECT_EQ(TextOf(dialog, id), text);
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Rows with two bad boxes also expect a single message: the exchange stops at the first
    // failure.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "请键入一个整数。");
    EXPECT_EQ(boxes.Calls()[0].caption, AfxGetAppTitle());
    EXPECT_TRUE(posts.Posts().empty());
}

INSTANTIATE_TEST_SUITE_P(BadBoxes, AdvancedBadBoxTable, ::testing::ValuesIn(kBadBoxRows),
                         NameOfCase());

TEST(AdvancedInputDlg, EachPressPostsExactlyOneCodeAndTheMainWindowGetsItWhileOpen) {
    TestMainWnd main;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    const int result = RunModalSteps(
        dialog,
        {[&](QDialog& qd) {
             // The start becomes 1 to 9 without a 0. Pressing OK twice on it must give two codes,
             // so equal codes may not be merged.
             TypeInto(dialog, kAdvancedStartEditIds[8], "9");  // no blank
             ClickItem(dialog, IDOK);
             ClickItem(dialog, IDOK);
             TypeInto(dialog, kAdvancedStartEditIds[8], "0");
             TypeInto(dialog, kAdvancedGoalEditIds[7], "9");  // the start's 8 is missing
             ClickItem(dialog, IDOK);
             EXPECT_TRUE(qd.isVisible());
             EXPECT_TRUE(main.delivered.empty());  // posted, not sent
         },
         [&](QDialog& qd) {
             // The dialog's own modal loop has delivered the codes in between.
             EXPECT_EQ(main.delivered, (std::vector<LPARAM>{kNoBlank, kNoBlank, kMismatch}));
             EXPECT_TRUE(qd.isVisible());
             // Restoring the 8 removes the last objection, and this fourth press closes the dialog
             // without adding a code.
             TypeInto(dialog, kAdvancedGoalEditIds[7], "8");
             ClickItem(dialog, IDOK);
         }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME), (std::vector<LPARAM>{kNoBlank, kNoBlank, kMismatch}));
    EXPECT_EQ(main.delivered, (std::vector<LPARAM>{kNoBlank, kNoBlank, kMismatch}));
    EXPECT_EQ(StartOf(dialog), kOrdered);
}

TEST(AdvancedInputDlg, CorrectedEntryIsAcceptedAfterARejection) {
    TestMainWnd main;
    MessageBoxCapture boxes;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog&) {
        TypeInto(dialog, kAdvancedStartEditIds[4], "abc");
        ClickItem(dialog, IDOK);
        // Blanks around a number are accepted, unlike the inner blank of "1 2" in the table above.
        TypeInto(dialog, kAdvancedStartEditIds[4], " 5 ");
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_TRUE(posts.Posts().empty());
    EXPECT_EQ(StartOf(dialog), kOrdered);
}

TEST(AdvancedInputDlg, EscAndCloseBoxReturnCancelAndPostNothing) {
    TestMainWnd main;
    PostCapture posts;
    // Each pass opens a fresh dialog, while the capture spans both, so the final check covers both
    // ways of leaving.
    for (bool closeBox : {false, true}) {
        CAdvancedInputDlg dialog;
        const int result = RunModal(dialog, [&](QDialog& qd) {
            // This start has no blank. If leaving ran the OK check, a NoBlank post would give it
            // away.
            TypeInto(dialog, kAdvancedStartEditIds[8], "9");
            if (closeBox) {
                qd.close();
            } else {
                PressKey(Qt::Key_Escape);
            }
        });
        EXPECT_EQ(result, IDCANCEL) << closeBox;
    }
    EXPECT_TRUE(posts.Posts().empty());
}

TEST(AdvancedInputDlg, EnterInABoxSendsOk) {
    TestMainWnd main;
    PostCapture posts;
    CAdvancedInputDlg dialog;
    int firstResult = 0;
    const int result = RunModal(dialog, [&](QDialog& qd) {
        TypeInto(dialog, kAdvancedStartEditIds[8], "9");
        PressKey(Qt::Key_Return);  // OnOK runs: NoBlank, stays open
        // Recorded here because the dialog is still open only inside the script; 0 means the first
        // Enter did not close it.
        firstResult = qd.isVisible() ? 0 : 1;
        TypeInto(dialog, kAdvancedStartEditIds[8], "0");
        // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so the test
        // covers both keys.
        PressKey(Qt::Key_Enter);
    });
    EXPECT_EQ(firstResult, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(posts.Codes(WM_SEARCH_OUTCOME), std::vector<LPARAM>{kNoBlank});
}

}  // namespace

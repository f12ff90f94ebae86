// The three dialog templates pinned control by control: one table holds every control of
// templates 100, 130 and 132 as a user sees it (kind, id, text, position, size, styles with
// the tab stop and group flags), and each template's data must match its rows in order.

#include "framework/base/DialogTemplate.h"
#include "framework/base/ResourceSet.h"
#include "res/ResourceIds.h"

#include "tests/res/TemplateCases.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected control. The dialog number picks the template, and the rows of one dialog must
// stand in its template's order, since they are compared position by position. An id is unique
// only within a dialog at best: 1009 and 1018 occur in both 130 and 132, and -1 repeats within
// each.
struct PinnedControl {
    UINT dialog;
    ControlKind kind;
    int id;
    const char* text;
    int x, y, cx, cy;
    UINT style;
};

constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kStatic = ControlKind::Static;
// The style every grid button shares. The group flag is left out because just the first button of
// each grid adds it (1000 and 1010): a radio group runs from one WS_GROUP control to the next, so
// the two grids keep separate selections.
constexpr UINT kGrid = BS_AUTORADIOBUTTON | BS_PUSHLIKE;
constexpr UINT kBox = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;

// Ids do not follow position everywhere, so a row's place cannot be worked out from its id: 130
// skips 1003, and the right-hand boxes of 132 count down from 1025 to 1018 and end with 1009.
const PinnedControl kPinned[] = {
    {100, kStatic, -1, "#128", 11, 17, 20, 20, SS_ICON},
    {100, kStatic, -1, "8数码问题 A*算法求解", 40, 10, 119, 8, SS_NOPREFIX | WS_GROUP},
    {100, kStatic, -1, "8数码问题 A*算法 1.0 版", 39, 20, 119, 8, WS_GROUP},
    {100, kButton, 1, "确定", 178, 19, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {100, kStatic, -1, "本程序可以自由使用、复制和修改。", 37, 29, 140, 8, WS_GROUP},
    {100, kStatic, -1, "以最佳优先搜索求解 8 数码问题，\n仅供学习和演示之用。", 37, 38, 140, 16,
     WS_GROUP},

    {130, kButton, 1, "OK", 31, 71, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {130, kButton, 2, "Cancel", 99, 71, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {130, kButton, -1, "初值", 14, 7, 79, 60, BS_GROUPBOX},
    {130, kButton, -1, "结果", 95, 7, 79, 60, BS_GROUPBOX},
    {130, kButton, 1000, "", 22, 17, 19, 13, kGrid | WS_GROUP},
    {130, kButton, 1001, "", 41, 17, 19, 13, kGrid},
    {130, kButton, 1002, "", 60, 17, 19, 13, kGrid},
    {130, kButton, 1004, "", 22, 30, 19, 13, kGrid},
    {130, kButton, 1005, "", 41, 30, 19, 13, kGrid},
    {130, kButton, 1006, "", 60, 30, 19, 13, kGrid},
    {130, kButton, 1007, "", 22, 43, 19, 13, kGrid},
    {130, kButton, 1008, "", 41, 43, 19, 13, kGrid},
    {130, kButton, 1009, "", 60, 43, 19, 13, kGrid},
    {130, kButton, 1010, "1", 105, 17, 19, 13, kGrid | WS_GROUP},
    {130, kButton, 1011, "2", 124, 17, 19, 13, kGrid},
    {130, kButton, 1012, "3", 143, 17, 19, 13, kGrid},
    {130, kButton, 1013, "4", 105, 30, 19, 13, kGrid},
    {130, kButton, 1014, "5", 124, 30, 19, 13, kGrid},
    {130, kButton, 1015, "6", 143, 30, 19, 13, kGrid},
    {130, kButton, 1016, "7", 105, 43, 19, 13, kGrid},
    {130, kButton, 1017, "8", 124, 43, 19, 13, kGrid},
    {130, kButton, 1018, "", 143, 43, 19, 13, kGrid},

    {132, kEdit, 1026, "", 20, 20, 21, 12, kBox},
    {132, kEdit, 1027, "", 42, 20, 21, 12, kBox},
    {132, kEdit, 1028, "", 64, 20, 21, 12, kBox},
    {132, kEdit, 1029, "", 20, 33, 21, 12, kBox},
    {132, kEdit, 1030, "", 42, 33, 21, 12, kBox},
    {132, kEdit, 1031, "", 64, 33, 21, 12, kBox},
    {132, kEdit, 1032, "", 20, 46, 21, 12, kBox},
    {132, kEdit, 1033, "", 42, 46, 21, 12, kBox},
    {132, kEdit, 1034, "", 64, 46, 21, 12, kBox},
    {132, kEdit, 1025, "", 97, 19, 21, 12, kBox},
    {132, kEdit, 1024, "", 119, 19, 21, 12, kBox},
    {132, kEdit, 1023, "", 141, 19, 21, 12, kBox},
    {132, kEdit, 1022, "", 97, 32, 21, 12, kBox},
    {132, kEdit, 1021, "", 119, 32, 21, 12, kBox},
    {132, kEdit, 1020, "", 141, 32, 21, 12, kBox},
    {132, kEdit, 1019, "", 97, 46, 21, 12, kBox},
    {132, kEdit, 1018, "", 119, 46, 21, 12, kBox},
    {132, kEdit, 1009, "", 141, 46, 21, 12, kBox},
    {132, kButton, 1, "确定", 64, 66, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {132, kButton, -1, "初状态", 14, 7, 77, 56, BS_GROUPBOX},
    {132, kButton, -1, "末状态", 91, 7, 77, 56, BS_GROUPBOX},
};

// One control as a readable line, so a mismatch names the field that moved.
std::string Describe(ControlKind kind, int id, std::string_view text, int x, int y, int cx,
                     int cy, UINT style) {
    // Indexed by the enumerator's value, so the words must stand in the order of ControlKind, and
    // a new kind needs its word here.
    const char* kinds[] = {"button", "edit", "static"};
    // The whole style goes in as one number, so a difference in any bit fails the comparison, even
    // a bit that gets no word below. The Cancel row of 130 starts: button id 2 "Cancel" at 99,71
    // size 50x14.
    std::string line = std::string(kinds[static_cast<int>(kind)]) + " id " + std::to_string(id) +
                       " \"" + std::string(text) + "\" at " + std::to_string(x) + "," +
                       std::to_string(y) + " size " + std::to_string(cx) + "x" +
                       std::to_string(cy) + " style " + std::to_string(style);
    if (style & WS_TABSTOP) line += " tabstop";
    if (style & WS_GROUP) line += " group";
    return line;
}

// The rows of one dialog in table order; a number without rows gives an empty list.
std::vector<std::string> PinnedLines(UINT dialog) {
    std::vector<std::string> lines;
    for (const PinnedControl& p : kPinned) {
        if (p.dialog != dialog) continue;
        lines.push_back(Describe(p.kind, p.id, p.text, p.x, p.y, p.cx, p.cy, p.style));
    }
    return lines;
}

// Goes through the same Describe as the pinned rows, so two lines are equal exactly when the
// described fields are.
std::vector<std::string> TemplateLines(const DialogTemplate& t) {
    std::vector<std::string> lines;
    for (const DialogControl& c : t.controls) {
        lines.push_back(Describe(c.kind, c.id, c.text, c.x, c.y, c.cx, c.cy, c.style));
    }
    return lines;
}

class TemplatePin : public ::testing::TestWithParam<TemplateCase> {};

// Comparing whole vectors also catches a missing, extra or reordered control, not just a changed
// field.
TEST_P(TemplatePin, EveryControlMatchesItsPinnedRowInTemplateOrder) {
    const DialogTemplate* t = LoadDialogTemplate(GetParam().id);
    // Must stop the test here, because the next line dereferences the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TemplateLines(*t), PinnedLines(GetParam().id));
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplatePin,
                         ::testing::ValuesIn(kTemplateCases),
                         NameOfCase());

// Checks what the table has no column for (captions, fonts, dialog sizes) and repeats some
// controls by index, independently of kPinned. The three pointers are used side by side, so a
// later load must leave the earlier results valid.
TEST(DialogTemplates, HoldTheThreeTemplatesInTemplateOrder) {
    const DialogTemplate* about = LoadDialogTemplate(IDD_ABOUTBOX);
    const DialogTemplate* simple = LoadDialogTemplate(IDD_SIMPLE_INPUT);
    const DialogTemplate* advanced = LoadDialogTemplate(IDD_ADVANCED_INPUT);
    ASSERT_TRUE(about && simple && advanced);
    // A number between two real templates must give null, not a neighbouring template.
    EXPECT_EQ(LoadDialogTemplate(131), nullptr);

    EXPECT_EQ(about->caption, "关于");
    EXPECT_EQ(about->fontName, "宋体");
    EXPECT_EQ(about->pointSize, 9);
    EXPECT_EQ(std::pair(about->cx, about->cy), std::pair(235, 65));
    // The size checks are fatal because the lines after them index into the controls.
    ASSERT_EQ(about->controls.size(), 6u);
    EXPECT_EQ(about->controls[1].text, "8数码问题 A*算法求解");
    EXPECT_EQ(about->controls[3].id, IDOK);
    // The mask leaves the button type alone; this control also carries the group and tab stop
    // flags, so comparing the full style would fail.
    EXPECT_EQ(about->controls[3].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);

    EXPECT_EQ(simple->caption, "运算初值与结果");
    EXPECT_EQ(std::pair(simple->cx, simple->cy), std::pair(187, 94));
    EXPECT_EQ(simple->fontName, "System");
    EXPECT_EQ(simple->pointSize, 10);
    ASSERT_EQ(simple->controls.size(), 22u);
    std::vector<int> ids;
    for (const auto& c : simple->controls) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, -1, -1, 1000, 1001, 1002, 1004, 1005, 1006, 1007,
                                     1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
                                     1018}));
    // Two buttons and two group boxes come first, so the grid starts at index 4, and 1005, its
    // fifth button, is at 4 + 4 = 8.
    EXPECT_EQ(simple->controls[8].x, 41);  // 1005 at (41, 30)
    EXPECT_EQ(simple->controls[8].y, 30);
    EXPECT_EQ(simple->controls[21].x, 143);  // 1018 at (143, 43)
    EXPECT_EQ(simple->controls[21].y, 43);
    // Indexes 4 and 13 (4 + 9) are the first buttons of the two grids, 1000 and 1010. Index 5
    // stands for a button inside a grid, which carries neither flag.
    EXPECT_TRUE(simple->controls[4].style & WS_GROUP);
    EXPECT_TRUE(simple->controls[13].style & WS_GROUP);
    EXPECT_FALSE(simple->controls[5].style & (WS_GROUP | WS_TABSTOP));

    EXPECT_EQ(advanced->caption, "高级输入对话框");
    ASSERT_EQ(advanced->controls.size(), 21u);
    ids.clear();
    for (const auto& c : advanced->controls) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<int>{1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1025,
                                     1024, 1023, 1022, 1021, 1020, 1019, 1018, 1009, 1, -1, -1}));
    // Indexes 9, 12 and 15 open the three goal rows, after the nine start boxes. The second row is
    // also one unit higher than the start's (32 against 33 at index 3), while the third is at 46
    // on both sides.
    EXPECT_EQ(advanced->controls[9].y, 19);   // the goal boxes' first rows sit one unit higher
    EXPECT_EQ(advanced->controls[12].y, 32);
    EXPECT_EQ(advanced->controls[15].y, 46);
    EXPECT_EQ(advanced->controls[3].y, 33);
    // Index 18 follows the 9 + 9 boxes: the button with id 1, a plain push button here but the
    // default one in the other two templates.
    EXPECT_EQ(advanced->controls[18].style & BS_TYPEMASK, BS_PUSHBUTTON);
}

}  // namespace

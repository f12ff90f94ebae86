/*
 * Lays out three dialogs as compile-time constants and finds one by its number. The About box is
 * written out control by control, while the two input dialogs compute their 3 by 3 grids from the
 * id arrays and small position tables. kTemplates joins each control list to its caption, font and
 * size.
 */
#include "res/DialogIds.h"
#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr UINT kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DialogControl Button(int id, std::string_view text, int x, int y, int cx, int cy,
                               UINT style) {
    return {ControlKind::Button, id, text, x, y, cx, cy, style};
}

// ---- Template 100: the About box --------------------------------------------------------

constexpr DialogControl kAboutControls[] = {
    {ControlKind::Static, IDC_STATIC, "#128", 11, 17, 20, 20, SS_ICON},
    {ControlKind::Static, IDC_STATIC, "8数码问题 A*算法求解", 40, 10, 119, 8,
     SS_NOPREFIX | WS_GROUP},
    {ControlKind::Static, IDC_STATIC, "8数码问题 A*算法 1.0 版", 39, 20, 119, 8, WS_GROUP},
    Button(IDOK, "确定", 178, 19, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP),
    {ControlKind::Static, IDC_STATIC, "本程序可以自由使用、复制和修改。", 37, 29, 140, 8,
     WS_GROUP},
    {ControlKind::Static, IDC_STATIC,
     "以最佳优先搜索求解 8 数码问题，\n仅供学习和演示之用。", 37, 38,
     140, 16, WS_GROUP},
};

// ---- Template 130: the simple input dialog ----------------------------------------------

constexpr int kGridColumns130Start[] = {22, 41, 60};
constexpr int kGridColumns130Goal[] = {105, 124, 143};
// Columns step by 19 and rows by 13, exactly the size MakeSimpleControls gives each button, so
// neighbours touch; change the steps and the size together.
constexpr int kGridRows130[] = {17, 30, 43};
constexpr UINT kGridStyle = BS_AUTORADIOBUTTON | BS_PUSHLIKE;

// Slots 0 to 3 hold the buttons and frames, 4 to 12 the start grid and 13 to 21 the goal grid. For
// k = 5 the row is 5 / 3 = 1 and the column 5 % 3 = 2, which puts start button 1006 at x 60, y 30.
constexpr std::array<DialogControl, 22> MakeSimpleControls() {
    std::array<DialogControl, 22> c{
        Button(IDOK, "OK", 31, 71, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP),
        Button(IDCANCEL, "Cancel", 99, 71, 50, 14, BS_PUSHBUTTON | WS_TABSTOP),
        Button(IDC_STATIC, "初值", 14, 7, 79, 60, BS_GROUPBOX),
        Button(IDC_STATIC, "结果", 95, 7, 79, 60, BS_GROUPBOX),
    };
    constexpr std::string_view kGoalTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8", ""};
    for (int k = 0; k < 9; ++k) {
        // By the Windows dialog convention, auto radio buttons exclude each other within a group,
        // and WS_GROUP opens a new one. Without it on the first goal button, choosing a goal cell
        // would clear the choice in the start grid.
        const UINT group = k == 0 ? WS_GROUP : 0;
        c[4 + k] = Button(kSimpleStartButtonIds[k], "", kGridColumns130Start[k % 3],
                          kGridRows130[k / 3], 19, 13, kGridStyle | group);
        c[13 + k] = Button(kSimpleGoalButtonIds[k], kGoalTexts[k], kGridColumns130Goal[k % 3],
                           kGridRows130[k / 3], 19, 13, kGridStyle | group);
    }
    return c;
}

constexpr auto kSimpleControls = MakeSimpleControls();

// ---- Template 132: the advanced input dialog --------------------------------------------

constexpr int kColumns132Start[] = {20, 42, 64};
// The boxes are 21 by 12 but step by 22 and 13 here, which leaves one unit between neighbours.
constexpr int kRows132Start[] = {20, 33, 46};
constexpr int kColumns132Goal[] = {97, 119, 141};
constexpr int kRows132Goal[] = {19, 32, 46};  // one unit higher in the first two rows
constexpr UINT kEditStyle = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;

// The edit boxes come first in the list, start grid in slots 0 to 8 and goal grid in 9 to 17,
// because tab order in a Windows dialog follows list order. Goal ids mostly run downwards, from
// 1025 at k = 0 to 1009 at k = 8, so find a cell through its id array, not by arithmetic on the
// first id.
constexpr std::array<DialogControl, 21> MakeAdvancedControls() {
    std::array<DialogControl, 21> c{};
    for (int k = 0; k < 9; ++k) {
        c[k] = {ControlKind::Edit, kAdvancedStartEditIds[k], "", kColumns132Start[k % 3],
                kRows132Start[k / 3], 21, 12, kEditStyle};
        c[9 + k] = {ControlKind::Edit, kAdvancedGoalEditIds[k], "", kColumns132Goal[k % 3],
                    kRows132Goal[k / 3], 21, 12, kEditStyle};
    }
    c[18] = Button(IDOK, "确定", 64, 66, 50, 14, BS_PUSHBUTTON | WS_TABSTOP);
    c[19] = Button(IDC_STATIC, "初状态", 14, 7, 77, 56, BS_GROUPBOX);
    c[20] = Button(IDC_STATIC, "末状态", 91, 7, 77, 56, BS_GROUPBOX);
    return c;
}

constexpr auto kAdvancedControls = MakeAdvancedControls();

constexpr DialogTemplate kTemplates[] = {
    {IDD_ABOUTBOX, 0, 0, 235, 65, "关于", "宋体", 9, kModalStyle, kAboutControls},
    {IDD_SIMPLE_INPUT, 0, 0, 187, 94, "运算初值与结果", "System", 10, kModalStyle,
     kSimpleControls},
    {IDD_ADVANCED_INPUT, 0, 0, 187, 94, "高级输入对话框", "System", 10, kModalStyle,
     kAdvancedControls},
};

}  // namespace

// The pointer leads into the static table, so the caller must not free it; an unknown id gives
// nullptr.
const DialogTemplate* RavoLoadDialogTemplate(UINT id) {
    for (const DialogTemplate& t : kTemplates) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

/*
 * Supplies the framework with strings, commands, menus and dialog templates through a single
 * AfxResourceSet. The set holds the command table itself and functions that look up the rest by
 * id; InstallTestResources hands its address to the framework. Everything it refers to has static
 * storage, so the pointers and views handed out stay valid for the whole run. An id the lookups do
 * not know gives nullopt, an empty span or a null pointer.
 */
#include "tests/support/FrameworkTestResources.h"

#include "framework/base/AfxRes.h"
#include "framework/base/DialogTemplate.h"
#include "framework/base/ResourceSet.h"
#include "tests/support/TestResources.h"

namespace {

std::optional<std::string_view> TestString(UINT id) {
    switch (id) {
        // Seven fields separated by line breaks, found by position. The fourth and fifth are
        // empty, but their breaks must stay or the last two would move up. The first two are
        // repeated in the header as kTestWindowTitle and kTestDocName.
        case IDR_TEST_FRAME: return "框架试验\n试验文档\n试验\n\n\nTest.Document\nTest Document";
        case AFX_IDS_APP_TITLE: return "框架试验程序";
        // The prompt comes before the line break and the tooltip after it.
        case ID_TEST_COMMAND: return "运行试验命令\n试验";
        case ID_APP_EXIT: return "结束试验";
        default: return std::nullopt;
    }
}

// In the first row Ctrl+E stands twice, after the tab as part of the menu text and again in a
// field of its own, so both must be changed together.
constexpr CommandDef kCommands[] = {
    {ID_TEST_COMMAND, "试验(&E)\tCtrl+E", "Ctrl+E", -1},
    {ID_APP_EXIT, "退出(&X)", "", -1},
    {ID_VIEW_TOOLBAR, "工具栏(&T)", "", -1},
    {ID_VIEW_STATUS_BAR, "状态栏(&S)", "", -1},
    {ID_TEST_EVERYWHERE, "到处", "", -1},
    {ID_TEST_FROM_DOC, "文档", "", -1},
    {ID_TEST_FROM_FRAME, "框架", "", -1},
    {ID_TEST_APP_ONLY, "程序", "", -1},
    {ID_TEST_DISABLED, "禁用", "", -1},
};

// Command items carry only an id and leave their text empty; the caption is in the row of
// kCommands with the same id. A new item here therefore needs a row there too.
constexpr MenuItemDef kFileItems[] = {
    {MenuItemKind::Command, ID_TEST_COMMAND, {}, {}},
    {MenuItemKind::Separator, 0, {}, {}},
    {MenuItemKind::Command, ID_APP_EXIT, {}, {}},
};
constexpr MenuItemDef kRouteItems[] = {
    {MenuItemKind::Command, ID_TEST_EVERYWHERE, {}, {}},
    {MenuItemKind::Command, ID_TEST_FROM_DOC, {}, {}},
    {MenuItemKind::Command, ID_TEST_FROM_FRAME, {}, {}},
    {MenuItemKind::Command, ID_TEST_APP_ONLY, {}, {}},
    {MenuItemKind::Command, ID_TEST_DISABLED, {}, {}},
};
// A popup is the reverse of a command item: its id is 0, and it brings its own caption and the
// list of its items.
constexpr MenuItemDef kMenu[] = {
    {MenuItemKind::Popup, 0, "试验(&F)", kFileItems},
    {MenuItemKind::Popup, 0, "路由(&R)", kRouteItems},
};

std::span<const MenuItemDef> TestMenu(UINT id) {
    if (id == IDR_TEST_FRAME) return kMenu;
    return {};
}

constexpr UINT kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr UINT kGridButton = BS_AUTORADIOBUTTON | BS_PUSHLIKE;
constexpr UINT kBox = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;

// Lays the buttons out row by row in three columns. For k = 5 the column is 2 and the row 1, which
// gives id 405 at x = 22 + 38 = 60 and y = 17 + 13 = 30. Only k = 0 starts a group.
constexpr DialogControl GridButton(int k) {
    return {ControlKind::Button, IDC_TEST_GRID_FIRST + k, "", 22 + 19 * (k % 3), 17 + 13 * (k / 3),
            19, 13, kGridButton | (k == 0 ? WS_GROUP : 0u)};
}

// The order matters: a group runs from a control with WS_GROUP up to the next one that has it. The
// nine grid buttons must stay together, and the last button opens a second group that ends theirs.
constexpr DialogControl kGridControls[] = {
    {ControlKind::Button, IDOK, "确定", 31, 71, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDCANCEL, kTestCancelText, 99, 71, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDC_STATIC, "左", 14, 7, 79, 60, BS_GROUPBOX},
    GridButton(0), GridButton(1), GridButton(2), GridButton(3), GridButton(4),
    GridButton(5), GridButton(6), GridButton(7), GridButton(8),
    {ControlKind::Button, IDC_TEST_OTHER_GROUP, "", 120, 17, 19, 13, kGridButton | WS_GROUP},
};

// OK is a plain push button here, so this dialog has no default button, unlike the other two.
constexpr DialogControl kBoxControls[] = {
    {ControlKind::Edit, IDC_TEST_BOX_FIRST, "", 20, 20, 21, 12, kBox},
    {ControlKind::Edit, IDC_TEST_BOX_FIRST + 1, "", 42, 20, 21, 12, kBox},
    {ControlKind::Edit, IDC_TEST_BOX_FIRST + 2, "", 64, 20, 21, 12, kBox},
    {ControlKind::Button, IDOK, "确定", 64, 66, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
};

constexpr DialogControl kNoteControls[] = {
    {ControlKind::Static, IDC_STATIC, "一行说明", 40, 10, 119, 8, SS_NOPREFIX | WS_GROUP},
    {ControlKind::Button, IDOK, "确定", 178, 19, 50, 14,
     BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
};

constexpr DialogTemplate kTemplates[] = {
    {IDD_TEST_GRID, 0, 0, 187, 94, "试验网格", "System", 10, kDialogStyle, kGridControls},
    {IDD_TEST_BOXES, 0, 0, 187, 94, "试验输入框", "System", 10, kDialogStyle, kBoxControls},
    {IDD_TEST_NOTE, 0, 0, 235, 65, kTestNoteCaption, "System", 10, kDialogStyle, kNoteControls},
};

// Returns a pointer into the static table, so the caller does not own it.
const DialogTemplate* TestDialogTemplate(UINT id) {
    for (const DialogTemplate& t : kTemplates) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

const AfxResourceSet kTestResources{
    .loadString = &TestString,
    .commands = kCommands,
    .loadMenu = &TestMenu,
    .loadDialogTemplate = &TestDialogTemplate,
    .productName = "框架试验程序",
    .version = "0.1",
    .description = "试验框架的程序。",
};

}  // namespace

void InstallTestResources() {
    AfxSetResourceSet(&kTestResources);
}

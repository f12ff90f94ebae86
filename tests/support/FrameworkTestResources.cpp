#include "tests/support/FrameworkTestResources.h"

#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "tests/support/TestResources.h"

namespace {

std::optional<std::string_view> TestString(UINT id) {
    switch (id) {
        case IDR_TEST_FRAME: return "框架试验\n试验文档\n试验\n\n\nTest.Document\nTest Document";
        case AFX_IDS_APP_TITLE: return "框架试验程序";
        case ID_TEST_COMMAND: return "运行试验命令\n试验";
        case ID_APP_EXIT: return "结束试验";
        default: return std::nullopt;
    }
}

constexpr CommandDef kCommands[] = {
    {ID_TEST_COMMAND, "试验(&E)\tCtrl+E", "Ctrl+E", -1},
    {ID_APP_EXIT, "退出(&X)", "", -1},
    {ID_VIEW_TOOLBAR, "工具栏(&T)", "", -1},
    {ID_VIEW_STATUS_BAR, "状态栏(&S)", "", -1},
};

constexpr MenuItemDef kFileItems[] = {
    {MenuItemKind::Command, ID_TEST_COMMAND, {}, {}},
    {MenuItemKind::Separator, 0, {}, {}},
    {MenuItemKind::Command, ID_APP_EXIT, {}, {}},
};
constexpr MenuItemDef kMenu[] = {{MenuItemKind::Popup, 0, "试验(&F)", kFileItems}};

std::span<const MenuItemDef> TestMenu(UINT id) {
    if (id == IDR_TEST_FRAME) return kMenu;
    return {};
}

const AfxResourceSet kTestResources{
    .loadString = &TestString,
    .commands = kCommands,
    .loadMenu = &TestMenu,
    .productName = "框架试验程序",
    .version = "0.1",
};

}  // namespace

void InstallTestResources() {
    AfxSetResourceSet(&kTestResources);
}

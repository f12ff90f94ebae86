#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

namespace {

// The command table: one row per command id, feeding menu, toolbar and shortcuts alike.
constexpr CommandDef kCommands[] = {
    {ID_FILE_NEW, "简单运算(&N)\tCtrl+N", "Ctrl+N", 0},
    {ID_COMPLEX_COMPUTE, "复杂运算\tAlt+Ctrl+Shift+Space", "Ctrl+Alt+Shift+Space", -1},
    {ID_APP_EXIT, "退出(&X)\tAlt+X", "Alt+X", -1},
    {ID_VIEW_TOOLBAR, "工具栏(&T)", "", -1},
    {ID_VIEW_STATUS_BAR, "状态栏(&S)", "", -1},
    {ID_VIEW_RESULT, "仅查看结果(&R)\tCtrl+R", "Ctrl+R", 1},
    {ID_VIEW_TREE, "查看搜索树(&T)\tCtrl+T", "Ctrl+T", 2},
    {ID_APP_ABOUT, "关于(&A)...", "F1", 3},
};

}  // namespace

std::span<const CommandDef> RavoCommands() {
    return kCommands;
}

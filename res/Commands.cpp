#include "res/Commands.h"

#include "res/ResourceIds.h"
#include "res/Strings.h"

#include <algorithm>

namespace {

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

std::span<const CommandDef> CommandTable() {
    return kCommands;
}

const CommandDef* FindCommandDef(UINT id) {
    const auto* it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const CommandDef& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : it;
}

CommandStrings SplitCommandString(std::string_view text) {
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos) return {text, {}};
    return {text.substr(0, newline), text.substr(newline + 1)};
}

CommandStrings LoadCommandStrings(UINT id) {
    const auto text = LoadResString(id);
    return text ? SplitCommandString(*text) : CommandStrings{};
}

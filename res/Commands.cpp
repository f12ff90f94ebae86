/*
 * Joins the fixed command rows and one row per view mode into a single table at compile time.
 * JoinCommands copies the lists in order, and RavoCommands hands out a span over the static
 * result, so callers own nothing and the span stays valid.
 */
#include "res/ResourceIds.h"
#include "res/ResourceTables.h"
#include "res/ViewModeCommands.h"

#include <array>
#include <cstddef>

namespace {

// The command table: one row per command id, feeding menu, toolbar and shortcuts alike. The
// view mode commands (res/ViewModeCommands.h) stand after the bars' commands.
constexpr CommandDef kBeforeModes[] = {
    {ID_FILE_NEW, "简单运算(&N)\tCtrl+N", "Ctrl+N", 0},
    {ID_COMPLEX_COMPUTE, "复杂运算\tAlt+Ctrl+Shift+Space", "Ctrl+Alt+Shift+Space", -1},
    {ID_APP_EXIT, "退出(&X)\tAlt+X", "Alt+X", -1},
    {ID_VIEW_TOOLBAR, "工具栏(&T)", "", -1},
    {ID_VIEW_STATUS_BAR, "状态栏(&S)", "", -1},
};
constexpr CommandDef kAfterModes[] = {
    {ID_APP_ABOUT, "关于(&A)...", "F1", 3},
};

// Six fixed rows plus one per view mode, so a new mode enlarges the table by itself. JoinCommands
// has to copy every list counted here, or empty rows with id 0 would remain at the end.
constexpr std::size_t kCommandCount =
    std::size(kBeforeModes) + std::size(kViewModeCommands) + std::size(kAfterModes);

constexpr std::array<CommandDef, kCommandCount> JoinCommands() {
    std::array<CommandDef, kCommandCount> rows{};
    std::size_t n = 0;
    for (const CommandDef& row : kBeforeModes) rows[n++] = row;
    for (const ViewModeCommand& mode : kViewModeCommands) {
        rows[n++] = {mode.id, mode.text, mode.shortcut, mode.image};
    }
    for (const CommandDef& row : kAfterModes) rows[n++] = row;
    return rows;
}

constexpr std::array<CommandDef, kCommandCount> kCommands = JoinCommands();

}  // namespace

std::span<const CommandDef> RavoCommands() {
    return kCommands;
}

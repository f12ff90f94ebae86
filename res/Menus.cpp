/*
 * Describes the menu bar as a constant tree in which popups refer to arrays of items and command
 * items carry just an id. The popups' spans do not own their items, so each array is a static
 * constant defined before the popup that uses it.
 */
#include "res/ResourceIds.h"
#include "res/ResourceTables.h"
#include "res/ViewModeCommands.h"

#include <array>
#include <cstddef>

namespace {

constexpr MenuItemDef Cmd(UINT id) {
    return {MenuItemKind::Command, id, {}, {}};
}
constexpr MenuItemDef kSeparator{MenuItemKind::Separator, 0, {}, {}};

constexpr MenuItemDef kNewComputation[] = {Cmd(ID_FILE_NEW), Cmd(ID_COMPLEX_COMPUTE)};
constexpr MenuItemDef kFile[] = {
    {MenuItemKind::Popup, 0, "新建运算(&N)", kNewComputation},
    kSeparator,
    Cmd(ID_APP_EXIT),
};
// The bars, then below a separator one item per view mode, in the modes' order.
constexpr MenuItemDef kViewBars[] = {Cmd(ID_VIEW_TOOLBAR), Cmd(ID_VIEW_STATUS_BAR), kSeparator};

using ViewItems = std::array<MenuItemDef, std::size(kViewBars) + std::size(kViewModeCommands)>;

// The bars' items and their separator fill the first three places, and mode i lands at index 3 +
// i.
constexpr ViewItems JoinViewItems() {
    ViewItems items{};
    std::size_t n = 0;
    for (const MenuItemDef& item : kViewBars) items[n++] = item;
    for (const ViewModeCommand& mode : kViewModeCommands) items[n++] = Cmd(mode.id);
    return items;
}
constexpr ViewItems kView = JoinViewItems();
constexpr MenuItemDef kHelp[] = {Cmd(ID_APP_ABOUT)};

constexpr MenuItemDef kMainMenu[] = {
    {MenuItemKind::Popup, 0, "文件(&F)", kFile},
    {MenuItemKind::Popup, 0, "查看(&V)", kView},
    {MenuItemKind::Popup, 0, "帮助(&H)", kHelp},
};

}  // namespace

// Any number other than IDR_MAINFRAME gives an empty span, so a caller can loop over the result
// without a test.
std::span<const MenuItemDef> RavoLoadMenu(UINT id) {
    if (id == IDR_MAINFRAME) return kMainMenu;
    return {};
}

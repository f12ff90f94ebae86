#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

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
constexpr MenuItemDef kView[] = {
    Cmd(ID_VIEW_TOOLBAR), Cmd(ID_VIEW_STATUS_BAR), kSeparator,
    Cmd(ID_VIEW_RESULT),  Cmd(ID_VIEW_TREE),
};
constexpr MenuItemDef kHelp[] = {Cmd(ID_APP_ABOUT)};

constexpr MenuItemDef kMainMenu[] = {
    {MenuItemKind::Popup, 0, "文件(&F)", kFile},
    {MenuItemKind::Popup, 0, "查看(&V)", kView},
    {MenuItemKind::Popup, 0, "帮助(&H)", kHelp},
};

}  // namespace

std::span<const MenuItemDef> RavoLoadMenu(UINT id) {
    if (id == IDR_MAINFRAME) return kMainMenu;
    return {};
}

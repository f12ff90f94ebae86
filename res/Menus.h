#pragma once
// Menu resources: a tree of drop-down menus whose command items name rows of the command table.

#include "framework/AfxTypes.h"

#include <span>
#include <string_view>

enum class MenuItemKind { Command, Separator, Popup };

struct MenuItemDef {
    MenuItemKind kind;
    UINT id;                               // Command: the command id
    std::string_view text;                 // Popup: its title
    std::span<const MenuItemDef> items;    // Popup: its items
};

// The drop-down menus of the menu bar with the given number; empty when there is none.
std::span<const MenuItemDef> LoadMenuDef(UINT id);

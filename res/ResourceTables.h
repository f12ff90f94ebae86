#pragma once
// The program's resource tables, one lookup per kind; RavoResources() hands them to the
// framework as one set.

#include "framework/base/ResourceSet.h"

#include <optional>
#include <span>
#include <string_view>

std::optional<std::string_view> RavoLoadString(UINT id);
std::span<const CommandDef> RavoCommands();
std::span<const MenuItemDef> RavoLoadMenu(UINT id);
const ToolBarDef* RavoLoadToolBar(UINT id);
std::span<const std::string_view> RavoLoadIcon(UINT id);
const DialogTemplate* RavoLoadDialogTemplate(UINT id);

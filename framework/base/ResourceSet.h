#pragma once
// The resources a program hands to the framework: its string table, command table, menus,
// toolbars, icons, dialog templates and version. The framework reads a program's resources only
// through this set; the program registers its set once, before the framework needs any of it.
// Strings the program does not have come from the framework's own table (framework/AfxRes.h).

#include "framework/base/AfxTypes.h"
#include "framework/base/DialogTemplate.h"

#include <optional>
#include <span>
#include <string_view>

// A row of the command table: the only source of a command's menu text, keyboard shortcut and
// toolbar image. Its prompt and tooltip come from the string of the same number.
struct CommandDef {
    UINT id;
    std::string_view text;      // menu text: "&" marks the mnemonic, "\t" starts the key label
    std::string_view shortcut;  // key sequence in Qt's portable form; empty when none; the
                                // menu shows no key that the text does not name after "\t"
    int image;                  // index in the toolbar strip; -1 when the command has no button
};

enum class MenuItemKind { Command, Separator, Popup };

// A menu as a tree of drop-down menus whose command items name rows of the command table.
struct MenuItemDef {
    MenuItemKind kind;
    UINT id;                             // Command: the command id
    std::string_view text;               // Popup: its title
    std::span<const MenuItemDef> items;  // Popup: its items
};

// A toolbar: its buttons (ID_SEPARATOR for a gap) and the image strip holding one image per
// button image index. The strip may come with a drawing of the same images as shapes (SVG, the
// images side by side on the strip's view box), which the toolbar draws wherever an image is
// shown larger than its pixels (a scaled screen); without one the pixels are blown up.
struct ToolBarDef {
    std::span<const UINT> buttons;
    int imageWidth;
    int imageHeight;
    std::string_view bitmap;  // path of the strip in the embedded resources
    std::string_view shapes = {};  // path of the drawing, or empty
};

// A string table: entries sorted by id, without repeats (IsStringTableSorted checks it at
// compile time), searched by FindString.
struct StringEntry {
    UINT id;
    std::string_view text;
};

constexpr bool IsStringTableSorted(std::span<const StringEntry> table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i - 1].id >= table[i].id) return false;
    }
    return true;
}

std::optional<std::string_view> FindString(std::span<const StringEntry> table, UINT id);

struct AfxResourceSet {
    std::optional<std::string_view> (*loadString)(UINT id) = nullptr;
    std::span<const CommandDef> commands;
    std::span<const MenuItemDef> (*loadMenu)(UINT id) = nullptr;
    const ToolBarDef* (*loadToolBar)(UINT id) = nullptr;
    // Icon images in the embedded resources, one path per size, the largest first.
    std::span<const std::string_view> (*loadIcon)(UINT id) = nullptr;
    const DialogTemplate* (*loadDialogTemplate)(UINT id) = nullptr;
    std::string_view productName;
    std::string_view version;
    // What the program does, in one line, for --help.
    std::string_view description;
};

// Makes `resources` the program's set; it must live as long as the framework uses it. nullptr
// leaves the framework with its own strings alone.
void AfxSetResourceSet(const AfxResourceSet* resources);
// The program's set; an empty one when none is registered.
const AfxResourceSet& AfxGetResourceSet();

// Lookups through the registered set. Each finds nothing (nullopt, nullptr, empty) where the
// set has no such resource.
std::optional<std::string_view> LoadResString(UINT id);  // then the framework's own table
std::span<const CommandDef> CommandTable();
const CommandDef* FindCommandDef(UINT id);
std::span<const MenuItemDef> LoadMenuDef(UINT id);
const ToolBarDef* LoadToolBarDef(UINT id);
std::span<const std::string_view> LoadIconDef(UINT id);
const DialogTemplate* LoadDialogTemplate(UINT id);

// A command string split at its first \n: the status-bar prompt and the tooltip. A string
// without \n has no tooltip; a command without a string has neither.
struct CommandStrings {
    std::string_view prompt;
    std::string_view tooltip;
};
CommandStrings SplitCommandString(std::string_view text);
CommandStrings LoadCommandStrings(UINT id);

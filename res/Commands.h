#pragma once
// The command table: one row per command id. It is the only source of the menu items' texts,
// the keyboard shortcuts (accelerator table 128) and the toolbar images; the prompt and the
// tooltip of a command come from its string-table entry of the same number.

#include "framework/AfxTypes.h"

#include <span>
#include <string_view>

struct CommandDef {
    UINT id;
    std::string_view text;      // menu text: "&" marks the mnemonic, "\t" starts the key label
    std::string_view shortcut;  // key sequence in Qt's portable form; empty when none; the
                                // menu shows no key that the text does not name after "\t"
    int image;                  // index in the toolbar strip; -1 when the command has no button
};

std::span<const CommandDef> CommandTable();
// The row of the command, or nullptr.
const CommandDef* FindCommandDef(UINT id);

// A command string split at its first \n: the status-bar prompt and the tooltip. A string
// without \n has no tooltip; a command without a string has neither.
struct CommandStrings {
    std::string_view prompt;
    std::string_view tooltip;
};
CommandStrings SplitCommandString(std::string_view text);
CommandStrings LoadCommandStrings(UINT id);

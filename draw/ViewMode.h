#pragma once
// The two ways a result is drawn. Each is one row: the mode, the View command that selects it
// in the window, the word ravo-solve's --mode takes, and the name assistive technology reads
// for the drawing. The view, its accessible side and ravo-solve all read the rows.

#include "framework/base/AfxTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The values are the view's: 1 draws the whole tree, 0 the move sequence alone.
enum class ViewMode : std::int32_t { Result = 0, Tree = 1 };

struct ViewModeRow {
    ViewMode mode;
    UINT command;                 // the View command that selects the mode
    std::string_view word;        // ravo-solve --mode WORD
    std::string_view spokenName;  // what a screen reader calls the drawing
};

// Every mode, the default (the whole tree) first.
std::span<const ViewModeRow> ViewModes();

const ViewModeRow& RowOf(ViewMode mode);
// The row of a View command or of a --mode word; nothing for any other.
std::optional<ViewMode> ViewModeOfCommand(UINT command);
std::optional<ViewMode> ViewModeOfWord(std::string_view word);

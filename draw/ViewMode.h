#pragma once
// The ways a result is drawn. Each is one row: the mode, what its drawing shows (which boards,
// how they are placed, what is written below them, how they are coloured), the View command
// that selects it in the window, the word ravo-solve's --mode takes, and the name assistive
// technology reads for the drawing. The layout, the boards in words, the view, its accessible
// side and ravo-solve all read the rows; the command's menu text, key, prompt and place in the
// View menu stand in its row of res/ViewModeCommands.h.

#include "res/ResourceIds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The values are the view's: 1 draws the whole tree, 0 the move sequence alone.
enum class ViewMode : std::int32_t { Result = 0, Tree = 1 };

enum class ShownBoards { All, Path };
// TreeRows: one row per depth, a board's index across; Column: one board per depth at the
// left margin, the sequence from the top.
enum class BoardPlacement { TreeRows, Column };
// Height: each board's h towards the goal (draw/HeightNotes.h) below it.
enum class BoardLabels { None, Height };
// PathRed: the boards of the path red, the others black; Black: every board black.
enum class BoardColours { PathRed, Black };

struct ViewModeRow {
    ViewMode mode;
    ShownBoards boards;
    BoardPlacement placement;
    BoardLabels labels;
    BoardColours colours;
    UINT command;                 // the View command that selects the mode
    std::string_view word;        // ravo-solve --mode WORD
    std::string_view spokenName;  // what a screen reader calls the drawing
};

// Every mode, the default (the whole tree) first.
inline constexpr ViewModeRow kViewModeRows[] = {
    {ViewMode::Tree, ShownBoards::All, BoardPlacement::TreeRows, BoardLabels::None,
     BoardColours::PathRed, ID_VIEW_TREE, "tree", "搜索树"},
    {ViewMode::Result, ShownBoards::Path, BoardPlacement::Column, BoardLabels::None,
     BoardColours::Black, ID_VIEW_RESULT, "result", "移动序列"},
};

std::span<const ViewModeRow> ViewModes();

const ViewModeRow& RowOf(ViewMode mode);
// The row of a View command or of a --mode word; nothing for any other.
std::optional<ViewMode> ViewModeOfCommand(UINT command);
std::optional<ViewMode> ViewModeOfWord(std::string_view word);

#pragma once
// Where the result drawing puts each board, and the geometry of a board's cells: the one
// layout behind the view, the pictures and the replay page.

#include "draw/ViewMode.h"
#include "framework/base/Geometry.h"
#include "search/described/PuzzleSolver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kCellPitch = 20;    // between the text origins of neighbouring cells
inline constexpr int kBoardPitch = 70;   // between boards: per index across, per depth down
inline constexpr int kDrawingMargin = 10;  // to the text origin of a board's top-left cell
// Below each board of a mode that labels its boards, the room its label takes: one line of the
// window's font, which also fits a cell.
inline constexpr int kLabelBand = kCellPitch;

inline constexpr COLORREF kPathColor = RGB(255, 0, 0);
inline constexpr COLORREF kOtherColor = RGB(0, 0, 0);

// One board as the drawing places it: the node's place in the list, the text origin of its
// top-left cell, and the colour of its texts.
struct PlacedBoard {
    std::size_t node;
    int left;
    int top;
    COLORREF color;
};

struct ResultLayout {
    std::vector<PlacedBoard> boards;  // in drawing order, which is list order
    CSize range;                      // the scroll range the drawing sets: it holds every board
};

// The boards the drawing shows in the mode, placed and coloured as its row says, with room
// below each for its label where the row labels the boards; nothing when it shows none.
std::optional<ResultLayout> LayOutResult(const NodeList& nodes, const ViewModeRow& row);
std::optional<ResultLayout> LayOutResult(const NodeList& nodes, ViewMode mode);

// The box of a cell, from (left, top) up to, but not including, (right, bottom).
CRect CellBox(int boardLeft, int boardTop, int row, int col);

// The top-left corner of a cell's text.
CPoint CellTextOrigin(int boardLeft, int boardTop, int row, int col);

// The text the drawing writes in a cell: the number and a blank, or two blanks for 0.
std::string CellText(std::int32_t value);

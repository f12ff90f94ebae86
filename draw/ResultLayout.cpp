/*
 * Derives each board's place from its node's depth and index alone and widens the scroll range
 * board by board. The cell functions then work from a board's text origin, with no device context
 * involved.
 */
#include "draw/ResultLayout.h"

#include <algorithm>

namespace {

constexpr int kGapAfterBoard = 10;
constexpr int kRangeMarginX = 80;
constexpr int kRangeMarginY = 10;

}  // namespace

std::optional<ResultLayout> LayOutResult(const NodeList& nodes, const ViewModeRow& row) {
    const int band = row.labels == BoardLabels::None ? 0 : kLabelBand;
    ResultLayout layout;
    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CPuzzleNode& node = *nodes[i];
        if (row.boards == ShownBoards::Path && !node.IsOnPath()) continue;
        // At depth 2 this gives 2 * 70 + 10 = 150 without labels and 2 * 90 + 10 = 190 with them.
        const int top = node.GetDepth() * (kBoardPitch + band) + kDrawingMargin;
        const int left = row.placement == BoardPlacement::TreeRows
                             ? node.GetIndex() * kBoardPitch + kDrawingMargin
                             : kDrawingMargin;
        const COLORREF color =
            row.colours == BoardColours::PathRed && node.IsOnPath() ? kPathColor : kOtherColor;
        layout.boards.push_back({i, left, top, color});
        // Every board drawn lies inside the range, the widest row's too, not only the last.
        x = std::max(x, left + kBoardSide * kCellPitch);
        y = std::max(y, top + kBoardSide * kCellPitch + band + kGapAfterBoard);
    }
    if (layout.boards.empty()) return std::nullopt;
    // A single board at depth 0 without a label ends at x = 70 and y = 80, so the range is 150 by
    // 90.
    layout.range = CSize{x + kRangeMarginX, y + kRangeMarginY};
    return layout;
}

std::optional<ResultLayout> LayOutResult(const NodeList& nodes, ViewMode mode) {
    return LayOutResult(nodes, RowOf(mode));
}

CRect CellBox(int boardLeft, int boardTop, int row, int col) {
    const CPoint text = CellTextOrigin(boardLeft, boardTop, row, col);
    // The box is 21 pixels wide, one more than the pitch, so neighbours share an outline: with the
    // board at 10, column 0 covers 9 to 29 and column 1 starts at 29.
    return CRect{text.x - 1, text.y - 1, text.x + kCellPitch, text.y + kCellPitch};
}

CPoint CellTextOrigin(int boardLeft, int boardTop, int row, int col) {
    return CPoint{boardLeft + col * kCellPitch, boardTop + row * kCellPitch};
}

std::string CellText(std::int32_t value) {
    if (value == 0) return "  ";
    return std::to_string(value) + ' ';
}

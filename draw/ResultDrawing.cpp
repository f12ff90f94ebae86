#include "draw/ResultDrawing.h"

#include "draw/HeightNotes.h"
#include "draw/ResultLayout.h"
#include "framework/wnd/DC.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One cell: its box first, then its text on top.
void DrawCell(CDC& dc, int left, int top, int row, int col, std::int32_t value) {
    const CRect box = CellBox(left, top, row, col);
    dc.Rectangle(box.left, box.top, box.right, box.bottom);
    const CPoint text = CellTextOrigin(left, top, row, col);
    dc.TextOut(text.x, text.y, CellText(value));
}

// The size of each value's text, measured once per drawing.
class TextExtents {
public:
    explicit TextExtents(CDC& dc) : m_dc(dc) {}

    CSize Of(std::int32_t value) {
        for (const auto& [known, extent] : m_known) {
            if (known == value) return extent;
        }
        const CSize extent = m_dc.GetTextExtent(CellText(value));
        m_known.emplace_back(value, extent);
        return extent;
    }

private:
    CDC& m_dc;
    std::vector<std::pair<std::int32_t, CSize>> m_known;
};

// Whether any pixel of the board at (left, top) lies in the part being repainted: its boxes,
// and its texts where a value is wider or taller than its box.
bool BoardVisible(CDC& dc, TextExtents& texts, const CPuzzleNode& node, int left, int top) {
    int right = left + kBoardSide * kCellPitch;
    int bottom = top + kBoardSide * kCellPitch;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            const CSize text = texts.Of(node.GetCell(row, col));
            right = std::max(right, left + col * kCellPitch + text.cx);
            bottom = std::max(bottom, top + row * kCellPitch + text.cy);
        }
    }
    return dc.RectVisible(left - 1, top - 1, right, bottom);
}

void DrawBoard(CDC& dc, const CPuzzleNode& node, int left, int top, COLORREF color) {
    dc.SetTextColor(color);
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            DrawCell(dc, left, top, row, col, node.GetCell(row, col));
        }
    }
}

// A board's h in black below it, where it reaches the part being repainted.
void DrawLabel(CDC& dc, const PlacedBoard& board, std::int32_t height) {
    const std::string text = HeightText(height);
    const CPoint at = HeightLabelOrigin(board);
    const CSize extent = dc.GetTextExtent(text);
    if (!dc.RectVisible(at.x, at.y, at.x + extent.cx, at.y + extent.cy)) return;
    dc.SetTextColor(kOtherColor);
    dc.TextOut(at.x, at.y, text);
}

}  // namespace

// Draws the boards in list order, only those that reach the part being repainted, then their
// labels.
std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, const ViewModeRow& row,
                                std::span<const std::int32_t> heights) {
    const std::optional<ResultLayout> layout = LayOutResult(nodes, row);
    if (!layout) return std::nullopt;
    TextExtents texts(dc);
    for (const PlacedBoard& board : layout->boards) {
        const CPuzzleNode& node = *nodes[board.node];
        if (BoardVisible(dc, texts, node, board.left, board.top)) {
            DrawBoard(dc, node, board.left, board.top, board.color);
        }
    }
    if (row.labels == BoardLabels::Height && heights.size() == nodes.size()) {
        for (const PlacedBoard& board : layout->boards) DrawLabel(dc, board, heights[board.node]);
    }
    return layout->range;
}

std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, ViewMode mode,
                                std::span<const std::int32_t> heights) {
    return DrawResult(dc, nodes, RowOf(mode), heights);
}

std::optional<CSize> ResultExtent(const NodeList& nodes, ViewMode mode) {
    const std::optional<ResultLayout> layout = LayOutResult(nodes, mode);
    if (!layout) return std::nullopt;
    return layout->range;
}

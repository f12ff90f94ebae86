#include "draw/ResultDrawing.h"

#include "framework/wnd/DC.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCellPitch = 20;
constexpr int kBoardPitch = 70;
constexpr int kMargin = 10;
constexpr int kGapAfterBoard = 10;
constexpr int kRangeMarginX = 80;
constexpr int kRangeMarginY = 10;

constexpr COLORREF kPathColor = RGB(255, 0, 0);
constexpr COLORREF kOtherColor = RGB(0, 0, 0);

std::string CellText(std::int32_t value) {
    if (value == 0) return "  ";
    return std::to_string(value) + ' ';
}

// One cell: its box first, then its text on top.
void DrawCell(CDC& dc, int x, int y, std::int32_t value) {
    dc.Rectangle(x - 1, y - 1, x + kCellPitch, y + kCellPitch);
    dc.TextOut(x, y, CellText(value));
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
            DrawCell(dc, left + col * kCellPitch, top + row * kCellPitch, node.GetCell(row, col));
        }
    }
}

// Walks the list as the drawing does, drawing when there is a device context (only the boards
// that reach the part being repainted), and returns the scroll range from the end point.
std::optional<CSize> Pass(CDC* dc, const NodeList& nodes, ViewMode mode) {
    std::optional<TextExtents> texts;
    if (dc != nullptr) texts.emplace(*dc);
    bool drewAny = false;
    int x = 0;
    int y = 0;
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) {
        if (mode == ViewMode::Result && !node->IsOnPath()) continue;
        drewAny = true;
        const int top = node->GetDepth() * kBoardPitch + kMargin;
        const int left = mode == ViewMode::Tree ? node->GetIndex() * kBoardPitch + kMargin
                                                : kMargin;
        const COLORREF color =
            mode == ViewMode::Tree && node->IsOnPath() ? kPathColor : kOtherColor;
        if (dc != nullptr && BoardVisible(*dc, *texts, *node, left, top)) {
            DrawBoard(*dc, *node, left, top, color);
        }
        x = left + kBoardSide * kCellPitch;
        y = top + kBoardSide * kCellPitch + kGapAfterBoard;
    }
    if (!drewAny) return std::nullopt;
    return CSize{x + kRangeMarginX, y + kRangeMarginY};
}

}  // namespace

std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, ViewMode mode) {
    return Pass(&dc, nodes, mode);
}

std::optional<CSize> ResultExtent(const NodeList& nodes, ViewMode mode) {
    return Pass(nullptr, nodes, mode);
}

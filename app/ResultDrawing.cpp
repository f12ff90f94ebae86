/*
 * Lays out the node list as boards of boxed digits and measures the scroll range. Drawing and
 * measuring share Pass, which skips the output when it has no device context, so both give the
 * same range. Tree mode places a board by index and depth; other modes use a single column, and
 * Result mode keeps only the path.
 */
#include "app/ResultDrawing.h"

#include "framework/DC.h"

#include <string>

namespace {

constexpr int kCellPitch = 20;
// Three cells of 20 plus the gap of 10, so neighbouring boards stay apart.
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
    // Starting one pixel early makes adjacent boxes share a border line.
    dc.Rectangle(x - 1, y - 1, x + kCellPitch, y + kCellPitch);
    dc.TextOut(x, y, CellText(value));
}

// Walks the list as the drawing does, drawing when there is a device context, and returns
// the scroll range from the end point.
std::optional<CSize> Pass(CDC* dc, const NodeList& nodes, ViewMode mode) {
    bool drewAny = false;
    int x = 0;
    int y = 0;
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) {
        if (mode == ViewMode::Result && !node->IsOnPath()) continue;
        drewAny = true;
        y = node->GetDepth() * kBoardPitch + kMargin;
        const int left = mode == ViewMode::Tree ? node->GetIndex() * kBoardPitch + kMargin
                                                : kMargin;
        const COLORREF color =
            mode == ViewMode::Tree && node->IsOnPath() ? kPathColor : kOtherColor;
        for (int row = 0; row < kBoardSide; ++row) {
            x = left;
            if (dc != nullptr) dc->SetTextColor(color);
            for (int col = 0; col < kBoardSide; ++col) {
                if (dc != nullptr) DrawCell(*dc, x, y, node->GetCell(row, col));
                x += kCellPitch;
            }
            y += kCellPitch;
        }
        y += kGapAfterBoard;
    }
    if (!drewAny) return std::nullopt;
    // Measured from the last board drawn: in Tree mode, index 3 and depth 2 start it at (220,
    // 150), the loops end at (280, 220), and the range is 360 by 230.
    return CSize{x + kRangeMarginX, y + kRangeMarginY};
}

}  // namespace

std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, ViewMode mode) {
    return Pass(&dc, nodes, mode);
}

std::optional<CSize> ResultExtent(const NodeList& nodes, ViewMode mode) {
    return Pass(nullptr, nodes, mode);
}

#include "draw/HeightNotes.h"

#include "search/board/BoardGeometry.h"

namespace {

// The gap between two rows runs from the bottom border of a board's boxes to the top border of
// the next row's.
constexpr int kBaselineBelowTop = kBoardPitch - 2;

}  // namespace

std::vector<std::int32_t> ManhattanSums(const NodeList& nodes, const Board& goal) {
    std::vector<std::int32_t> sums;
    sums.reserve(nodes.size());
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) {
        sums.push_back(ManhattanSum(node->GetBoard(), goal));
    }
    return sums;
}

std::string HeightText(std::int32_t sum) {
    if (sum == CPuzzleSolver::kNoDistance) return "h=∞";
    return "h=" + std::to_string(sum);
}

CPoint HeightNoteBaseline(const PlacedBoard& board) {
    return CPoint{board.left - 1, board.top + kBaselineBelowTop};
}

std::vector<std::int32_t> LabelHeights(const NodeList& nodes, const Board& goal, ViewMode mode) {
    if (RowOf(mode).labels != BoardLabels::Height) return {};
    return ManhattanSums(nodes, goal);
}

CPoint HeightLabelOrigin(const PlacedBoard& board) {
    return CPoint{board.left - 1, board.top + kBoardSide * kCellPitch + 1};
}

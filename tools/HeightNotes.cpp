#include "tools/HeightNotes.h"

#include "search/PuzzleSolver.h"

namespace {

// The gap between two rows runs from the bottom border of a board's boxes to the top border of
// the next row's.
constexpr int kBaselineBelowTop = kBoardPitch - 2;

}  // namespace

std::string HeightText(std::int32_t sum) {
    if (sum == CPuzzleSolver::kNoDistance) return "h=∞";
    return "h=" + std::to_string(sum);
}

CPoint HeightNoteBaseline(const PlacedBoard& board) {
    return CPoint{board.left - 1, board.top + kBaselineBelowTop};
}

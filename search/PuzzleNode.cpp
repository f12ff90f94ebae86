#include "search/PuzzleNode.h"

#include "framework/wnd/AfxApp.h"

#include <optional>
#include <utility>

namespace {

// Where the blank at `from` goes in a direction; nothing for a value outside Up..Left.
std::optional<Position> TargetOf(Position from, Direction direction) {
    switch (direction) {
        case Direction::Up: return Position{from.row - 1, from.col};
        case Direction::Right: return Position{from.row, from.col + 1};
        case Direction::Down: return Position{from.row + 1, from.col};
        case Direction::Left: return Position{from.row, from.col - 1};
    }
    return std::nullopt;
}

}  // namespace

void CPuzzleNode::FindBlank() {
    m_blank = kNoBlank;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            if (m_cells.at(row, col) == 0) m_blank = Position{row, col};
        }
    }
}

Position CPuzzleNode::GetBlank() {
    FindBlank();
    return m_blank;
}

void CPuzzleNode::MoveBlank(Direction direction) {
    const Position blank = GetBlank();
    const std::optional<Position> target = TargetOf(blank, direction);
    if (!target) {
        AfxMessageBox("ERROR MoveBlank");
        return;
    }
    // No blank, or a move off the edge: there is no cell to exchange with.
    if (!IsOnBoard(blank) || !IsOnBoard(*target)) return;
    std::swap(m_cells.at(blank.row, blank.col), m_cells.at(target->row, target->col));
}

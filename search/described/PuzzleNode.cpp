#include "search/described/PuzzleNode.h"

#include "search/board/BoardGeometry.h"
#include "search/described/EngineHost.h"

#include <optional>
#include <utility>

void CPuzzleNode::FindBlank() {
    m_blank = BlankPosition(m_cells);
}

Position CPuzzleNode::GetBlank() {
    FindBlank();
    return m_blank;
}

void CPuzzleNode::MoveBlank(Direction direction) {
    const Position blank = GetBlank();
    const std::optional<Position> target = BlankTarget(blank, direction);
    if (!target) {
        ShowEngineError("ERROR MoveBlank");
        return;
    }
    // No blank, or a move off the edge: there is no cell to exchange with.
    if (!IsOnBoard(blank) || !IsOnBoard(*target)) return;
    std::swap(m_cells.cells[CellAt(blank)], m_cells.cells[CellAt(*target)]);
}

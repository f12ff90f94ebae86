#pragma once
// A node of the search tree: one board with its depth, its index among the children of one
// expansion, its state and its on-path flag. Nodes hold no links to other nodes: the tree is
// implied by depth and index, the move sequence by the on-path flags.

#include "search/board/Board.h"

#include <cstdint>

class CPuzzleNode {
public:
    CPuzzleNode() = default;
    virtual ~CPuzzleNode() = default;

    void SetCell(std::int32_t value, int row, int col) { m_cells.at(row, col) = value; }
    std::int32_t GetCell(int row, int col) const { return m_cells.at(row, col); }
    const Board& GetBoard() const { return m_cells; }
    void SetBoard(const Board& board) { m_cells = board; }

    // Copies the other node's nine cells; nothing else.
    void CopyCells(const CPuzzleNode& other) { m_cells = other.m_cells; }

    // Scans the board: the blank is the last 0 in row-major order, kNoBlank when there is none.
    void FindBlank();
    // Scans the board again and returns the blank found.
    Position GetBlank();

    // Moves the blank one cell. A direction outside Up..Left shows "ERROR MoveBlank"; a target
    // off the board (no blank, or a blank at the edge) leaves the board unchanged.
    void MoveBlank(Direction direction);

    bool IsEqual(const CPuzzleNode& other) const { return m_cells == other.m_cells; }

    void MarkOnPath() { m_onPath = 1; }
    std::int32_t IsOnPath() const { return m_onPath; }

    NodeState GetState() const { return m_state; }
    void SetState(NodeState state) { m_state = state; }
    std::int32_t GetDepth() const { return m_depth; }
    void SetDepth(std::int32_t depth) { m_depth = depth; }
    std::int32_t GetIndex() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }

private:
    std::int32_t m_depth = 0;
    std::int32_t m_index = 0;
    Board m_cells{};
    std::int32_t m_onPath = 0;
    NodeState m_state = NodeState::Generated;
    Position m_blank = kNoBlank;
};

#pragma once
// An estimate that adds up one part per tile (Manhattan distance, misplaced tiles): a table of
// each tile's part in each cell for one goal, the whole board's sum, and the change for one
// move, which is the moving tile's part alone. An estimate of this kind is its row's words, its
// largest value and its part of a tile in a cell.

#include "search/board/BoardGeometry.h"
#include "search/estimates/EstimateRow.h"

#include <array>
#include <cstdint>

// The part of `tile` standing in `cell` against the goal.
using TilePart = std::int32_t (*)(const Board& goal, std::int32_t tile, int cell);

template <const EstimateInfo& Info, std::int32_t Most, TilePart Part>
class CTileSum {
public:
    static constexpr const EstimateInfo& kInfo = Info;
    static constexpr std::int32_t kMost = Most;

    explicit CTileSum(const Board& goal) {
        // The blank's row stays 0: it is not a tile and adds nothing.
        for (int tile = 1; tile < kBoardCells; ++tile) {
            for (int cell = 0; cell < kBoardCells; ++cell) m_part[tile][cell] = Part(goal, tile, cell);
        }
    }

    std::int32_t Value(BoardCode board) const {
        std::int32_t sum = 0;
        for (int cell = 0; cell < kBoardCells; ++cell) sum += m_part[CodeValueAt(board, cell)][cell];
        return sum;
    }

    // The tile in `target` moves into the blank's cell.
    std::int32_t AfterMove(BoardCode parent, int target, std::int32_t h) const {
        const std::int32_t tile = CodeValueAt(parent, target);
        return h - m_part[tile][target] + m_part[tile][CodeBlankCell(parent)];
    }

private:
    std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> m_part{};  // [value][cell]
};

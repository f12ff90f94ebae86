#pragma once
// A packed board's place among the boards of its class, the boards it can reach by moves and
// that can reach it: the index the searches keep their tables by, one slot for each of the
// 9!/2 boards there are in a class. The blank's cell comes first, then the order of the tiles
// read row by row (the blank left out), of which half can occur in a class.

#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"

#include <array>
#include <cstdint>

// The boards that one board can reach, itself included.
inline constexpr std::int32_t kClassSize = kPermutationCount / 2;

namespace board_index_detail {

inline constexpr std::int32_t kTileOrdersInClass = kFactorial[kTiles] / 2;

// The weight of the tile in `cell` in the rank below, by whether the blank comes before it:
// (tiles - 1 - its place among the tiles)!. The blank itself adds nothing, whatever its weight.
inline constexpr std::array<std::array<std::int32_t, 2>, kBoardCells> kTileWeight = [] {
    std::array<std::array<std::int32_t, 2>, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        table[cell][0] = cell < kTiles ? kFactorial[kTiles - 1 - cell] : 0;
        table[cell][1] = cell > 0 ? kFactorial[kTiles - cell] : 0;
    }
    return table;
}();

// The rank of the order of the tiles read row by row, the blank left out, among the orders
// there are. Orders of ranks 2k and 2k + 1 differ by a swap of the last two tiles, so they
// differ in parity and only one of them is in a class: the rank halved is a place in the
// class. Without a branch on the blank, which stands anywhere: it counts as a tile already
// seen (bit 0 of `seen`), so a tile's count of smaller ones still to come is its value minus
// one minus the smaller tiles seen, and the blank's own count is 0.
constexpr std::int32_t TileOrderRank(BoardCode code) {
    const int blank = CodeBlankCell(code);
    std::uint32_t seen = 1;
    std::int32_t rank = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const auto value = static_cast<std::uint32_t>(CodeValueAt(code, cell));
        const std::uint32_t smaller = (1u << value) - 1;
        const auto below = static_cast<std::int32_t>(value) - kBitCount[seen & smaller];
        rank += below * kTileWeight[cell][cell > blank ? 1 : 0];
        seen |= 1u << value;
    }
    return rank;
}

}  // namespace board_index_detail

// From 0 to kClassSize - 1; two boards of one class never share an index.
constexpr std::int32_t BoardIndex(BoardCode code) {
    return CodeBlankCell(code) * board_index_detail::kTileOrdersInClass +
           board_index_detail::TileOrderRank(code) / 2;
}

// The index of `child`, the board `parent` (of index `parentIndex`) becomes when its blank
// moves to `target`: a move along a row keeps the order of the tiles, so only the blank's part
// of the index changes.
constexpr std::int32_t IndexAfterMove(std::int32_t parentIndex, BoardCode parent, int target,
                                      BoardCode child) {
    const int blank = CodeBlankCell(parent);
    if (target / kBoardSide != blank / kBoardSide) return BoardIndex(child);
    return parentIndex + (target - blank) * board_index_detail::kTileOrdersInClass;
}

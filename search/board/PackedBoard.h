#pragma once
// A permutation board (each of 0 to 8 once) packed into one 64-bit code, for the searches that
// hold many boards: four bits a cell, cell k in bits 4k to 4k + 3, and the blank's cell in
// bits 36 to 39, so that a move needs no scan for the blank.

#include "search/board/Board.h"
#include "search/board/BoardGeometry.h"

#include <cstdint>

using BoardCode = std::uint64_t;

inline constexpr int kCellBits = 4;
inline constexpr int kBlankShift = kBoardCells * kCellBits;
inline constexpr BoardCode kCellMask = 0xF;

constexpr std::int32_t CodeValueAt(BoardCode code, int cell) {
    return static_cast<std::int32_t>((code >> (cell * kCellBits)) & kCellMask);
}

constexpr int CodeBlankCell(BoardCode code) {
    return static_cast<int>((code >> kBlankShift) & kCellMask);
}

// The board must be a permutation board.
constexpr BoardCode PackBoard(const Board& board) {
    BoardCode code = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        code |= static_cast<BoardCode>(board.cells[cell]) << (cell * kCellBits);
    }
    return code | static_cast<BoardCode>(BlankCell(board)) << kBlankShift;
}

constexpr Board UnpackBoard(BoardCode code) {
    Board board;
    for (int cell = 0; cell < kBoardCells; ++cell) board.cells[cell] = CodeValueAt(code, cell);
    return board;
}

// The blank moves to `target`, a cell next to it; the tile there takes the blank's old cell.
constexpr BoardCode SlideBlank(BoardCode code, int target) {
    const int blank = CodeBlankCell(code);
    const BoardCode tile = static_cast<BoardCode>(CodeValueAt(code, target));
    code &= ~(kCellMask << (target * kCellBits));
    code |= tile << (blank * kCellBits);
    code &= ~(kCellMask << kBlankShift);
    return code | static_cast<BoardCode>(target) << kBlankShift;
}

constexpr std::int32_t CodeRank(BoardCode code) {
    return PermutationRankBy([code](int cell) { return CodeValueAt(code, cell); });
}

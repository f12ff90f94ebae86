#pragma once
// The 8-puzzle board: a 3x3 grid of 32-bit integers, row 0 at the top; 0 is the blank. The
// board enforces nothing about its contents: any integer may stand in any cell.

#include <array>
#include <cstdint>

inline constexpr int kBoardSide = 3;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;
// The cells that hold a tile when the board holds each value once: all but the blank's.
inline constexpr int kTiles = kBoardCells - 1;

// A cell position (row, column).
struct Position {
    std::int32_t row = 0;
    std::int32_t col = 0;

    friend constexpr bool operator==(const Position&, const Position&) = default;
};

// Cell k is (row k / 3, column k mod 3): the cells are numbered row by row.
constexpr int CellAt(int row, int col) {
    return row * kBoardSide + col;
}

constexpr int CellAt(Position p) {
    return CellAt(p.row, p.col);
}

constexpr Position PositionOf(int cell) {
    return {cell / kBoardSide, cell % kBoardSide};
}

struct Board {
    std::array<std::int32_t, kBoardCells> cells{};  // row by row

    constexpr std::int32_t& at(int row, int col) { return cells[CellAt(row, col)]; }
    constexpr std::int32_t at(int row, int col) const { return cells[CellAt(row, col)]; }

    friend constexpr bool operator==(const Board&, const Board&) = default;
};

// The blank position of a board that holds no 0.
inline constexpr std::int32_t kNoBlankCoord = 65535;
inline constexpr Position kNoBlank{kNoBlankCoord, kNoBlankCoord};

constexpr bool IsOnBoard(Position p) {
    return p.row >= 0 && p.row < kBoardSide && p.col >= 0 && p.col < kBoardSide;
}

// The direction in which the blank moves; also the order in which children are created.
enum class Direction : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };
inline constexpr int kDirectionCount = 4;

// The role of a search node.
enum class NodeState : std::int32_t { Duplicate = 0, Generated = 1, Chosen = 2 };

#pragma once
// The board's geometry, written once for every part of the program (the numbering of the
// cells is in Board.h): the blank, the neighbours of a cell in the move order Up, Right, Down,
// Left, the moves the blank may make, the Manhattan distance between cells and of a board
// against a goal, the count of misplaced tiles, and the permutations of 0 to 8 (rank, parity,
// solvability). Everything is constexpr, so the tables are built by the compiler.

#include "search/board/Board.h"

#include <array>
#include <cstdint>
#include <optional>

// No cell: off the board, or not on it at all.
inline constexpr int kNoCell = -1;

// ---- The blank: the last cell holding 0 in row-major order.

constexpr int BlankCell(const Board& board) {
    int blank = kNoCell;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (board.cells[cell] == 0) blank = cell;
    }
    return blank;
}

// kNoBlank when the board holds no 0.
constexpr Position BlankPosition(const Board& board) {
    const int cell = BlankCell(board);
    return cell == kNoCell ? kNoBlank : PositionOf(cell);
}

// ---- Moves of the blank.

inline constexpr std::array<Direction, kDirectionCount> kDirections{
    Direction::Up, Direction::Right, Direction::Down, Direction::Left};

// Where the blank at `from` goes, on the board or not; nothing for a direction outside Up..Left.
constexpr std::optional<Position> BlankTarget(Position from, Direction direction) {
    switch (direction) {
        case Direction::Up: return Position{from.row - 1, from.col};
        case Direction::Right: return Position{from.row, from.col + 1};
        case Direction::Down: return Position{from.row + 1, from.col};
        case Direction::Left: return Position{from.row, from.col - 1};
    }
    return std::nullopt;
}

// The cells next to one cell, indexed by Direction; kNoCell where the move leaves the board.
using CellNeighbours = std::array<int, kDirectionCount>;

inline constexpr std::array<CellNeighbours, kBoardCells> kNeighbours = [] {
    std::array<CellNeighbours, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        for (Direction direction : kDirections) {
            const Position to = *BlankTarget(PositionOf(cell), direction);
            table[cell][static_cast<int>(direction)] = IsOnBoard(to) ? CellAt(to) : kNoCell;
        }
    }
    return table;
}();

// The moves of a blank on each cell: 2 in a corner, 3 on an edge, 4 in the middle.
inline constexpr std::array<std::int32_t, kBoardCells> kMoveCount = [] {
    std::array<std::int32_t, kBoardCells> counts{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        for (int target : kNeighbours[cell]) counts[cell] += target != kNoCell ? 1 : 0;
    }
    return counts;
}();

// 1 for each direction, in Direction order, in which the blank may move and stay on the board.
using MoveFlags = std::array<std::int32_t, kDirectionCount>;

// No move at all for a blank that is not on the board (a board without a 0).
constexpr MoveFlags AllowedMoves(Position blank) {
    MoveFlags flags{};
    if (!IsOnBoard(blank)) return flags;
    const CellNeighbours& around = kNeighbours[CellAt(blank)];
    for (int d = 0; d < kDirectionCount; ++d) flags[d] = around[d] != kNoCell ? 1 : 0;
    return flags;
}

// ---- Manhattan distances.

// The number of moves between two cells on an empty board.
constexpr std::int32_t CellDistance(int from, int to) {
    const Position a = PositionOf(from);
    const Position b = PositionOf(to);
    const std::int32_t rows = a.row > b.row ? a.row - b.row : b.row - a.row;
    const std::int32_t cols = a.col > b.col ? a.col - b.col : b.col - a.col;
    return rows + cols;
}

inline constexpr std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> kCellDistance = [] {
    std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> table{};
    for (int from = 0; from < kBoardCells; ++from) {
        for (int to = 0; to < kBoardCells; ++to) table[from][to] = CellDistance(from, to);
    }
    return table;
}();

// The distance of a value that the goal does not hold; no real sum comes near it.
inline constexpr std::int32_t kNoDistance = 0xFFFF;

// The first cell in row-major order that holds the value, or kNoCell.
constexpr int FirstCellHolding(const Board& board, std::int32_t value) {
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (board.cells[cell] == value) return cell;
    }
    return kNoCell;
}

constexpr bool BoardHolds(const Board& board, std::int32_t value) {
    return FirstCellHolding(board, value) != kNoCell;
}

// The distance from `cell` to the first goal cell that holds the value, or kNoDistance.
constexpr std::int32_t DistanceToGoal(const Board& goal, std::int32_t value, int cell) {
    const int at = FirstCellHolding(goal, value);
    return at == kNoCell ? kNoDistance : kCellDistance[at][cell];
}

// The sum of the distances of the board's values to their goal cells. A cell that holds the
// goal's value at the same place, and a cell holding 0, add nothing; a value the goal lacks
// (its distance is kNoDistance) makes the sum kNoDistance. `distance(value, cell)` gives each
// distance: DistanceToGoal, or a table made from it for one goal.
template <class Distance>
constexpr std::int32_t ManhattanSumBy(const Board& board, const Board& goal, Distance&& distance) {
    std::int32_t sum = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const std::int32_t value = board.cells[cell];
        if (value == goal.cells[cell] || value == 0) continue;
        const std::int32_t d = distance(value, cell);
        if (d == kNoDistance) return kNoDistance;
        sum += d;
    }
    return sum;
}

constexpr std::int32_t ManhattanSum(const Board& board, const Board& goal) {
    return ManhattanSumBy(board, goal, [&goal](std::int32_t value, int cell) {
        return DistanceToGoal(goal, value, cell);
    });
}

// ---- Misplaced tiles.

// 1 when the cell holds a tile (not the blank) that the goal has elsewhere, else 0.
constexpr std::int32_t TileMisplaced(const Board& goal, std::int32_t value, int cell) {
    return value != 0 && goal.cells[cell] != value ? 1 : 0;
}

// The number of tiles that stand away from their goal cells; the blank is not counted.
constexpr std::int32_t MisplacedCount(const Board& board, const Board& goal) {
    std::int32_t count = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        count += TileMisplaced(goal, board.cells[cell], cell);
    }
    return count;
}

// ---- Permutations of 0 to 8.

// n! for n from 0 to 9.
inline constexpr std::array<std::int32_t, kBoardCells + 1> kFactorial = [] {
    std::array<std::int32_t, kBoardCells + 1> table{1};
    for (int n = 1; n <= kBoardCells; ++n) table[n] = table[n - 1] * n;
    return table;
}();

// 9!: the boards that hold each of 0 to 8 once.
inline constexpr std::int32_t kPermutationCount = kFactorial[kBoardCells];

// Whether the board holds each of 0 to 8 exactly once.
constexpr bool IsPermutationBoard(const Board& board) {
    std::array<bool, kBoardCells> seen{};
    for (std::int32_t v : board.cells) {
        if (v < 0 || v >= kBoardCells || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

// The number of set bits in each 9-bit mask: a table, as std::popcount may become a library
// call where the target has no instruction for it.
inline constexpr std::array<std::uint8_t, 1u << kBoardCells> kBitCount = [] {
    std::array<std::uint8_t, 1u << kBoardCells> table{};
    for (std::uint32_t mask = 1; mask < table.size(); ++mask) {
        table[mask] = static_cast<std::uint8_t>(table[mask >> 1] + (mask & 1u));
    }
    return table;
}();

// The rank of a permutation of 0 to 8 among all 9! in lexicographic order (0 for 0 1 2 ... 8),
// `valueAt(cell)` giving the value in each cell: a Board's cell, or one read from another form.
template <class ValueAt>
constexpr std::int32_t PermutationRankBy(ValueAt&& valueAt) {
    std::uint32_t used = 0;
    std::int32_t rank = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const auto value = static_cast<std::uint32_t>(valueAt(cell));
        const int smallerUsed = kBitCount[used & ((1u << value) - 1)];
        const std::int32_t below = static_cast<std::int32_t>(value) - smallerUsed;
        rank += below * kFactorial[kBoardCells - 1 - cell];
        used |= 1u << value;
    }
    return rank;
}

// The rank of a permutation board.
constexpr std::int32_t PermutationRank(const Board& board) {
    return PermutationRankBy([&board](int cell) { return board.cells[cell]; });
}

// The permutation board of the rank (0 to 9! - 1): the inverse of PermutationRank.
constexpr Board PermutationAt(std::int32_t rank) {
    std::array<std::int32_t, kBoardCells> left{0, 1, 2, 3, 4, 5, 6, 7, 8};
    Board board;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const int remaining = kBoardCells - cell;
        const std::int32_t radix = kFactorial[remaining - 1];
        const int pick = rank / radix;
        rank %= radix;
        board.cells[cell] = left[pick];
        for (int i = pick; i + 1 < remaining; ++i) left[i] = left[i + 1];
    }
    return board;
}

// The parity of the number of pairs of tiles (the blank left out) that stand in the wrong order.
constexpr int InversionParity(const Board& board) {
    int inversions = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        for (int j = i + 1; j < kBoardCells; ++j) {
            const std::int32_t a = board.cells[i];
            const std::int32_t b = board.cells[j];
            if (a != 0 && b != 0 && a > b) ++inversions;
        }
    }
    return inversions % 2;
}

// Whether moves can turn the start into the goal: both are permutation boards whose tiles have
// the same inversion parity.
constexpr bool IsSolvable(const Board& start, const Board& goal) {
    return IsPermutationBoard(start) && IsPermutationBoard(goal) &&
           InversionParity(start) == InversionParity(goal);
}

#pragma once
// Linear conflict: the Manhattan sum, plus two moves for each tile that must leave its row (or
// column) to let another tile of that line pass. Two tiles of one line conflict when both have
// their goal cells in that line and stand in the opposite order to them. Per line, the fewest
// tiles whose removal leaves the others in their goal order is the line's count minus its
// longest run in goal order; each removed tile must step out of the line and back, two moves
// that no Manhattan distance counts. Counting two per conflicting pair instead would overstate
// the moves left where one tile blocks two others.

#include "search/board/BoardGeometry.h"
#include "search/estimates/EstimateRow.h"
#include "search/estimates/Manhattan.h"

#include <array>
#include <cstdint>

class CLinearConflict {
public:
    static constexpr EstimateInfo kInfo{
        .word = "linear",
        .display = "linear conflict",
        .name = "线性冲突",
        .says = "the Manhattan sum plus 2 for each tile that must leave its row or column to "
                "let another tile of that line pass",
        .admissible = true,
        .consistent = true};
    // Each line can make all its tiles but one leave it.
    static constexpr std::int32_t kMost = CManhattan::kMost + 2 * 2 * kBoardSide * (kBoardSide - 1);

    explicit CLinearConflict(const Board& goal) : m_manhattan(goal) {
        for (std::int32_t value = 1; value < kBoardCells; ++value) {
            const Position at = PositionOf(FirstCellHolding(goal, value));
            for (int i = 0, power = 1; i < kBoardSide; ++i, power *= kDigitBase) {
                m_digit[at.row][value][i] = (at.col + 1) * power;
                m_digit[kBoardSide + at.col][value][i] = (at.row + 1) * power;
            }
        }
    }

    std::int32_t Value(BoardCode board) const {
        std::int32_t removals = 0;
        for (int line = 0; line < kLines; ++line) removals += Removals(board, line);
        return m_manhattan.Value(board) + 2 * removals;
    }

    std::int32_t AfterMove(BoardCode parent, int target, std::int32_t h) const {
        const int blank = CodeBlankCell(parent);
        const BoardCode child = SlideBlank(parent, target);
        const std::int32_t distance = m_manhattan.AfterMove(parent, target, 0);
        // A move along a row changes two columns, a move along a column two rows; the other
        // lines keep their tiles in their order.
        const bool alongRow = target / kBoardSide == blank / kBoardSide;
        const int first = alongRow ? kBoardSide + blank % kBoardSide : blank / kBoardSide;
        const int second = alongRow ? kBoardSide + target % kBoardSide : target / kBoardSide;
        return h + distance + 2 * (Removals(child, first) + Removals(child, second) -
                                   Removals(parent, first) - Removals(parent, second));
    }

private:
    static constexpr int kLines = 2 * kBoardSide;  // the rows, then the columns
    static constexpr int kDigitBase = kBoardSide + 1;
    static constexpr int kKeys = [] {
        int keys = 1;
        for (int i = 0; i < kBoardSide; ++i) keys *= kDigitBase;
        return keys;
    }();

    // A line's key: a digit for each of its cells in order, 0 for a value whose goal cell lies
    // outside the line (the blank included), else 1 + the goal cell's place along the line.
    std::int32_t Removals(BoardCode board, int line) const {
        std::int32_t key = 0;
        for (int i = 0; i < kBoardSide; ++i) {
            const int cell = kLineCells[line][i];
            key += m_digit[line][CodeValueAt(board, cell)][i];
        }
        return kRemovals[key];
    }

    static constexpr std::array<std::array<int, kBoardSide>, kLines> kLineCells = [] {
        std::array<std::array<int, kBoardSide>, kLines> cells{};
        for (int line = 0; line < kBoardSide; ++line) {
            for (int i = 0; i < kBoardSide; ++i) {
                cells[line][i] = CellAt(line, i);
                cells[kBoardSide + line][i] = CellAt(i, line);
            }
        }
        return cells;
    }();

    // The fewest tiles to remove from a line of that key so that the rest stand in goal order:
    // the tiles of the line minus the longest increasing run of their goal places.
    static constexpr std::array<std::int32_t, kKeys> kRemovals = [] {
        std::array<std::int32_t, kKeys> removals{};
        for (int key = 0; key < kKeys; ++key) {
            std::array<int, kBoardSide> places{};
            int count = 0;
            for (int i = 0, rest = key; i < kBoardSide; ++i, rest /= kDigitBase) {
                if (rest % kDigitBase != 0) places[count++] = rest % kDigitBase;
            }
            std::array<int, kBoardSide> longest{};  // ending at each tile
            int best = 0;
            for (int i = 0; i < count; ++i) {
                longest[i] = 1;
                for (int j = 0; j < i; ++j) {
                    if (places[j] < places[i] && longest[j] + 1 > longest[i]) longest[i] = longest[j] + 1;
                }
                if (longest[i] > best) best = longest[i];
            }
            removals[key] = count - best;
        }
        return removals;
    }();

    CManhattan m_manhattan;
    // [line][value][place along the line]: the value's digit times the place's power.
    std::array<std::array<std::array<std::int32_t, kBoardSide>, kBoardCells>, kLines> m_digit{};
};

#pragma once
// Gaschnig's estimate: the moves left in the relaxed puzzle where the blank may swap with any
// tile, wherever it stands. Swapping it with the tile whose goal cell it is on puts that tile
// home; with the blank home, it must first swap with a misplaced tile to start on another.
//
// In closed form, over the board's permutation s (each cell to the goal cell of what it
// holds): the misplaced tiles plus one for each cycle of s, not a fixed cell, that does not
// hold the blank. Write P for that sum. Every swap of two cells splits one cycle of s in two or
// joins two into one; going through the cases of a swap of the blank with a tile t:
//   - t goes home (the blank is on its goal cell): one tile fewer misplaced, the cycles
//     without the blank unchanged: P - 1;
//   - t leaves home: one tile more misplaced, its fixed cell joins the blank's cycle: P + 1;
//   - t misplaced both before and after, in the blank's cycle: the cycle splits, and the part
//     holding t is a new cycle without the blank: P + 1;
//   - t misplaced both before and after, in another cycle: that cycle joins the blank's: P - 1.
// So each swap changes P by exactly one, P is 0 at the goal alone, and no sequence of swaps
// reaches the goal in fewer than P. The swaps described at the top take exactly P: the blank's
// cycle of k tiles takes k swaps, each putting a tile home, and another cycle of k tiles takes
// one swap to start on it and k more, its k + 1 in P. A real move is such a swap, so the value
// changes by exactly one per move: it never overstates the moves left and is consistent.

#include "search/board/BoardGeometry.h"
#include "search/estimates/EstimateRow.h"

#include <array>
#include <cstdint>

class CGaschnig {
public:
    static constexpr EstimateInfo kInfo{
        .word = "gaschnig",
        .display = "Gaschnig",
        .name = "Gaschnig 距离（松弛问题：数字可跳到空格）",
        .says = "the swaps that turn the board into the goal when the blank may swap with any "
                "tile: the misplaced tiles plus one for each cycle of them without the blank",
        .admissible = true,
        .consistent = true};
    // Eight tiles misplaced, in at most four cycles (two tiles each) with the blank home; with
    // the blank away, its cycle holds a tile, and the other seven make at most three.
    static constexpr std::int32_t kMost = kTiles + kTiles / 2;

    explicit CGaschnig(const Board& goal) {
        for (std::int32_t value = 0; value < kBoardCells; ++value) {
            m_home[value] = FirstCellHolding(goal, value);
        }
    }

    std::int32_t Value(BoardCode board) const {
        std::uint32_t seen = 0;
        // The blank's cycle of k cells holds k - 1 tiles, one swap each.
        std::int32_t swaps = -1;
        for (int cell = CodeBlankCell(board); (seen & Bit(cell)) == 0; cell = Next(board, cell)) {
            seen |= Bit(cell);
            ++swaps;
        }
        for (int start = 0; start < kBoardCells; ++start) {
            if ((seen & Bit(start)) != 0 || Next(board, start) == start) continue;
            // A cycle without the blank: one swap to take the blank in, then one per tile.
            ++swaps;
            for (int cell = start; (seen & Bit(cell)) == 0; cell = Next(board, cell)) {
                seen |= Bit(cell);
                ++swaps;
            }
        }
        return swaps;
    }

    // The cases above, the tile in `target` swapping with the blank.
    std::int32_t AfterMove(BoardCode parent, int target, std::int32_t h) const {
        const int blank = CodeBlankCell(parent);
        const int home = m_home[CodeValueAt(parent, target)];
        if (home == blank) return h - 1;
        if (home == target) return h + 1;
        return InBlankCycle(parent, target) ? h + 1 : h - 1;
    }

private:
    static constexpr std::uint32_t Bit(int cell) { return 1u << cell; }

    // The goal cell of what `cell` holds.
    int Next(BoardCode board, int cell) const { return m_home[CodeValueAt(board, cell)]; }

    bool InBlankCycle(BoardCode board, int cell) const {
        const int blank = CodeBlankCell(board);
        for (int at = Next(board, blank); at != blank; at = Next(board, at)) {
            if (at == cell) return true;
        }
        return false;
    }

    std::array<int, kBoardCells> m_home{};  // [value]: its goal cell
};

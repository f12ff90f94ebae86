#include "tests/search/PlainEstimates.h"

#include "search/board/BoardGeometry.h"

#include <array>
#include <functional>
#include <map>
#include <queue>
#include <utility>
#include <vector>

std::int32_t SwapByStep(const Board& board, const Board& goal) {
    Board now = board;
    std::int32_t swaps = 0;
    while (now != goal) {
        const int blank = BlankCell(now);
        int with = kNoCell;
        if (goal.cells[blank] != 0) {
            with = FirstCellHolding(now, goal.cells[blank]);
        } else {
            for (int cell = 0; cell < kBoardCells && with == kNoCell; ++cell) {
                if (now.cells[cell] != goal.cells[cell]) with = cell;
            }
        }
        std::swap(now.cells[blank], now.cells[with]);
        ++swaps;
    }
    return swaps;
}

namespace {

constexpr int kPartTiles = 4;

// The cells of the blank and of a part's four tiles, in order.
using Placing = std::array<int, kPartTiles + 1>;
using PartTable = std::map<Placing, std::int32_t>;

Placing PlacingOf(const Board& board, int part) {
    Placing placing{FirstCellHolding(board, 0)};
    for (int i = 1; i <= kPartTiles; ++i) placing[i] = FirstCellHolding(board, part * kPartTiles + i);
    return placing;
}

// Dijkstra's search from the goal's placing: a move of the blank onto one of the part's tiles
// costs 1 and takes that tile to the blank's cell, any other move costs 0.
PartTable PartTableOf(const Board& goal, int part) {
    PartTable table;
    using Reached = std::pair<std::int32_t, Placing>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> open;
    open.push({0, PlacingOf(goal, part)});
    while (!open.empty()) {
        const auto [cost, placing] = open.top();
        open.pop();
        if (table.count(placing) != 0) continue;
        table[placing] = cost;
        for (const int target : kNeighbours[placing[0]]) {
            if (target == kNoCell) continue;
            Placing next = placing;
            std::int32_t step = 0;
            for (int i = 1; i <= kPartTiles; ++i) {
                if (next[i] == target) {
                    next[i] = placing[0];
                    step = 1;
                }
            }
            next[0] = target;
            if (table.count(next) == 0) open.push({cost + step, next});
        }
    }
    return table;
}

using GoalTables = std::array<PartTable, 2>;

const GoalTables& TablesOf(const Board& goal) {
    static std::map<std::array<std::int32_t, kBoardCells>, GoalTables> made;
    auto found = made.find(goal.cells);
    if (found == made.end()) {
        found = made.emplace(goal.cells, GoalTables{PartTableOf(goal, 0), PartTableOf(goal, 1)})
                    .first;
    }
    return found->second;
}

}  // namespace

std::int32_t PlainPatternSum(const Board& board, const Board& goal) {
    const GoalTables& tables = TablesOf(goal);
    return tables[0].at(PlacingOf(board, 0)) + tables[1].at(PlacingOf(board, 1));
}

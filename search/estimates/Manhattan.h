#pragma once
// The sum of the tiles' Manhattan distances to their goal cells.

#include "search/estimates/TileSum.h"

inline constexpr EstimateInfo kManhattanInfo{
    .word = "manhattan",
    .display = "Manhattan",
    .name = "曼哈顿距离",
    .says = "the sum of the tiles' Manhattan distances to their goal cells",
    .admissible = true,
    .consistent = true};

constexpr std::int32_t ManhattanPart(const Board& goal, std::int32_t tile, int cell) {
    return DistanceToGoal(goal, tile, cell);
}

// Each tile at most a corner from its goal cell.
using CManhattan = CTileSum<kManhattanInfo, kTiles * 2 * (kBoardSide - 1), &ManhattanPart>;

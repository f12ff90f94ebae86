#pragma once
// The number of tiles away from their goal cells; the blank is not counted.

#include "search/estimates/TileSum.h"

inline constexpr EstimateInfo kMisplacedInfo{
    .word = "misplaced",
    .display = "misplaced",
    .name = "不在位的将牌数",
    .says = "the number of tiles not on their goal cells (the blank not counted)",
    .admissible = true,
    .consistent = true};

constexpr std::int32_t MisplacedPart(const Board& goal, std::int32_t tile, int cell) {
    return TileMisplaced(goal, tile, cell);
}

using CMisplaced = CTileSum<kMisplacedInfo, kTiles, &MisplacedPart>;

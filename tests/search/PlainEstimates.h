#pragma once
// Gaschnig's estimate and the pattern database counted plainly, from what they say they count
// rather than as the engine counts them: the swaps made one by one, and each part's table
// found by a search of its own kind over placings kept in a map.

#include "search/board/Board.h"

#include <cstdint>

// Swaps the blank with a tile until the board is the goal: with the tile whose goal cell the
// blank is on, else (the blank home) with the first misplaced tile; the number of swaps.
std::int32_t SwapByStep(const Board& board, const Board& goal);

// Of each part, tiles 1 to 4 and 5 to 8: the fewest moves of its own tiles that bring them and
// the blank to their goal cells, the other tiles moved for nothing; the two added up. Each
// goal's tables are made once.
std::int32_t PlainPatternSum(const Board& board, const Board& goal);

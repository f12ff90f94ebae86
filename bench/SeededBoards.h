#pragma once
// Boards the benchmarks search from, the same on every run: shuffles of 0 to 8 by a fixed
// generator.

#include "search/board/Board.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// `count` shuffles drawn with `seed`, each whose tiles' parity differs from the goal's mended
// by swapping its first two tiles, so that every board can reach the goal.
std::vector<Board> SeededBoards(std::size_t count, std::uint64_t seed, const Board& goal);

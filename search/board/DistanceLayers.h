#pragma once
// The boards of a goal's class layer by layer: layer d holds every board whose fewest moves to
// the goal are exactly d, found by one breadth-first pass from the goal over the 9!/2 boards
// of its class (BoardIndex.h). A board taken from layer d is d moves away at the fewest,
// which the end of a random walk of d moves need not be: a walk may turn back or cut a corner.

#include "search/board/Board.h"
#include "search/board/PackedBoard.h"

#include <cstdint>
#include <optional>
#include <vector>

class DistanceLayers {
public:
    // The goal must be a permutation board.
    explicit DistanceLayers(const Board& goal);

    // The last layer: the most moves any board of the class needs (31 for 1 to 8, blank last).
    std::int32_t Farthest() const;

    // The number of boards in layer `moves`; 0 below 0 and past the farthest.
    std::int32_t LayerSize(std::int32_t moves) const;

    // Board number `pick` of layer `moves`, counted modulo the layer's size, so that a pick
    // drawn uniformly from 64 bits draws each board of the layer alike (to within the layer's
    // size over 2^64); nothing where the layer is empty.
    std::optional<Board> BoardAt(std::int32_t moves, std::uint64_t pick) const;

private:
    std::vector<BoardCode> m_boards;          // as the pass reaches them: layer by layer
    std::vector<std::int32_t> m_layerStarts;  // where each layer starts in m_boards, then the end
};

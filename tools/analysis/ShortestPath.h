#pragma once
// Shortest move sequences for boards that are permutations of 0 to 8, from one breadth-first
// search that starts at the goal and reaches each of the 9!/2 = 181,440 boards that can get
// there. Boards are indexed by their rank among the 9! permutations (PermutationRank in
// search/board/BoardGeometry.h).

#include "search/board/Board.h"

#include <cstdint>
#include <optional>
#include <vector>

class DistanceTable {
public:
    // The goal must be a permutation board.
    explicit DistanceTable(const Board& goal);

    // The fewest moves from `start` (a permutation board) to the goal; none when no sequence
    // of moves joins them.
    std::optional<std::int32_t> Distance(const Board& start) const;

    // A shortest move sequence from `start` to the goal, both included; none as above. Of
    // several equally short ones it takes the blank's moves in the order up, right, down, left.
    std::optional<std::vector<Board>> Path(const Board& start) const;

private:
    std::vector<std::uint8_t> m_distance;  // by rank; kUnreached where the goal is out of reach
};

// A shortest move sequence between two permutation boards, or none at once when the parity
// rule says that none exists.
std::optional<std::vector<Board>> ShortestPath(const Board& start, const Board& goal);

#pragma once
// The h of the search: the sum of the Manhattan distances of a board's tiles to their goal
// cells, as the engine scores the children it chooses from.

#include "search/PuzzleSolver.h"

#include <cstdint>
#include <vector>

// The h of every node of the list towards the goal, in list order; CPuzzleSolver::kNoDistance
// for a board that holds a value the goal does not.
std::vector<std::int32_t> ManhattanSums(const NodeList& nodes, const Board& goal);

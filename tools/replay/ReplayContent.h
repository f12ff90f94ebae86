#pragma once
// What the replay page shows: the nodes of one search in list order, the view mode, what the
// search says about itself, the h of every node, and what the caller knows of a shortest path.

#include "draw/ViewMode.h"
#include "search/described/PuzzleSolver.h"
#include "draw/SearchFacts.h"

#include <cstdint>
#include <optional>
#include <vector>

// A shortest path from the start to the goal, as far as the caller worked it out.
struct ShortestFacts {
    std::optional<std::int32_t> moves;  // the fewest moves, when known
    std::vector<Board> path;            // start to goal, to show beside the greedy path; or none
};

struct ReplayContent {
    const NodeList& nodes;
    ViewMode mode;
    SearchFacts facts;
    std::vector<std::int32_t> heights;  // the h of each node, in list order
    ShortestFacts shortest{};
    std::optional<int> scale{};  // the drawing's zoom at first (--scale), where given
};

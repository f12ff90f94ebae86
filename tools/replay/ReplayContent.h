#pragma once
// What the replay page shows: the nodes of one search in list order, the view mode, what the
// search says about itself, and the h of every node.

#include "draw/ViewMode.h"
#include "search/PuzzleSolver.h"
#include "draw/SearchFacts.h"

#include <cstdint>
#include <vector>

struct ReplayContent {
    const NodeList& nodes;
    ViewMode mode;
    SearchFacts facts;
    std::vector<std::int32_t> heights;  // the h of each node, in list order
    int scale = 1;                      // the drawing's zoom at first (--scale)
};

#pragma once
// The search that --render draws: the nodes it made (after Exhausted too), what it says
// about itself, and for the page what the caller knows of a shortest path.

#include "draw/SearchFacts.h"
#include "search/described/PuzzleSolver.h"
#include "tools/replay/ReplayContent.h"

struct SearchPicture {
    const NodeList& nodes;
    SearchFacts facts;
    ShortestFacts shortest{};
};

#pragma once
// The search that --render draws: the nodes it made (after Exhausted too) and what it says
// about itself.

#include "draw/SearchFacts.h"
#include "search/PuzzleSolver.h"

struct SearchPicture {
    const NodeList& nodes;
    SearchFacts facts;
};

#pragma once
// A plain model of bidirectional breadth-first search (search/searches/BidirectionalCore.h):
// each end a map of the boards it has reached (g, the board that reached it, expanded or not)
// and a queue of whole boards, a layer taken as every board of the queue with that layer's g.
// The searcher's tests compare the two expansion by expansion, the branch of each step included.

#include "tests/search/SearchModel.h"

// Start and goal must be permutation boards that moves can join.
ModelRun BidirectionalModel(const SearchRequest& request);

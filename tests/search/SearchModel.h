#pragma once
// A plain model of the rule of the searches students compare (search/BestFirstSearch.h),
// written to be read rather than to be fast: boards in a map, the open list scanned for its
// smallest key, a dropped entry erased at once, every estimate worked out afresh from the
// whole board, the moves found from rows and columns. The searcher's tests compare the two
// expansion by expansion.

#include "search/SearchKind.h"
#include "search/SearchRecord.h"

#include <vector>

struct ModelRun {
    SearchResult result;
    std::vector<ExpansionStep> steps;
};

// Start and goal must be permutation boards that moves can join.
ModelRun ModelSearch(SearchKind kind, Heuristic heuristic, const Board& start, const Board& goal);

#pragma once
// A*: one open list ordered by f = g + h with unit move cost, then by h, then the board added
// first (the rule and the counts: BestFirstSearch.h). Both estimates never overstate the moves
// left, so the path it finds is a shortest one.

#include "search/BestFirstSearch.h"

SearchResult AStarSearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                         Heuristic heuristic, SearchTrace* trace = nullptr);

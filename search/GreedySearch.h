#pragma once
// Textbook greedy best-first search: one open list ordered by the estimate h alone, the board
// added first among equal estimates (the rule and the counts: BestFirstSearch.h). Unlike the
// program's own search it may return to any board on the open list, not only to the children
// of the board it just expanded, so it always finds the goal, though not by a shortest path.

#include "search/BestFirstSearch.h"

SearchResult GreedySearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                          Heuristic heuristic, SearchTrace* trace = nullptr);

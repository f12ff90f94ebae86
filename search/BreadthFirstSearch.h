#pragma once
// Breadth-first search: the open list in the order boards were added, no estimate (h is 0 for
// every board); the rule and the counts: BestFirstSearch.h. It finds a shortest path.

#include "search/BestFirstSearch.h"

SearchResult BreadthFirstSearch(CBoardSearcher& searcher, const Board& start, const Board& goal,
                                SearchTrace* trace = nullptr);

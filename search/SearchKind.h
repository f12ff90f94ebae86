#pragma once
// The searches students compare with the program's own, by kind, for callers that choose one
// at run time.

#include "search/BestFirstSearch.h"

enum class SearchKind { Greedy, AStar, BreadthFirst };

// Breadth-first search uses no heuristic and ignores the one given.
SearchResult RunSearch(CBoardSearcher& searcher, SearchKind kind, const Board& start,
                       const Board& goal, Heuristic heuristic, SearchTrace* trace = nullptr);

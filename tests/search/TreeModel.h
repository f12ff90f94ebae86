#pragma once
// A plain model of the tree search (search/searches/TreeBestFirst.h), written to be read rather
// than to be fast: every node a whole board with its g, h and parent, the open list scanned for
// its least (key, h where the row then orders by it, order added), every estimate worked out
// afresh from the whole board by its row, the moves found from rows and columns, and the board
// an expansion came from told by comparing whole boards. It stops as the searcher does at the
// request's budget of expansions and at a bound on the nodes held.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TreeModelRun {
    SearchResult result;
    std::vector<ExpansionStep> steps;  // with their children, openFront, counts and ties
    std::optional<ScoredBoard> goal;   // as it was taken off
};

// The request's repeats must be Parent or None; start and goal permutation boards that moves
// can join.
TreeModelRun ModelTreeSearch(const SearchRequest& request, std::int32_t mostNodes);

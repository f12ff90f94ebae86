#pragma once
// A plain model of recursive best-first search (search/searches/RecursiveBestFirstCore.h), as
// the textbook writes it: a function that calls itself, boards held whole, the path a vector of
// boards searched from end to end, every estimate worked out afresh from the whole board by its
// row. The searcher's tests compare the two expansion by expansion, the branch of each step
// included.

#include "tests/search/SearchModel.h"

// The request's estimate may be nullptr (h = 0); start and goal must be permutation boards
// that moves can join.
ModelRun RecursiveBestFirstModel(const SearchRequest& request);

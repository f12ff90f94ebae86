#pragma once
// A plain model of the rule of the searches that order one open list (search/searches/
// BestFirstCore.h), written to be read rather than to be fast: boards in a map, the open list
// scanned for its smallest key, a dropped entry erased at once, every estimate worked out
// afresh from the whole board by its row, the key made from the row's key rule, the moves found
// from rows and columns. The searcher's tests compare the two expansion by expansion.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <optional>
#include <vector>

class CSearcher;

struct ModelRun {
    SearchResult result;
    std::vector<ExpansionStep> steps;
    std::optional<ScoredBoard> goal;  // as it was taken off
};

// The request's search must order one open list (its key rule is given); start and goal must
// be permutation boards that moves can join.
ModelRun ModelSearch(const SearchRequest& request);

// Runs the request on the searcher with a trace of every step and its branch and expects what
// a model's run of it gave: the result, the goal taken, every step; then the same result without
// a trace, and its counts alone. Gives the steps the model made.
const std::vector<ExpansionStep>& ExpectTheModelsRun(CSearcher& searcher,
                                                     const SearchRequest& request,
                                                     const ModelRun& model);

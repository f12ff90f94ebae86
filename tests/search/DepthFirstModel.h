#pragma once
// A plain model of the rule of the depth-first searches (search/searches/DepthFirstCore.h),
// written to be read rather than to be fast: a recursive visit of Board values, the current
// path a vector searched from its start, every estimate worked out afresh from the whole board
// by its row, the key made from the row's key rule, the moves found from rows and columns.
// The searcher's tests compare the two: counts, passes, order, path and every step.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <optional>
#include <vector>

// How the modelled row runs its passes.
enum class ModelPasses {
    One,         // depth-limited: one pass under the request's limit
    Deepening,   // iterative deepening: the limits 0, 1, 2, ...
    Thresholds,  // IDA*: f thresholds
};

struct DepthFirstModelRun {
    SearchResult result;
    std::vector<ExpansionStep> steps;  // each with its branch and the first kTracedOpenEntries
                                       // boards still to visit
    std::optional<ScoredBoard> goal;   // as it was taken
};

// Start and goal must be permutation boards that moves can join; the request's limit lies
// from 0 to kMostLimit.
DepthFirstModelRun ModelDepthFirst(const SearchRequest& request, ModelPasses passes);

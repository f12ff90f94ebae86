#pragma once
// Writes the result of one search as text lines or as one JSON object.

#include "search/PuzzleSolver.h"

#include <iosfwd>

struct SearchReport {
    SearchOutcome outcome;
    const NodeList& nodes;  // the handed-over list, or the nodes the solver kept
};

const char* OutcomeName(SearchOutcome outcome);
const char* StateName(NodeState state);

// "<Outcome> <N>", then "depth index state onpath c00 ... c22" per node in list order.
void WriteText(std::ostream& out, const SearchReport& report);
// {"outcome":..., "count":..., "nodes":[...], "path":[boards on the path]}
void WriteJson(std::ostream& out, const SearchReport& report);

#pragma once
// Writes the result of one search as text lines or as one JSON object.

#include "search/described/PuzzleSolver.h"

#include <iosfwd>
#include <optional>
#include <vector>

// The answer to --optimal: a shortest move sequence, start and goal included, or none when no
// sequence of moves joins them.
struct OptimalAnswer {
    std::optional<std::vector<Board>> path;
};

struct SearchReport {
    SearchOutcome outcome;
    const NodeList& nodes;                   // every node of the search, in list order
    const OptimalAnswer* optimal = nullptr;  // written after the rest when it is there
};

const char* OutcomeName(SearchOutcome outcome);
// "c00 c01 c02 c10 c11 c12 c20 c21 c22" and a line break.
void WriteBoardLine(std::ostream& out, const Board& board);
const char* StateName(NodeState state);

// "<Outcome> <N>", then "depth index state onpath c00 ... c22" per node in list order; with an
// optimal answer then "Optimal <moves>" and "c00 ... c22" per board, or "Optimal none".
void WriteText(std::ostream& out, const SearchReport& report);
// {"outcome":..., "count":..., "nodes":[...], "path":[boards on the path]}, with an optimal
// answer also "optimal":{"moves":..., "path":[boards]}, or "optimal":null.
void WriteJson(std::ostream& out, const SearchReport& report);

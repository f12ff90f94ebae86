#pragma once
// The search as a row of expansions, read off its node list: for each expansion the h of the
// board expanded and its children in the order the engine made them, with what became of each.
// Plain C++ on the engine's types, for any front end that replays a search.

#include "search/board/Board.h"
#include "search/described/PuzzleSolver.h"
#include "search/described/SearchOutcome.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct DescentChild {
    Direction move;  // where the blank went
    std::int32_t h;
    bool duplicate;  // equal to a node made before: dropped
    bool chosen;     // the child the search moved on to

    friend constexpr bool operator==(const DescentChild&, const DescentChild&) = default;
};

struct DescentStep {
    std::int32_t expandedH;
    std::vector<DescentChild> children;  // in the order made: the blank moves Up, Right, Down, Left
};

struct DescentSteps {
    std::int32_t startH = 0;
    std::vector<DescentStep> steps;  // step k (from 1) is steps[k - 1]
    SearchOutcome outcome = SearchOutcome::Found;
    std::size_t nodeCount = 0;
    // Whether the board the search ended on, the last chosen (or the start), is the goal: a
    // board with h = 0 need not be, where a value repeats or more than one blank is given.
    bool endsOnGoal = true;
};

// The expansions of a search that ended with `outcome`; h is the engine's, towards `goal`.
DescentSteps StepsOfDescent(const NodeList& nodes, const Board& goal, SearchOutcome outcome);

// The child chosen at the step, or nullptr when the search could choose none.
const DescentChild* ChosenChild(const DescentStep& step);

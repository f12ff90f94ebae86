#pragma once
// The one check of a start and a goal board before a search, for every front end that takes
// boards as typed: the start must hold a blank (0), and every value of the start must occur
// somewhere on the goal. Values need not lie in 0 to 8, may repeat, and the goal may hold
// values the start lacks. A start without a blank is refused as NoBlank, whatever else is
// wrong with it.

#include "search/board/Board.h"
#include "search/described/SearchOutcome.h"

#include <cstdint>
#include <optional>

// Whether the board holds a 0.
bool HoldsBlank(const Board& board);

// The first value of the start, in row-major order, that occurs nowhere on the goal.
std::optional<std::int32_t> FirstStartValueNotInGoal(const Board& start, const Board& goal);

struct InputRefusal {
    SearchOutcome code = SearchOutcome::NoBlank;  // NoBlank or Mismatch
    std::int32_t missing = 0;                     // with Mismatch: the first value the goal lacks
};

// Nothing when a search may start from the pair.
std::optional<InputRefusal> CheckInput(const Board& start, const Board& goal);

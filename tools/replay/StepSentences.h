#pragma once
// The sentence that says what each step of a replayed search did and why, in the words of
// res/ReplayTexts.h. Plain C++: no toolkit.

#include "search/board/Board.h"
#include "tools/replay/DescentSteps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StepSentence {
    std::string seen;    // what the expansion made: said as soon as its children show
    std::string choice;  // what the search did with them: said with the choice; may be empty
};

// Step 0 (the start) and then one sentence for each expansion.
std::vector<StepSentence> SentencesOfSearch(const DescentSteps& steps);

// What is true of the search's end, said after the words of its box: where it stopped and
// why, whether that board is the goal.
std::string OutcomeMeaning(const DescentSteps& steps);

// A path's length with the fewest moves beside it, where they are known: "步数：47，最少 31 步".
std::string MovesLine(std::int32_t moves, std::optional<std::int32_t> fewestMoves);

// Whether the start can reach the goal, by the parity of their inversions, and with a reach
// the fewest moves when they are known.
std::string ReachSentence(const Board& start, const Board& goal,
                          std::optional<std::int32_t> fewestMoves);

/*
 * Refuses a pair of boards by looking values up one at a time, the start's blank before anything
 * on the goal.
 */
#include "search/described/InputCheck.h"

#include "search/board/BoardGeometry.h"

bool HoldsBlank(const Board& board) {
    return BoardHolds(board, 0);
}

std::optional<std::int32_t> FirstStartValueNotInGoal(const Board& start, const Board& goal) {
    for (std::int32_t value : start.cells) {
        if (!BoardHolds(goal, value)) return value;
    }
    return std::nullopt;
}

std::optional<InputRefusal> CheckInput(const Board& start, const Board& goal) {
    if (!HoldsBlank(start)) return InputRefusal{SearchOutcome::NoBlank};
    // Tests whether a value was found, not the value itself: a goal without a blank gives a
    // missing 0.
    if (const std::optional<std::int32_t> missing = FirstStartValueNotInGoal(start, goal)) {
        return InputRefusal{SearchOutcome::Mismatch, *missing};
    }
    return std::nullopt;
}

#pragma once
// The pairs of boards that the input check is tried on, written as the advanced dialog's boxes
// take them: the dialog and ravo-solve are both held to these rows, so they agree.

#include "search/described/SearchOutcome.h"

#include <cstdint>
#include <optional>
#include <vector>

struct InputCheckRow {
    const char* name;
    const char* goal;
    const char* start;
    std::optional<SearchOutcome> refusal;  // nothing when the pair is accepted
    std::int32_t missing = 0;              // with Mismatch: the start value the goal lacks
};

inline const std::vector<InputCheckRow> kInputCheckRows = {
    {"DefaultsAccepted", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", std::nullopt},
    {"StartWithoutBlankIsNoBlank", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 9",
     SearchOutcome::NoBlank},
    {"GoalMissingAStartValueIsMismatch", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 8 0",
     SearchOutcome::Mismatch, 8},
    {"NoBlankTakesPrecedenceOverMismatch", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 9 10",
     SearchOutcome::NoBlank},
    {"AllStartBlanksAccepted", "1 2 3/4 5 6/7 8 0", "0 0 0/0 0 0/0 0 0", std::nullopt},
    {"SeveralStartBlanksAccepted", "1 2 3/4 5 6/7 8 0", "0 2 3/4 0 6/7 8 0", std::nullopt},
    {"AllStartBlanksGoalWithoutBlankIsMismatch", "1 1 1/1 1 1/1 1 1", "0 0 0/0 0 0/0 0 0",
     SearchOutcome::Mismatch, 0},
    {"RepeatedStartValuesAccepted", "4 1 3/2 5 6/7 8 0", "1 1 1/1 1 1/1 1 0", std::nullopt},
    {"GoalExtraValueNotExamined", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 7 0", std::nullopt},
    {"NegativeAndLargeValuesAccepted", "-5 2147483647 -2147483648/4 5 6/7 8 0",
     "-2147483648 -5 2147483647/4 5 6/7 8 0", std::nullopt},
    {"SignsAccepted", "+1 2 3/4 5 6/7 8 -0", "1 2 3/4 5 6/7 8 +0", std::nullopt},
    {"BlankMissingFromGoalIsMismatch", "1 2 3/4 5 6/7 8 9", "1 2 3/4 5 6/7 8 0",
     SearchOutcome::Mismatch, 0},
    // Once searched and reported Found by ravo-solve: the goal's -5 stands where its blank was.
    {"NegativeGoalValueInsteadOfBlankIsMismatch", "1 2 3/4 5 6/7 8 -5", "1 2 3/4 5 6/7 8 0",
     SearchOutcome::Mismatch, 0},
    {"NegativeStartValueMissingIsMismatch", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 0 -5",
     SearchOutcome::Mismatch, -5},
    {"LargeStartValueMissingIsMismatch", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 0 2147483647",
     SearchOutcome::Mismatch, 2147483647},
    {"FirstMissingValueInReadingOrderIsNamed", "1 2 3/4 5 6/7 8 0", "9 2 3/4 5 6/7 10 0",
     SearchOutcome::Mismatch, 9},
};

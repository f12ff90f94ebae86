#pragma once
// Helpers for the tests of the searches students compare: printing their records, checking a
// path move by move, and a trace that keeps every expansion.

#include "search/SearchRecord.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const ScoredBoard& scored, std::ostream* os);
void PrintTo(const TracedChild& child, std::ostream* os);

// Success when the path runs from start to goal and each board is one blank move from the one
// before it.
::testing::AssertionResult IsMoveByMove(const std::vector<Board>& path, const Board& start,
                                        const Board& goal);

class RecordingTrace : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { steps.push_back(step); }

    std::vector<ExpansionStep> steps;
};

#pragma once
// The trace that keeps a copy of every expansion it is told of, for a replay.

#include "search/searches/SearchRecord.h"

#include <optional>
#include <utility>
#include <vector>

class CStepRecorder final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { m_steps.push_back(step); }
    void OnGoalTaken(const ScoredBoard& goal) override { m_goal = goal; }

    std::vector<ExpansionStep> Take() { return std::exchange(m_steps, {}); }
    // The goal as it was taken off, when the search found it.
    const std::optional<ScoredBoard>& Goal() const { return m_goal; }

private:
    std::vector<ExpansionStep> m_steps;
    std::optional<ScoredBoard> m_goal;
};

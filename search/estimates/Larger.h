#pragma once
// The larger of two estimates, board by board. Where neither ever overstates the moves left,
// neither does the larger; where both change by at most one per move, so does the larger: a
// move that changes each by at most one changes their maximum by at most one.

#include "search/estimates/EstimateRow.h"

#include <algorithm>
#include <cstdint>

template <const EstimateInfo& Info, class First, class Second>
class CLarger {
public:
    static constexpr const EstimateInfo& kInfo = Info;
    static constexpr std::int32_t kMost = std::max(First::kMost, Second::kMost);

    explicit CLarger(const Board& goal) : m_first(goal), m_second(goal) {}

    std::int32_t Value(BoardCode board) const {
        return std::max(m_first.Value(board), m_second.Value(board));
    }

    // The larger value says neither estimate's own, which each needs for its move: the child's
    // values are worked out whole.
    std::int32_t AfterMove(BoardCode parent, int target, std::int32_t) const {
        return Value(SlideBlank(parent, target));
    }

private:
    First m_first;
    Second m_second;
};

#pragma once
// The budget of expansions a driver of its own keeps to (SearchRequest::budget): a search
// expands no more boards than it, and no more than keep its counts, four children at most an
// expansion and the two ends, within 32 bits. A budget below 0 allows no expansion.

#include "search/board/Board.h"

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr std::int32_t kMostExpansions =
    (std::numeric_limits<std::int32_t>::max() - 2) / kDirectionCount;

constexpr std::int32_t ExpansionsAllowed(std::int32_t budget) {
    return std::clamp(budget, std::int32_t{0}, kMostExpansions);
}

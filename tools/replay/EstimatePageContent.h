#pragma once
// What the page of the estimates (EstimatePage.h) shows, worked out by its caller: the goal,
// the boards that can reach it, and for each estimate of the table what it was found to be
// over them beside what its row says, its means, the board where each largest figure is first
// reached, its histogram of h* - h, and the estimates it dominates. Plain C++ on the engine's
// rows.

#include "search/board/Board.h"
#include "search/estimates/EstimateRow.h"

#include <cstdint>
#include <utility>
#include <vector>

// A board with its h and its h*.
struct EstimatePageBoard {
    Board board;
    std::int32_t value = 0;
    std::int32_t distance = 0;
};

struct EstimatePageColumn {
    const EstimateRow* estimate = nullptr;
    bool admissible = false;  // as found; the row's own word is in estimate->info
    bool consistent = false;
    std::int32_t mostOver = 0;  // the largest h - h*
    EstimatePageBoard overAt;
    std::int32_t mostStep = 0;  // the largest change of h over one move
    EstimatePageBoard stepFrom;
    EstimatePageBoard stepTo;
    std::int32_t goalValue = 0;
    double meanValue = 0.0;
    double meanRatio = 0.0;  // over the boards with h* > 0
    std::int64_t exact = 0;  // the boards with h = h*
    double exactShare = 0.0;
    std::vector<std::pair<std::int32_t, std::int64_t>> gaps;  // h* - h -> boards, ascending
    std::vector<bool> dominates;  // by the place of the other estimate in the page
};

struct EstimatePageContent {
    Board goal;
    std::int64_t boards = 0;
    std::vector<EstimatePageColumn> estimates;
};

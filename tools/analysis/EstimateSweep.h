#pragma once
// Every estimate of the table (search/estimates/Estimates.h) held against the fewest moves
// left, h*, on every board that can reach one goal (its 9!/2 boards), h* from one
// breadth-first search from the goal: how far h overstates h* at most (admissible when never),
// how much h changes over one move at most (consistent when never by more than 1, h(goal)
// being 0), the mean h and h/h*, how often h is h*, the histogram of h* - h, and which
// estimate dominates which. "First" means the first board in the order of permutation rank
// (search/board/BoardGeometry.h), and of its neighbours the first in move order.

#include "search/board/Board.h"
#include "search/estimates/EstimateRow.h"
#include "tools/analysis/Sweep.h"

#include <cstdint>
#include <optional>
#include <vector>

// A board with its h and its h*.
struct EstimatedBoard {
    Board board;
    std::int32_t value = 0;
    std::int32_t distance = 0;
};

struct EstimateFigures {
    const EstimateRow* estimate = nullptr;
    std::int32_t mostOver = 0;    // the largest h - h*
    EstimatedBoard overAt;        // the first board where it is reached
    std::int32_t mostStep = 0;    // the largest |h(s) - h(s')| of a board s and a neighbour s'
    EstimatedBoard stepFrom;      // the first board s where it is reached
    EstimatedBoard stepTo;        // and its first neighbour s' that makes it
    std::int32_t goalValue = 0;   // h(goal)
    std::int64_t valueSum = 0;    // h summed over the boards
    double ratioSum = 0.0;        // h / h* summed over the boards with h* > 0
    std::int64_t exact = 0;       // the boards with h = h*
    Histogram gaps;               // h* - h -> boards

    bool Admissible() const { return mostOver <= 0; }
    bool Consistent() const { return mostStep <= 1 && goalValue == 0; }
};

struct EstimateSweepResult {
    Board goal;
    std::int64_t boards = 0;       // the boards that can reach the goal, the goal included
    std::int64_t ratioBoards = 0;  // those with h* > 0
    std::vector<EstimateFigures> estimates;  // in the order of kEstimates
    // [a][b]: the boards on which estimate a's h is larger than estimate b's.
    std::vector<std::vector<std::int64_t>> larger;

    double MeanValue(std::size_t estimate) const;
    double MeanRatio(std::size_t estimate) const;
    double ExactShare(std::size_t estimate) const;
    // a >= b on every board and a > b on some.
    bool Dominates(std::size_t a, std::size_t b) const;
};

// Nothing, at once, when the goal is not a permutation of 0 to 8.
std::optional<EstimateSweepResult> RunEstimateSweep(const Board& goal);

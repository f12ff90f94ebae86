#pragma once
// The whole-puzzle sweep: one search from every start board that is a permutation of 0 to 8
// (9! = 362,880 of them) towards one goal, summarised as counts and histograms.

#include "search/board/Board.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

using Histogram = std::map<std::int32_t, std::int64_t>;  // value -> boards

// The mean and the largest value of a histogram (0 for an empty one).
double HistMean(const Histogram& hist);
std::int32_t HistMax(const Histogram& hist);

// Greedy against shortest, from one breadth-first search from the goal.
struct ShortestComparison {
    Histogram optimalHist;  // shortest length -> solvable boards
    Histogram excessHist;   // path length minus shortest length -> Found boards
};

struct SweepResult {
    std::int64_t boards = 0;
    std::int64_t solvable = 0;
    std::int64_t found = 0;
    std::int64_t exhausted = 0;
    std::int64_t gaveUp = 0;
    Histogram nodesHist;      // final node count -> boards
    Histogram foundPathHist;  // path length -> Found boards
    ShortestComparison comparison;

    double MeanFoundPath() const;
    std::int32_t MaxFoundPath() const;
};

// Called now and then with the number of boards done so far.
using SweepProgress = std::function<void(std::int64_t done)>;

// Nothing, at once, when the goal is not a permutation of 0 to 8.
std::optional<SweepResult> RunSweep(const Board& goal, unsigned jobs,
                                    const SweepProgress& progress = {});

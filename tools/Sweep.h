#pragma once
// The whole-puzzle sweep: one search from every start board that is a permutation of 0 to 8
// (9! = 362,880 of them) towards one goal, summarised as counts and histograms.

#include "search/Board.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>

inline constexpr std::int64_t kPermutationCount = 362880;

struct SweepResult {
    std::int64_t boards = 0;
    std::int64_t solvable = 0;
    std::int64_t found = 0;
    std::int64_t exhausted = 0;
    std::int64_t gaveUp = 0;
    std::map<std::int32_t, std::int64_t> nodesHist;      // final node count -> boards
    std::map<std::int32_t, std::int64_t> foundPathHist;  // path length -> Found boards

    double MeanFoundPath() const;
    std::int32_t MaxFoundPath() const;
};

// The permutation board with the given index (0 to 9! - 1) in lexicographic order.
Board PermutationAt(std::int64_t index);

// Whether the goal can be reached from the start by legal moves (both permutation boards).
bool IsSolvable(const Board& start, const Board& goal);

// Called now and then with the number of boards done so far.
using SweepProgress = std::function<void(std::int64_t done)>;

SweepResult RunSweep(const Board& goal, unsigned jobs, const SweepProgress& progress = {});

// Solvability applies only to a goal that is a permutation of 0 to 8: for any other goal the
// count is written as "n/a" (null in JSON).
void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& result);
void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& result);

#pragma once
// The figures of the sweep of the estimates for the Manhattan sum and the misplaced tiles,
// worked out here the plain way, to hold the program's against: a breadth-first search of its
// own over nine values for h*, its own estimates, and the boards taken in lexicographic order
// (std::next_permutation from 0 1 2 ... 8), which is the order of permutation rank.

#include <array>
#include <cstdint>
#include <map>

using OwnCells = std::array<std::int32_t, 9>;

// An estimate written here: h of a board against a goal.
using OwnEstimate = std::int32_t (*)(const OwnCells& board, const OwnCells& goal);

std::int32_t OwnManhattan(const OwnCells& board, const OwnCells& goal);
std::int32_t OwnMisplaced(const OwnCells& board, const OwnCells& goal);

struct OwnFigures {
    std::int64_t boards = 0;
    std::int32_t mostOver = 0;
    OwnCells overAt{};
    std::int32_t mostStep = 0;
    OwnCells stepFrom{};
    OwnCells stepTo{};
    std::int32_t goalValue = 0;
    std::int64_t valueSum = 0;
    double ratioSum = 0.0;
    std::int64_t exact = 0;
    std::map<std::int32_t, std::int64_t> gaps;  // h* - h -> boards
};

OwnFigures OwnFiguresOf(const OwnCells& goal, OwnEstimate estimate);

// The boards on which `a` is larger than `b`.
std::int64_t OwnLargerOn(const OwnCells& goal, OwnEstimate a, OwnEstimate b);

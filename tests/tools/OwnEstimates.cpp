/*
 * Works out reference figures for an estimate over the boards that can reach a goal. A
 * breadth-first search from the goal gives each reachable board its exact distance, and a walk
 * over the permutations hands board and distance to a visitor. The visitors gather extremes, sums
 * and counts in one pass, and ties go to the board met first.
 */
#include "tests/tools/OwnEstimates.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

// Reads the cells as base-nine digits, first cell highest, so boards of values 0 to 8 never share
// a key.
std::uint64_t KeyOf(const OwnCells& cells) {
    std::uint64_t key = 0;
    for (const std::int32_t value : cells) key = key * 9 + static_cast<std::uint64_t>(value);
    return key;
}

// The boards one move away, the blank going up, right, down, left.
std::vector<OwnCells> Moves(const OwnCells& board) {
    const int blank = static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
    const int row = blank / 3;
    const int col = blank % 3;
    std::vector<OwnCells> moves;
    constexpr std::pair<int, int> kSteps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (const auto& [dr, dc] : kSteps) {
        // Without the column check, a blank in cell 2 going right would wrap to cell 3, in the
        // next row.
        if (row + dr < 0 || row + dr > 2 || col + dc < 0 || col + dc > 2) continue;
        OwnCells next = board;
        std::swap(next[blank], next[(row + dr) * 3 + col + dc]);
        moves.push_back(next);
    }
    return moves;
}

// Moves can be undone, so steps counted outward from the goal are also the steps back to it.
std::unordered_map<std::uint64_t, std::int32_t> Distances(const OwnCells& goal) {
    std::unordered_map<std::uint64_t, std::int32_t> distance{{KeyOf(goal), 0}};
    std::deque<OwnCells> queue{goal};
    while (!queue.empty()) {
        const OwnCells board = queue.front();
        queue.pop_front();
        const std::int32_t next = distance[KeyOf(board)] + 1;
        for (const OwnCells& child : Moves(board)) {
            // emplace leaves a known key alone, so the first and shortest distance stays and each
            // board is queued once.
            if (distance.emplace(KeyOf(child), next).second) queue.push_back(child);
        }
    }
    return distance;
}

// Calls visit(board, h*) for each board that reaches the goal, in lexicographic order.
template <class Visit>
void ForEachBoard(const OwnCells& goal, Visit&& visit) {
    const auto distances = Distances(goal);
    OwnCells board{};
    std::iota(board.begin(), board.end(), 0);
    do {
        const auto found = distances.find(KeyOf(board));
        // Half of the permutations cannot reach the goal and are skipped.
        if (found != distances.end()) visit(board, found->second);
    } while (std::next_permutation(board.begin(), board.end()));
}

}  // namespace

std::int32_t OwnManhattan(const OwnCells& board, const OwnCells& goal) {
    std::int32_t sum = 0;
    for (int cell = 0; cell < 9; ++cell) {
        // The blank is no tile: counting it would give 2 for a board one move away.
        if (board[cell] == 0) continue;
        const int at = static_cast<int>(std::find(goal.begin(), goal.end(), board[cell]) -
                                        goal.begin());
        // A tile in cell 2 that belongs in cell 3 adds 1 row and 2 columns, 3 in all.
        sum += std::abs(cell / 3 - at / 3) + std::abs(cell % 3 - at % 3);
    }
    return sum;
}

std::int32_t OwnMisplaced(const OwnCells& board, const OwnCells& goal) {
    std::int32_t count = 0;
    for (int cell = 0; cell < 9; ++cell) count += board[cell] != 0 && board[cell] != goal[cell];
    return count;
}

OwnFigures OwnFiguresOf(const OwnCells& goal, OwnEstimate estimate) {
    OwnFigures own;
    // Starting below every real value makes the first board set overAt, even if the estimate never
    // exceeds the distance.
    own.mostOver = std::numeric_limits<std::int32_t>::min();
    own.mostStep = -1;
    own.goalValue = estimate(goal, goal);
    ForEachBoard(goal, [&](const OwnCells& board, std::int32_t distance) {
        const std::int32_t h = estimate(board, goal);
        ++own.boards;
        if (h - distance > own.mostOver) {
            own.mostOver = h - distance;
            own.overAt = board;
        }
        for (const OwnCells& next : Moves(board)) {
            const std::int32_t step = std::abs(h - estimate(next, goal));
            if (step <= own.mostStep) continue;
            own.mostStep = step;
            own.stepFrom = board;
            own.stepTo = next;
        }
        own.valueSum += h;
        // The goal itself has distance 0 and would divide by zero.
        if (distance > 0) own.ratioSum += static_cast<double>(h) / distance;
        if (h == distance) ++own.exact;
        // The key is negative where the estimate is too large.
        ++own.gaps[distance - h];
    });
    return own;
}

std::int64_t OwnLargerOn(const OwnCells& goal, OwnEstimate a, OwnEstimate b) {
    std::int64_t boards = 0;
    ForEachBoard(goal, [&](const OwnCells& board, std::int32_t) {
        if (a(board, goal) > b(board, goal)) ++boards;
    });
    return boards;
}

/*
 * Finds shortest solutions by one breadth-first search outward from the goal. The search stores
 * each reachable board's distance in a table indexed by the board's permutation rank, and a path
 * is then read off by stepping from the start to a neighbour one move nearer until the distance is
 * 0. Moves can be undone, so distances from the goal are also distances to it. The ranks need
 * permutation boards.
 */
#include "tools/ShortestPath.h"

#include "tools/FastSearch.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Can't clash with a real distance, as no 8-puzzle board is more than 31 moves from another it can
// reach.
constexpr std::uint8_t kUnreached = 0xFF;
constexpr std::int32_t kRanks = 362880;  // 9!
constexpr std::array<std::int32_t, kBoardCells> kFactorial{1, 1, 2, 6, 24, 120, 720, 5040, 40320};

// A sideways move keeps the order of the tiles, and a vertical one carries a tile past two others,
// so the parity never changes. 1 2 3/4 5 6/8 7 0 has one inversion and can't become 1 2 3/4 5 6/7
// 8 0, which has none.
int InversionParity(const Board& board) {
    int inversions = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        for (int j = i + 1; j < kBoardCells; ++j) {
            const std::int32_t a = board.cells[i];
            const std::int32_t b = board.cells[j];
            if (a != 0 && b != 0 && a > b) ++inversions;
        }
    }
    return inversions % 2;
}

int BlankCell(const Board& board) {
    return static_cast<int>(std::find(board.cells.begin(), board.cells.end(), 0) -
                            board.cells.begin());
}

// Calls `visit` with each board one move away, the blank moving up, right, down, left.
template <typename Visit>
void ForEachMove(const Board& board, Visit&& visit) {
    constexpr std::array<Position, kDirectionCount> kSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    const int blank = BlankCell(board);
    const Position at{blank / kBoardSide, blank % kBoardSide};
    for (Position step : kSteps) {
        const Position to{at.row + step.row, at.col + step.col};
        if (!IsOnBoard(to)) continue;
        Board next = board;
        std::swap(next.cells[blank], next.cells[to.row * kBoardSide + to.col]);
        visit(next);
    }
}

}  // namespace

bool IsSolvable(const Board& start, const Board& goal) {
    return IsPermutationBoard(start) && IsPermutationBoard(goal) &&
           InversionParity(start) == InversionParity(goal);
}

// Lexicographic index of a permutation board, the inverse of PermutationAt. For 1 0 2 3 4 5 6 7 8
// the first cell adds 1 * 8! = 40320 and the others add 0. Other boards may give an index outside
// the table.
std::int32_t PermutationRank(const Board& board) {
    std::uint32_t used = 0;
    std::int32_t rank = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const auto value = static_cast<std::uint32_t>(board.cells[cell]);
        // Counts the smaller values already placed, which leaves the value's position among those
        // still free.
        const int smallerUsed = std::popcount(used & ((1u << value) - 1));
        rank += (static_cast<std::int32_t>(value) - smallerUsed) * kFactorial[kBoardCells - 1 - cell];
        used |= 1u << value;
    }
    return rank;
}

DistanceTable::DistanceTable(const Board& goal) : m_distance(kRanks, kUnreached) {
    std::vector<Board> queue;
    // Half of all permutations share the goal's parity, so the queue holds 181440 boards at the
    // end.
    queue.reserve(kRanks / 2);
    queue.push_back(goal);
    m_distance[PermutationRank(goal)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Board board = queue[head];
        const std::uint8_t next = m_distance[PermutationRank(board)] + 1;
        ForEachMove(board, [&](const Board& child) {
            std::uint8_t& distance = m_distance[PermutationRank(child)];
            // The first visit comes from the nearest boards, so its distance is final; without
            // this test the search would not end.
            if (distance != kUnreached) return;
            distance = next;
            queue.push_back(child);
        });
    }
}

std::optional<std::int32_t> DistanceTable::Distance(const Board& start) const {
    const std::uint8_t distance = m_distance[PermutationRank(start)];
    if (distance == kUnreached) return std::nullopt;
    return distance;
}

std::optional<std::vector<Board>> DistanceTable::Path(const Board& start) const {
    std::optional<std::int32_t> left = Distance(start);
    if (!left) return std::nullopt;
    std::vector<Board> path{start};
    while (*left > 0) {
        bool stepped = false;
        // A copy: the path grows, and may move, while its last board's moves are visited.
        const Board current = path.back();
        ForEachMove(current, [&](const Board& next) {
            // Takes the first neighbour that is one move nearer, in the order up, right, down,
            // left. One exists, since the table reached this board from such a neighbour.
            if (stepped || Distance(next) != *left - 1) return;
            path.push_back(next);
            stepped = true;
        });
        --*left;
    }
    return path;
}

std::optional<std::vector<Board>> ShortestPath(const Board& start, const Board& goal) {
    // Checked first: it keeps other than permutation boards away from the rank and spares the
    // search when no path exists.
    if (!IsSolvable(start, goal)) return std::nullopt;
    return DistanceTable(goal).Path(start);
}

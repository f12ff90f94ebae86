/*
 * A breadth-first search from the goal gives each board it reaches its distance, and a shortest
 * path is then read off by stepping to ever smaller distances. The constructor fills m_distance
 * once and the other methods only read it, so one table serves many starts towards the same goal.
 * ShortestPath builds a table for a single question, after the parity check.
 */
#include "tools/analysis/ShortestPath.h"

#include "search/board/BoardGeometry.h"

#include <utility>

namespace {

constexpr std::uint8_t kUnreached = 0xFF;

// Calls `visit` with each board one move away, the blank moving up, right, down, left.
template <typename Visit>
void ForEachMove(const Board& board, Visit&& visit) {
    const int blank = BlankCell(board);
    for (int target : kNeighbours[blank]) {
        if (target == kNoCell) continue;
        Board next = board;
        std::swap(next.cells[blank], next.cells[target]);
        visit(next);
    }
}

}  // namespace

DistanceTable::DistanceTable(const Board& goal) : m_distance(kPermutationCount, kUnreached) {
    std::vector<Board> queue;
    queue.reserve(kPermutationCount / 2);
    queue.push_back(goal);
    m_distance[PermutationRank(goal)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Board board = queue[head];
        // Boards leave the queue in order of distance, so the first distance a board gets is its
        // smallest. Distances must stay below 255, which means unreached.
        const std::uint8_t next = m_distance[PermutationRank(board)] + 1;
        ForEachMove(board, [&](const Board& child) {
            std::uint8_t& distance = m_distance[PermutationRank(child)];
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
            // A board at distance n > 0 has a neighbour at n - 1, so each round finds a step.
            // ForEachMove cannot be stopped early, so stepped makes it pass over later matches.
            if (stepped || Distance(next) != *left - 1) return;
            path.push_back(next);
            stepped = true;
        });
        --*left;
    }
    return path;
}

std::optional<std::vector<Board>> ShortestPath(const Board& start, const Board& goal) {
    if (!IsSolvable(start, goal)) return std::nullopt;
    return DistanceTable(goal).Path(start);
}

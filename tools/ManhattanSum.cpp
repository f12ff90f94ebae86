#include "tools/ManhattanSum.h"

std::vector<std::int32_t> ManhattanSums(const NodeList& nodes, const Board& goal) {
    // The engine's own heuristic, from a solver that knows the goal.
    CPuzzleSolver scorer;
    scorer.CreateRoot(goal, goal);
    std::vector<std::int32_t> sums;
    sums.reserve(nodes.size());
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) sums.push_back(scorer.Heuristic(*node));
    return sums;
}

/*
 * Scores each node's board against one goal, so entry i of the result belongs to node i.
 */
#include "tools/ManhattanSum.h"

#include "search/BoardGeometry.h"

std::vector<std::int32_t> ManhattanSums(const NodeList& nodes, const Board& goal) {
    std::vector<std::int32_t> sums;
    sums.reserve(nodes.size());
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) {
        sums.push_back(ManhattanSum(node->GetBoard(), goal));
    }
    return sums;
}

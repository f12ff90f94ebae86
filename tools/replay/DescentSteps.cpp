/*
 * Works out the steps of a finished search from its node list. It starts at the first node, takes
 * the nodes one level deeper as that board's children, and goes on from the child marked as chosen
 * until there is none. This holds only because one expansion makes a whole depth; a search that
 * expanded two boards of one depth would have their children mixed.
 */
#include "tools/replay/DescentSteps.h"

#include "search/board/BoardGeometry.h"

#include <algorithm>

namespace {

// The nodes of one depth, which one expansion made, by their index among its children.
std::vector<const CPuzzleNode*> NodesAtDepth(const NodeList& nodes, std::int32_t depth) {
    std::vector<const CPuzzleNode*> found;
    for (const auto& node : nodes) {
        if (node->GetDepth() == depth) found.push_back(node.get());
    }
    // Restores the order in which the children were made, whatever the list's order; nodes with
    // equal indexes keep their places.
    std::stable_sort(found.begin(), found.end(), [](const CPuzzleNode* a, const CPuzzleNode* b) {
        return a->GetIndex() < b->GetIndex();
    });
    return found;
}

// The blank's moves the engine tried from the board, in its order.
std::vector<Direction> MovesFrom(const Board& board) {
    // The position in this list is a child's index. If the flags allow only the second and fourth
    // of kDirections, child 1 moved in the fourth, so the order here must match the engine's.
    const MoveFlags allowed = AllowedMoves(BlankPosition(board));
    std::vector<Direction> moves;
    for (Direction direction : kDirections) {
        if (allowed[static_cast<std::size_t>(direction)] != 0) moves.push_back(direction);
    }
    return moves;
}

DescentStep StepFrom(const CPuzzleNode& expanded, const std::vector<const CPuzzleNode*>& made,
                    const Board& goal) {
    DescentStep step{ManhattanSum(expanded.GetBoard(), goal), {}};
    const std::vector<Direction> moves = MovesFrom(expanded.GetBoard());
    for (const CPuzzleNode* child : made) {
        const auto index = static_cast<std::size_t>(child->GetIndex());
        // An index past the list, or a negative one, which the cast makes huge, falls back to Up
        // rather than reading out of bounds.
        step.children.push_back({index < moves.size() ? moves[index] : Direction::Up,
                                 ManhattanSum(child->GetBoard(), goal),
                                 child->GetState() == NodeState::Duplicate,
                                 child->GetState() == NodeState::Chosen});
    }
    return step;
}

const CPuzzleNode* ChosenOf(const std::vector<const CPuzzleNode*>& made) {
    const auto chosen = std::find_if(made.begin(), made.end(), [](const CPuzzleNode* node) {
        return node->GetState() == NodeState::Chosen;
    });
    return chosen == made.end() ? nullptr : *chosen;
}

}  // namespace

DescentSteps StepsOfDescent(const NodeList& nodes, const Board& goal, SearchOutcome outcome) {
    DescentSteps steps;
    steps.outcome = outcome;
    steps.nodeCount = nodes.size();
    // Must come before front(), which needs at least one node; the outcome and the count are
    // already set.
    if (nodes.empty()) return steps;
    const CPuzzleNode* expanded = nodes.front().get();
    steps.startH = ManhattanSum(expanded->GetBoard(), goal);
    // Remembers the latest chosen board, because expanded becomes null when the walk ends.
    const CPuzzleNode* last = expanded;
    for (std::int32_t depth = 1; expanded != nullptr; ++depth) {
        const std::vector<const CPuzzleNode*> made = NodesAtDepth(nodes, depth);
        // A search that ended stuck expanded its last board even when that made no child.
        if (made.empty() && outcome != SearchOutcome::Exhausted) break;
        // For an exhausted search with no children this adds a step with an empty list; ChosenOf
        // then returns null and the loop stops, so such a step is added at most once.
        steps.steps.push_back(StepFrom(*expanded, made, goal));
        expanded = ChosenOf(made);
        if (expanded) last = expanded;
    }
    steps.endsOnGoal = last->GetBoard() == goal;
    return steps;
}

const DescentChild* ChosenChild(const DescentStep& step) {
    const auto chosen = std::find_if(step.children.begin(), step.children.end(),
                                     [](const DescentChild& child) { return child.chosen; });
    // Points into step.children, so it is valid only while the step lives and its children are
    // unchanged.
    return chosen == step.children.end() ? nullptr : &*chosen;
}

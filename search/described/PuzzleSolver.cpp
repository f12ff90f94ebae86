/*
 * Walks greedily from the start board towards the goal, one expansion per turn of the loop in
 * SearchToEnd. CreateRoot must come first, as it sets the current node that each turn measures,
 * expands and replaces. Children belong to a local list until DropDuplicates and ChooseNext move
 * them into m_nodes, which owns the nodes and also serves as the record of boards already seen.
 * The outcome is stored once, so later calls do not search again.
 */
#include "search/described/PuzzleSolver.h"

#include "search/board/BoardGeometry.h"
#include "search/described/EngineHost.h"

#include <algorithm>
#include <utility>

void CPuzzleSolver::CreateRoot(const Board& start, const Board& goal) {
    m_start = start;
    m_goal = goal;
    m_depth = 0;
    auto root = std::make_unique<CPuzzleNode>();
    root->SetBoard(m_start);
    root->SetDepth(0);
    root->SetIndex(0);
    root->SetState(NodeState::Chosen);
    root->MarkOnPath();
    m_current = root.get();
    m_nodes.push_back(std::move(root));
}

std::optional<NodeList> CPuzzleSolver::Run() {
    const SearchOutcome outcome = Search();
    PostSearchOutcome(outcome);
    if (outcome == SearchOutcome::Exhausted) return std::nullopt;
    // The nodes now belong to the caller, so no pointer into them is kept. Another Run would post
    // the stored outcome again and return an empty list.
    m_current = nullptr;
    return std::exchange(m_nodes, NodeList{});
}

SearchOutcome CPuzzleSolver::Search() {
    if (!m_outcome) m_outcome = m_current != nullptr ? SearchToEnd() : SearchOutcome::Exhausted;
    return *m_outcome;
}

SearchOutcome CPuzzleSolver::SearchToEnd() {
    for (;;) {
        // Tested before the distance, so a goal board reached with 284 nodes listed still ends as
        // GaveUp. An expansion that begins at 283 may carry the list past the limit.
        if (std::ssize(m_nodes) >= kNodeLimit) return SearchOutcome::GaveUp;
        if (Heuristic(*m_current) == 0) return SearchOutcome::Found;
        FindAllowedMoves();
        // Raised before Expand, which stamps it on the children: the root's get depth 1.
        ++m_depth;
        if (!Expand()) return SearchOutcome::Exhausted;
    }
}

void CPuzzleSolver::FindAllowedMoves() {
    // A board without a blank has no move that stays on the board.
    m_allowed = AllowedMoves(m_current->GetBlank());
}

bool CPuzzleSolver::Expand() {
    Children children;
    for (Direction direction : kDirections) {
        if (m_allowed[static_cast<std::size_t>(direction)] == 0) continue;
        auto child = std::make_unique<CPuzzleNode>();
        child->CopyCells(*m_current);
        child->SetDepth(m_depth);
        // Counts the children made so far, not the directions tried, and is set before duplicates
        // are taken out, so these hold an index too.
        child->SetIndex(static_cast<std::int32_t>(children.size()));
        child->SetState(NodeState::Generated);
        child->MoveBlank(direction);
        children.push_back(std::move(child));
    }
    DropDuplicates(children);
    return ChooseNext(children);
}

void CPuzzleSolver::DropDuplicates(Children& children) {
    Children unique;
    for (auto& child : children) {
        // The move straight back is caught here as well, since the board before the current one is
        // in the list.
        if (IsListed(*child)) {
            child->SetState(NodeState::Duplicate);
            m_nodes.push_back(std::move(child));
        } else {
            unique.push_back(std::move(child));
        }
    }
    children = std::move(unique);
}

bool CPuzzleSolver::IsListed(const CPuzzleNode& node) const {
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [&](const auto& listed) { return listed->IsEqual(node); });
}

bool CPuzzleSolver::ChooseNext(Children& children) {
    std::int32_t minimum = kNoDistance;
    CPuzzleNode* best = nullptr;
    for (const auto& child : children) {
        const std::int32_t h = Heuristic(*child);
        // Strictly smaller, so the earlier direction wins a tie and a child at kNoDistance is
        // never chosen.
        if (h < minimum) {
            minimum = h;
            best = child.get();
        }
    }
    // Nothing to choose: the children left are in no other list and go with `children`.
    if (best == nullptr) return false;
    best->MarkOnPath();
    best->SetState(NodeState::Chosen);
    m_current = best;
    // Only the owning pointers move; the node itself stays put, so m_current remains valid.
    for (auto& child : children) m_nodes.push_back(std::move(child));
    return true;
}

std::int32_t CPuzzleSolver::Heuristic(const CPuzzleNode& node) const {
    return ManhattanSum(node.GetBoard(), m_goal);
}

std::int32_t CPuzzleSolver::TileDistance(std::int32_t value, int row, int col) const {
    return DistanceToGoal(m_goal, value, CellAt(row, col));
}

/*
 * Walks greedily from a start board towards a goal, expanding one board at a time. Each round
 * builds the current board's children, sets aside those already listed and steps to the remaining
 * child with the smallest Manhattan sum; siblings passed over are kept in the list but never
 * expanded. CreateRoot must come before Run, because the search starts from m_current. The node
 * list owns the nodes, while m_current only points into it.
 */
#include "search/PuzzleSolver.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using MoveFlags = std::array<std::int32_t, kDirectionCount>;

// The moves of the blank that stay on the board, by blank position (row-major), in the order
// Up, Right, Down, Left.
constexpr std::array<MoveFlags, kBoardCells> kAllowedMoves = {{
    {0, 1, 1, 0}, {0, 1, 1, 1}, {0, 0, 1, 1},  // row 0
    {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 0, 1, 1},  // row 1
    {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 0, 1},  // row 2
}};

constexpr Direction kDirections[kDirectionCount] = {Direction::Up, Direction::Right,
                                                    Direction::Down, Direction::Left};

}  // namespace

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

// A list is handed over for GaveUp as well as Found, so the caller needs the outcome to tell them
// apart. After Exhausted the nodes stay with the solver.
std::optional<NodeList> CPuzzleSolver::Run() {
    m_outcome = Search();
    PostSearchOutcome(*m_outcome);
    if (*m_outcome == SearchOutcome::Exhausted) return std::nullopt;
    m_current = nullptr;
    return std::exchange(m_nodes, NodeList{});
}

SearchOutcome CPuzzleSolver::Search() {
    for (;;) {
        // Tested once a round and before the goal test: the list can pass the limit by up to three
        // nodes, and a goal reached as the list fills ends as GaveUp.
        if (std::ssize(m_nodes) >= kNodeLimit) return SearchOutcome::GaveUp;
        if (Heuristic(*m_current) == 0) return SearchOutcome::Found;
        FindAllowedMoves();
        ++m_depth;
        if (!Expand()) return SearchOutcome::Exhausted;
    }
}

void CPuzzleSolver::FindAllowedMoves() {
    const Position blank = m_current->GetBlank();
    // A board without a blank has no move that stays on the board.
    m_allowed = IsOnBoard(blank) ? kAllowedMoves[blank.row * kBoardSide + blank.col] : MoveFlags{};
}

bool CPuzzleSolver::Expand() {
    Children children;
    for (Direction direction : kDirections) {
        if (m_allowed[static_cast<std::size_t>(direction)] == 0) continue;
        auto child = std::make_unique<CPuzzleNode>();
        child->CopyCells(*m_current);
        child->SetDepth(m_depth);
        // Counts generated children before duplicates are dropped: for a blank in the top left
        // corner, Right gets 0 and Down gets 1.
        child->SetIndex(static_cast<std::int32_t>(children.size()));
        child->SetState(NodeState::Generated);
        child->MoveBlank(direction);
        children.push_back(std::move(child));
    }
    // Must precede the choice, or the blank could step straight back and the walk would circle.
    DropDuplicates(children);
    return ChooseNext(children);
}

void CPuzzleSolver::DropDuplicates(Children& children) {
    Children unique;
    for (auto& child : children) {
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
        // Strictly less, so the earlier direction wins a tie: estimates 5, 3, 3 choose the second
        // child. A child at kNoDistance is never chosen.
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
    // Moving the owners leaves the nodes in place, so m_current stays valid.
    for (auto& child : children) m_nodes.push_back(std::move(child));
    return true;
}

std::int32_t CPuzzleSolver::Heuristic(const CPuzzleNode& node) const {
    std::int32_t sum = 0;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            const std::int32_t value = node.GetCell(row, col);
            if (value == m_goal.at(row, col) || value == 0) continue;
            const std::int32_t d = TileDistance(value, row, col);
            if (d == kNoDistance) return kNoDistance;
            sum += d;
        }
    }
    return sum;
}

// The first goal cell in row-major order counts: from (0, 0) to (2, 1) gives 2 + 1 = 3.
std::int32_t CPuzzleSolver::TileDistance(std::int32_t value, int row, int col) const {
    for (int goalRow = 0; goalRow < kBoardSide; ++goalRow) {
        for (int goalCol = 0; goalCol < kBoardSide; ++goalCol) {
            if (m_goal.at(goalRow, goalCol) == value) {
                return std::abs(goalRow - row) + std::abs(goalCol - col);
            }
        }
    }
    return kNoDistance;
}

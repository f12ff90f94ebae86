#pragma once
// The one depth-first search behind the rows that follow a single path down the search tree
// (depth-limited, iterative deepening, IDA*), templated on its estimate, on the test that cuts
// a branch and on what it records: the whole result (path, order, and each step for a trace)
// or the counts alone. A pass searches the tree once under one bound (a depth limit or an f
// threshold); the drivers (DepthFirstDriver.cpp) run one pass, or passes under growing bounds.
//
// The rule, the same for every row, so that every count can be worked out by hand:
// - A pass starts from the start with g = 0, which counts as generated (once in every pass).
// - A board is taken when the search visits it. Under a depth limit: first the goal test,
//   which ends the search; then the depth test: a board whose g is the limit is cut, not
//   expanded. Under an f threshold: first the threshold test: a board whose f = g + h is above
//   the threshold is cut, neither goal tested nor expanded, and the least such f is the next
//   pass's threshold; then the goal test. Any other board taken is expanded.
// - An expansion makes the children in the move order Up, Right, Down, Left, each with g one
//   more. Under RepeatCheck::Graph a child on the current path (the start down to the board
//   expanded) is made but not added (ChildFate::OnPath); under Parent the child that is the
//   board's own parent is not made at all; under None every child is added. The children
//   added are then visited one by one in that order, each one's subtree before the next one.
// - expanded counts the boards expanded before the goal was taken; generated counts the boards
//   added, the start of every pass included; childrenMade every child the expansions made,
//   whether added or not; all three over every pass. `order` lists the boards expanded, every
//   pass's, in turn; the goal is not in it. The path is the current path as the goal is taken.
// - A pass that cut nothing has searched the whole tree: no path joins the boards.
// - The budget counts expansions over every pass: a board taken to be expanded once the budget
//   is spent ends the search.
// A trace is told of every expansion as it is made: its children with their fates; the boards
// still to visit, the next first (the expanded board's children, then those still to visit of
// each board above it on the path); the counts so far over every pass; the pass (from 0) and
// its bound; and, where it wants it, the branch: the path from the start down to the expanded
// board's parent, each with the children it added, Closed once visited and left, else Open.

#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// How a pass cuts a branch.
enum class DepthCut {
    Limit,      // at a g equal to the bound, after the goal test
    Threshold,  // at an f = g + h above the bound, before the goal test
};

namespace depth_first_detail {

// No pass runs under a bound above the deepest limit, so no path grows longer: no pair of
// boards that moves can join needs more than 31 moves.
inline constexpr std::int32_t kMostBound = kMostLimit;

// The most boards a search expands, whatever its budget: an expansion makes four children at
// most and each pass adds its start, so no count leaves an int32.
inline constexpr std::int32_t kMostBudget =
    (std::numeric_limits<std::int32_t>::max() - (kMostBound + 1)) / kDirectionCount;

struct Child {
    BoardCode code = 0;
    std::int32_t h = 0;
};

// The boards of the current path: their codes in a small table of open addressing, a probe a
// lookup where the path is short beside the table. Boards leave it in the reverse of the order
// they came in, so a board that leaves is cleared from its slot: the table is then exactly what
// adding the boards still on the path would have made.
class CPathBoards {
public:
    bool Holds(BoardCode code) const {
        for (std::size_t slot = SlotOf(code);; slot = (slot + 1) & kMask) {
            if (m_slots[slot] == code) return true;
            if (m_slots[slot] == kEmpty) return false;
        }
    }

    void Add(BoardCode code) {
        std::size_t slot = SlotOf(code);
        while (m_slots[slot] != kEmpty) slot = (slot + 1) & kMask;
        m_slots[slot] = code;
    }

    // The board added last of those still held.
    void Remove(BoardCode code) {
        std::size_t slot = SlotOf(code);
        while (m_slots[slot] != code) slot = (slot + 1) & kMask;
        m_slots[slot] = kEmpty;
    }

private:
    // No permutation board packs to 0. The path holds kMostBound + 1 boards at most.
    static constexpr BoardCode kEmpty = 0;
    static constexpr int kSlotBits = 8;
    static_assert((1 << kSlotBits) > 2 * (kMostBound + 1));
    static constexpr std::size_t kMask = (std::size_t{1} << kSlotBits) - 1;

    static std::size_t SlotOf(BoardCode code) {
        return static_cast<std::size_t>((code * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }

    std::array<BoardCode, std::size_t{1} << kSlotBits> m_slots{};
};

// A board of the current path, with the children it added and the next of them to visit.
struct Frame {
    Child board;
    std::int32_t count = 0;
    std::int32_t next = 0;
    std::array<Child, kDirectionCount> children{};
};

}  // namespace depth_first_detail

// kFull: the result with its path and order, and the steps for a trace; else the counts alone.
template <class Estimate, DepthCut kCut, bool kFull>
class CDepthFirstCore {
public:
    enum class End { Found, Cut, Exhausted, OverBudget };

    CDepthFirstCore(const KeyRule& rule, const SearchRequest& request, SearchTrace* trace)
        : m_rule(rule), m_estimate(request.goal),
          m_goal(PackBoard(request.goal)), m_repeats(request.repeats),
          m_budget(std::clamp(request.budget, 0, depth_first_detail::kMostBudget)),
          m_trace(kFull ? trace : nullptr),
          m_keepOrder(kFull && request.order == ExpansionOrder::Kept) {
        const BoardCode start = PackBoard(request.start);
        m_start = {start, m_estimate.Value(start)};
    }

    std::int32_t StartEstimate() const { return m_start.h; }

    // One search of the tree under the bound, from 0 to kMostBound: the pass counted as
    // `iteration`.
    End Pass(std::int32_t bound, std::int32_t iteration) {
        m_bound = bound;
        m_iteration = iteration;
        m_cut = false;
        m_leastOver = std::numeric_limits<std::int32_t>::max();
        m_passFrom = Counts();
        ++m_generated;
        const End end = Search();
        for (std::int32_t depth = 0; depth <= m_top; ++depth) Leave(m_frames[depth].board);
        return end;
    }

    // After a pass that cut under a threshold: the least f above it.
    std::int32_t LeastOver() const { return m_leastOver; }

    SearchCounts Counts() const {
        return {.expanded = m_expanded,
                .generated = m_generated,
                .moves = m_moves,
                .childrenMade = m_childrenMade};
    }

    // The counts of the last pass alone.
    SearchIteration PassCounts() const {
        return {.bound = m_bound,
                .expanded = m_expanded - m_passFrom.expanded,
                .generated = m_generated - m_passFrom.generated,
                .childrenMade = m_childrenMade - m_passFrom.childrenMade};
    }

    // The boards from the start to the goal, after Found.
    std::vector<Board> Path() const {
        std::vector<Board> path;
        for (std::int32_t g = 0; g <= m_moves; ++g) {
            path.push_back(UnpackBoard(m_frames[g].board.code));
        }
        return path;
    }

    // The boards expanded, every pass's, in turn; where the request kept them.
    std::vector<TakenBoard> TakeOrder() { return std::move(m_order); }

private:
    using Child = depth_first_detail::Child;
    using Frame = depth_first_detail::Frame;
    enum class Taken { Goal, Cut, Expand };

    bool Traced() const {
        if constexpr (kFull) {
            return m_trace != nullptr;
        } else {
            return false;
        }
    }

    [[gnu::always_inline]] Taken Take(const Child& board, std::int32_t g) {
        if constexpr (kCut == DepthCut::Threshold) {
            const std::int32_t f = g + board.h;
            if (f > m_bound) {
                m_cut = true;
                m_leastOver = std::min(m_leastOver, f);
                return Taken::Cut;
            }
            if (board.code == m_goal) return Taken::Goal;
        } else {
            if (board.code == m_goal) return Taken::Goal;
            if (g == m_bound) {
                m_cut = true;
                return Taken::Cut;
            }
        }
        return Taken::Expand;
    }

    // Whether the child, taken, would be cut; if so it is.
    [[gnu::always_inline]] bool CutAtOnce(const Child& child, std::int32_t g) {
        if constexpr (kCut == DepthCut::Limit) {
            if (g < m_bound || child.code == m_goal) return false;
        }
        return Take(child, g) == Taken::Cut;
    }

    // Visits the start, then every board its expansions add, deepest first. m_top is the
    // depth of the last board of the path expanded (-1: none), as the pass ends.
    End Search() {
        std::int32_t top = -1;
        Child board = m_start;
        for (;;) {
            switch (Take(board, top + 1)) {
                case Taken::Goal: return Found(board, top + 1);
                case Taken::Cut: break;
                case Taken::Expand:
                    if (m_expanded == m_budget) {
                        m_top = top;
                        return End::OverBudget;
                    }
                    Expand(board, ++top);
                    break;
            }
            while (top >= 0 && m_frames[top].next == m_frames[top].count) {
                Leave(m_frames[top--].board);
            }
            if (top < 0) {
                m_top = top;
                return m_cut ? End::Cut : End::Exhausted;
            }
            Frame& frame = m_frames[top];
            board = frame.children[frame.next++];
        }
    }

    End Found(const Child& goal, std::int32_t g) {
        m_frames[g].board = goal;
        m_moves = g;
        m_top = g - 1;
        if (Traced()) m_trace->OnGoalTaken(Scored(goal, g));
        return End::Found;
    }

    void Leave(const Child& board) {
        if (m_repeats == RepeatCheck::Graph) m_onPath.Remove(board.code);
    }

    [[gnu::always_inline]] void Expand(const Child& board, std::int32_t g) {
        Frame& frame = m_frames[g];
        frame.board = board;
        frame.next = 0;
        ++m_expanded;
        if (m_keepOrder && m_order.size() < kMostKeptOrder) m_order.push_back({board.code, g, board.h, m_rule.KeyOf(g, board.h)});
        const bool graph = m_repeats == RepeatCheck::Graph;
        if (graph) m_onPath.Add(board.code);
        const int blank = CodeBlankCell(board.code);
        const int from = g > 0 ? CodeBlankCell(m_frames[g - 1].board.code) : kNoCell;
        SearchTrace* const told = Traced() && m_trace->Wants(m_expanded) ? m_trace : nullptr;
        if (told) m_step.children.clear();
        std::int32_t count = 0;
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            if (target == from && m_repeats == RepeatCheck::Parent) continue;
            ++m_childrenMade;
            Child& child = frame.children[static_cast<std::size_t>(count)];
            child.code = SlideBlank(board.code, target);
            child.h = m_estimate.AfterMove(board.code, target, board.h);
            ChildFate fate = ChildFate::Added;
            if (graph && (target == from || m_onPath.Holds(child.code))) fate = ChildFate::OnPath;
            if (fate == ChildFate::Added) {
                ++m_generated;
                // Untraced, a child cut as it is taken is taken at once: it is never expanded,
                // so no count can tell.
                if (Traced() || !CutAtOnce(child, g + 1)) ++count;
            }
            if (told) m_step.children.push_back({Scored(child, g + 1), fate});
        }
        frame.count = count;
        if (told) Report(g);
    }

    ScoredBoard Scored(const Child& board, std::int32_t g) const {
        return {UnpackBoard(board.code), g, board.h, m_rule.KeyOf(g, board.h)};
    }

    // The boards still to visit, the next first, as many as wanted; and how many there are.
    [[gnu::cold]] std::int32_t Front(std::int32_t top, std::size_t wanted,
                                     std::vector<ScoredBoard>& front) const {
        std::int32_t open = 0;
        for (std::int32_t depth = top; depth >= 0; --depth) {
            const Frame& frame = m_frames[depth];
            for (std::int32_t i = frame.next; i < frame.count; ++i, ++open) {
                if (front.size() < wanted) front.push_back(Scored(frame.children[i], depth + 1));
            }
        }
        return open;
    }

    // The path down to the expanded board's parent, each board with the children it added:
    // the one on the path and those after it Open, those before it visited and left.
    [[gnu::cold]] void Branch(std::int32_t top, std::vector<BranchLevel>& branch) const {
        for (std::int32_t depth = 0; depth < top; ++depth) {
            const Frame& frame = m_frames[depth];
            BranchLevel level{Scored(frame.board, depth), {}};
            for (std::int32_t i = 0; i < frame.count; ++i) {
                const TreeState state = i + 1 < frame.next ? TreeState::Closed : TreeState::Open;
                level.children.push_back({Scored(frame.children[i], depth + 1), state});
            }
            branch.push_back(std::move(level));
        }
    }

    [[gnu::cold]] void Report(std::int32_t top) {
        ExpansionStep& step = m_step;
        step.taken = Scored(m_frames[top].board, top);
        step.openFront.clear();
        step.open = Front(top, m_trace->FrontEntries(m_expanded), step.openFront);
        step.expanded = m_expanded;
        step.generated = m_generated;
        step.branch.clear();
        if (m_trace->WantsBranch()) Branch(top, step.branch);
        step.iteration = m_iteration;
        step.bound = m_bound;
        m_trace->OnExpansion(step);
    }

    KeyRule m_rule;
    Estimate m_estimate;
    BoardCode m_goal;
    Child m_start;
    RepeatCheck m_repeats;
    std::int32_t m_budget;
    SearchTrace* m_trace;
    bool m_keepOrder;
    std::array<Frame, depth_first_detail::kMostBound + 1> m_frames{};
    std::int32_t m_top = -1;
    std::int32_t m_bound = 0;
    std::int32_t m_iteration = 0;
    bool m_cut = false;
    std::int32_t m_leastOver = 0;
    SearchCounts m_passFrom;
    std::int32_t m_expanded = 0;
    std::int32_t m_generated = 0;
    std::int32_t m_moves = 0;
    std::int32_t m_childrenMade = 0;
    depth_first_detail::CPathBoards m_onPath;
    std::vector<TakenBoard> m_order;
    ExpansionStep m_step;  // of its own: another core's steps keep their defaults
};

#pragma once
// Recursive best-first search as the textbook gives it, its recursion kept on a stack of calls
// of its own, templated on its estimate and on what it records: the whole result (path, order,
// and each step for a trace) or the counts alone.
//
//   RBFS(node, f_limit):
//     if node is the goal, return it
//     make its children in the move order Up, Right, Down, Left, each with
//       f = max(g + h, node.f); with none, fail with infinity
//     loop:
//       best = the child of least f, the earliest in the move order among equal ones
//       if best.f > f_limit, fail with best.f
//       alternative = the least f among the other children (infinity with none)
//       result, best.f = RBFS(best, min(f_limit, alternative))
//       if result is no failure, return it
//
// The start is called with its f = h and f_limit = infinity. A child whose f is infinity (all
// below it are dead ends) fails its parent at once whatever the limit, so that a call under a
// limit of infinity does not try it again and again: the start fails only so, which proves
// that there is no path.
// Which children an expansion makes candidates: RepeatCheck::Graph makes every child and keeps
// out those on the current path, the start down to the node (ChildFate::OnPath); Parent does
// not make the board the node came from at all; None makes every child a candidate.
// Counts: every call that makes children is an expansion, a board expanded again counting
// again; generated counts the start and every child made a candidate, childrenMade every child
// made. The goal is tested as its call begins and ends the search unexpanded; a call that would
// expand a board past the budget ends the search OverBudget.
//
// A trace is told of each expansion: the board with the f it was called with (backed up, where
// its calls have failed before) as its key; its children with their fates and their f as
// stored; the candidates by f (the order it will try them in) as the frontier, all of which
// `open` counts; the call's f_limit as the bound (kNoBound for infinity); and where it is
// wanted, the current path down to the board's parent, each level with its candidates and
// their f as they stand then: Open where not tried yet or being tried, Closed where a call on
// it has failed back and it waits. tiedOnKey counts the candidates of the parent that had the
// board's f when it was chosen.

#include "search/board/BoardIndex.h"
#include "search/searches/DriverResult.h"
#include "search/searches/ExpansionBudget.h"
#include "search/searches/Searcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace recursive_best_first_detail {

// An f of infinity, as a trace shows it too.
inline constexpr std::int32_t kInfinity = kInfiniteKey;

// A child that its parent's call made a candidate.
struct Candidate {
    BoardCode code = 0;
    std::uint32_t index = 0;  // BoardIndex, where the check of the path needs it
    std::int32_t h = 0;
    std::int32_t f = 0;       // max(g + h, the parent's f), then what its calls backed up
    bool failed = false;      // a call on it has failed back
};

// One call of the current path.
struct Call {
    BoardCode code = 0;
    std::uint32_t index = 0;
    std::int32_t h = 0;
    std::int32_t f = 0;  // as the parent stored it when it made the call
    std::int32_t limit = kInfinity;
    std::int32_t tied = 1;
    int from = kNoCell;  // the blank's cell in the parent
    bool expanded = false;
    std::int32_t trying = -1;  // the candidate whose call is on the path
    std::int32_t count = 0;
    std::array<Candidate, kDirectionCount> candidates{};
};

// The candidate a call tries next, the least f among the others, and how many share its f.
struct Choice {
    std::int32_t best = -1;
    std::int32_t alternative = kInfinity;
    std::int32_t tied = 0;
};

inline Choice Choose(const Call& call) {
    Choice choice;
    for (std::int32_t i = 0; i < call.count; ++i) {
        const std::int32_t f = call.candidates[static_cast<std::size_t>(i)].f;
        if (choice.best < 0) {
            choice.best = i;
            choice.tied = 1;
            continue;
        }
        const std::int32_t least = call.candidates[static_cast<std::size_t>(choice.best)].f;
        if (f < least) {
            choice.alternative = least;
            choice.best = i;
            choice.tied = 1;
        } else {
            choice.alternative = std::min(choice.alternative, f);
            if (f == least) ++choice.tied;
        }
    }
    return choice;
}

}  // namespace recursive_best_first_detail

template <class Estimate, bool kFull>
class CRecursiveBestFirstCore {
public:
    CRecursiveBestFirstCore(SearchTables& tables, const SearchRequest& request, SearchTrace* trace)
        : m_onPath(tables.narrow), m_estimate(request.goal), m_start(PackBoard(request.start)),
          m_goal(PackBoard(request.goal)), m_repeats(request.repeats),
          m_allowed(ExpansionsAllowed(request.budget)), m_trace(kFull ? trace : nullptr),
          m_keepOrder(kFull && request.order == ExpansionOrder::Kept) {}

    SearchEnd Run() {
        using namespace recursive_best_first_detail;
        // The best-first core leaves its slots for the next search to clear; this search marks
        // the boards of its path and clears each as it leaves it.
        m_onPath.Reset();
        Call& start = Push();
        start.code = m_start;
        start.index = Checked() ? static_cast<std::uint32_t>(BoardIndex(m_start)) : 0;
        start.h = m_estimate.Value(m_start);
        start.f = start.h;
        start.limit = kInfinity;
        start.tied = 1;
        start.from = kNoCell;
        Mark(start);
        m_tally.generated = 1;
        const SearchEnd end = Search();
        while (m_depth > 0) Pop();
        return end;
    }

    // The counts, the path after Found and the order where it is kept.
    DriverTally& Tally() { return m_tally; }

private:
    using Call = recursive_best_first_detail::Call;

    bool Checked() const { return m_repeats == RepeatCheck::Graph; }
    bool Traced() const { return kFull && m_trace != nullptr; }

    SearchEnd Search() {
        using namespace recursive_best_first_detail;
        for (;;) {
            Call& call = m_calls[m_depth - 1];
            if (!call.expanded) {
                if (call.code == m_goal) return Found(call);
                if (m_tally.expanded == m_allowed) return SearchEnd::OverBudget;
                Expand(call);
            }
            const Choice choice = Choose(call);
            const std::int32_t f = choice.best < 0
                                       ? kInfinity
                                       : call.candidates[static_cast<std::size_t>(choice.best)].f;
            if (f == kInfinity || f > call.limit) {
                Pop();
                if (m_depth == 0) return SearchEnd::Unsolvable;
                Call& parent = m_calls[m_depth - 1];
                auto& tried = parent.candidates[static_cast<std::size_t>(parent.trying)];
                tried.f = f;
                tried.failed = true;
                continue;
            }
            call.trying = choice.best;
            CallOn(choice);
        }
    }

    // Calls the chosen candidate of the deepest call.
    void CallOn(const recursive_best_first_detail::Choice& choice) {
        const Call& parent = m_calls[m_depth - 1];
        const auto& chosen = parent.candidates[static_cast<std::size_t>(choice.best)];
        const BoardCode code = chosen.code;
        const std::uint32_t index = chosen.index;
        const std::int32_t h = chosen.h;
        const std::int32_t f = chosen.f;
        const std::int32_t limit = std::min(parent.limit, choice.alternative);
        const int from = CodeBlankCell(parent.code);
        Call& call = Push();  // may move the calls
        call.code = code;
        call.index = index;
        call.h = h;
        call.f = f;
        call.limit = limit;
        call.tied = choice.tied;
        call.from = from;
        Mark(call);
    }

    Call& Push() {
        if (m_depth == m_calls.size()) m_calls.emplace_back();
        Call& call = m_calls[m_depth++];
        call.expanded = false;
        call.trying = -1;
        call.count = 0;
        return call;
    }

    void Mark(const Call& call) {
        if (Checked()) m_onPath.slots[call.index] = 1;
    }

    void Pop() {
        --m_depth;
        if (Checked()) m_onPath.slots[m_calls[m_depth].index] = 0;
    }

    SearchEnd Found(const Call& goal) {
        m_tally.moves = static_cast<std::int32_t>(m_depth) - 1;
        if constexpr (kFull) {
            for (std::size_t i = 0; i < m_depth; ++i) {
                m_tally.path.push_back(UnpackBoard(m_calls[i].code));
            }
            if (Traced()) m_trace->OnGoalTaken(Scored(goal.code, m_tally.moves, goal.h, goal.f));
        }
        return SearchEnd::Found;
    }

    [[gnu::always_inline]] void Expand(Call& call) {
        ++m_tally.expanded;
        const auto g = static_cast<std::int32_t>(m_depth);  // the children's
        if (m_keepOrder && m_tally.order.size() < kMostKeptOrder) {
            m_tally.order.push_back({call.code, g - 1, call.h, call.f});
        }
        SearchTrace* const told = Traced() && m_trace->Wants(m_tally.expanded) ? m_trace : nullptr;
        if (told) m_step.children.clear();
        const int blank = CodeBlankCell(call.code);
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            if (m_repeats == RepeatCheck::Parent && target == call.from) continue;
            ++m_tally.childrenMade;
            const BoardCode child = SlideBlank(call.code, target);
            const std::int32_t h = m_estimate.AfterMove(call.code, target, call.h);
            const std::int32_t f = std::max(g + h, call.f);
            std::uint32_t index = 0;
            ChildFate fate = ChildFate::Added;
            if (Checked()) {
                index = static_cast<std::uint32_t>(IndexAfterMove(
                    static_cast<std::int32_t>(call.index), call.code, target, child));
                if (m_onPath.slots[index] != 0) fate = ChildFate::OnPath;
            }
            if (fate == ChildFate::Added) {
                call.candidates[static_cast<std::size_t>(call.count++)] = {child, index, h, f, false};
                ++m_tally.generated;
            }
            if (told) m_step.children.push_back({Scored(child, g, h, f), fate});
        }
        call.expanded = true;
        if (told) Report(call);
    }

    static ScoredBoard Scored(BoardCode code, std::int32_t g, std::int32_t h, std::int32_t f) {
        return {UnpackBoard(code), g, h, f};
    }

    // The candidates of a call in the order it tries them: by f, then by the move order.
    static std::vector<std::int32_t> ByF(const Call& call) {
        std::vector<std::int32_t> order;
        for (std::int32_t i = 0; i < call.count; ++i) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&call](std::int32_t a, std::int32_t b) {
            return call.candidates[static_cast<std::size_t>(a)].f <
                   call.candidates[static_cast<std::size_t>(b)].f;
        });
        return order;
    }

    // The level of the path that call `depth` makes: its board and its candidates as they stand.
    BranchLevel Level(std::size_t depth) const {
        const Call& call = m_calls[depth];
        const auto g = static_cast<std::int32_t>(depth);
        BranchLevel level{Scored(call.code, g, call.h, call.f), {}};
        for (std::int32_t i = 0; i < call.count; ++i) {
            const auto& candidate = call.candidates[static_cast<std::size_t>(i)];
            const bool waits = candidate.failed && i != call.trying;
            level.children.push_back({Scored(candidate.code, g + 1, candidate.h, candidate.f),
                                      waits ? TreeState::Closed : TreeState::Open});
        }
        return level;
    }

    [[gnu::cold]] void Report(const Call& call) {
        using namespace recursive_best_first_detail;
        const auto g = static_cast<std::int32_t>(m_depth) - 1;
        m_step.taken = Scored(call.code, g, call.h, call.f);
        m_step.openFront.clear();
        const std::size_t wanted = m_trace->FrontEntries(m_tally.expanded);
        for (std::int32_t i : ByF(call)) {
            if (m_step.openFront.size() == wanted) break;
            const auto& candidate = call.candidates[static_cast<std::size_t>(i)];
            m_step.openFront.push_back(Scored(candidate.code, g + 1, candidate.h, candidate.f));
        }
        m_step.expanded = m_tally.expanded;
        m_step.generated = m_tally.generated;
        m_step.open = call.count;
        m_step.tiedOnKey = call.tied;
        m_step.tiedOnKeyAndEstimate = call.tied;
        m_step.bound = call.limit == kInfinity ? kNoBound : call.limit;
        m_step.branch.clear();
        if (m_trace->WantsBranch()) {
            for (std::size_t depth = 0; depth + 1 < m_depth; ++depth) {
                m_step.branch.push_back(Level(depth));
            }
        }
        m_trace->OnExpansion(m_step);
    }

    SearchTables::Table<std::uint8_t>& m_onPath;  // 1 for each board of the current path
    Estimate m_estimate;
    BoardCode m_start;
    BoardCode m_goal;
    RepeatCheck m_repeats;
    std::int32_t m_allowed;
    SearchTrace* m_trace;
    bool m_keepOrder;
    std::vector<Call> m_calls;  // the current path's calls, m_depth of them, then spare ones
    std::size_t m_depth = 0;
    ExpansionStep m_step;  // a search's own: the best-first core's leaves bound and side alone
    DriverTally m_tally;
};

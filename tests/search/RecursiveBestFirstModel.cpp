/*
 * Solves a request by recursive best-first search and records each expansion along with the
 * result. Call puts a board on the current path and Expand makes its children, then keeps calling
 * the child of least f until the goal is found, the budget stops it, or the least f passes the
 * limit. A failed call hands back a new f, which the caller stores before choosing again. Every
 * level shares the path and the run's counts, so both must be up to date before a step is recorded
 * or a child is called.
 */
#include "tests/search/RecursiveBestFirstModel.h"

#include "tests/search/SearchTestUtil.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Stands both for no limit and for the f of a board with nothing left to try.
constexpr std::int32_t kInfinity = std::numeric_limits<std::int32_t>::max();

struct Child {
    ScoredBoard scored;  // key: f as stored, then backed up
    bool failed = false;
};

// A call on the current path: its board, and the children it is choosing among.
struct Frame {
    ScoredBoard scored;
    // Points into the vector local to the running Expand, null until that call has made its
    // children.
    const std::vector<Child>* children = nullptr;
    std::size_t trying = 0;
};

// What a call gives back: the goal found, a stop at the budget, or a failure with a new f.
struct Outcome {
    enum Kind { Found, Stopped, Failed } kind = Failed;
    std::int32_t f = kInfinity;
};

// Counts and path build up in the members, so one object serves one run.
class Model {
public:
    explicit Model(const SearchRequest& request)
        : m_estimate(request.estimate), m_goal(request.goal), m_repeats(request.repeats),
          m_budget(request.budget) {}

    ModelRun Run(const Board& start) {
        m_run.result.generated = 1;
        const std::int32_t h = H(start);
        const Outcome outcome = Call({start, 0, h, h}, std::nullopt, kInfinity, 1);
        switch (outcome.kind) {
            case Outcome::Found: m_run.result.outcome = SearchEnd::Found; break;
            case Outcome::Stopped: m_run.result.outcome = SearchEnd::OverBudget; break;
            case Outcome::Failed: m_run.result.outcome = SearchEnd::Unsolvable; break;
        }
        return m_run;
    }

private:
    std::int32_t H(const Board& board) const {
        return m_estimate == nullptr ? 0 : m_estimate->value(board, m_goal);
    }

    bool OnPath(const Board& board) const {
        return std::any_of(m_path.begin(), m_path.end(),
                           [&board](const Frame& frame) { return frame.scored.board == board; });
    }

    Outcome Call(const ScoredBoard& node, std::optional<Board> parent, std::int32_t limit,
                 std::int32_t tied) {
        m_path.push_back({node, nullptr, 0});
        const Outcome outcome = Expand(node, parent, limit, tied);
        // A found goal leaves its frames in place; a failure must take its own off, or OnPath
        // would reject boards of sibling branches.
        if (outcome.kind != Outcome::Found) m_path.pop_back();
        return outcome;
    }

    Outcome Expand(const ScoredBoard& node, std::optional<Board> parent, std::int32_t limit,
                   std::int32_t tied) {
        // Tested before the budget and the count, so a goal is found even with a budget of 0 and
        // is never counted as expanded.
        if (node.board == m_goal) return Found(node);
        if (m_run.result.expanded >= std::max(m_budget, 0)) return {Outcome::Stopped};
        ++m_run.result.expanded;
        m_run.result.order.push_back({PackBoard(node.board), node.g, node.h, node.key});
        std::vector<Child> children;
        ExpansionStep step;
        for (const Board& board : BoardsOneMoveAway(node.board)) {
            if (m_repeats == RepeatCheck::Parent && parent == board) continue;
            ++m_run.result.childrenMade;
            const std::int32_t h = H(board);
            // The key passed in may be a backed-up one: under a node called with f 5, a child with
            // g + h = 4 starts at 5.
            const ScoredBoard child{board, node.g + 1, h, std::max(node.g + 1 + h, node.key)};
            const bool onPath = m_repeats == RepeatCheck::Graph && OnPath(board);
            step.children.push_back({child, onPath ? ChildFate::OnPath : ChildFate::Added});
            if (!onPath) children.push_back({child});
        }
        m_run.result.generated += static_cast<std::int32_t>(children.size());
        m_path.back().children = &children;
        Record(step, node, limit, tied, children);
        for (;;) {
            if (children.empty()) return {Outcome::Failed, kInfinity};
            std::size_t best = 0;
            // The strict comparison leaves a tie to the child made first.
            for (std::size_t i = 1; i < children.size(); ++i) {
                if (children[i].scored.key < children[best].scored.key) best = i;
            }
            const std::int32_t f = children[best].scored.key;
            // With no limit, f > limit can't hold, so the second test is what ends a search whose
            // children have all run out.
            if (f > limit || f == kInfinity) return {Outcome::Failed, f};
            // The least f among the other children, equal to f on a tie: keys 4, 4, 6 give
            // alternative 4 and ties 2.
            std::int32_t alternative = kInfinity;
            std::int32_t ties = 0;
            for (std::size_t i = 0; i < children.size(); ++i) {
                if (children[i].scored.key == f) ++ties;
                if (i != best) alternative = std::min(alternative, children[i].scored.key);
            }
            m_path.back().trying = best;
            const Outcome outcome =
                Call(children[best].scored, node.board, std::min(limit, alternative), ties);
            if (outcome.kind != Outcome::Failed) return outcome;
            // The new f is above the limit the child was given, so the next round turns to another
            // child or goes deeper with a higher limit.
            children[best].scored.key = outcome.f;
            children[best].failed = true;
        }
    }

    void Record(ExpansionStep& step, const ScoredBoard& node, std::int32_t limit,
                std::int32_t tied, const std::vector<Child>& children) {
        step.taken = node;
        std::vector<ScoredBoard> byF;
        for (const Child& child : children) byF.push_back(child.scored);
        // Stable, so equal f keep the order the children were made in, as the choice of best does.
        std::stable_sort(byF.begin(), byF.end(), [](const ScoredBoard& a, const ScoredBoard& b) {
            return a.key < b.key;
        });
        step.openFront = byF;
        step.expanded = m_run.result.expanded;
        step.generated = m_run.result.generated;
        step.open = static_cast<std::int32_t>(children.size());
        step.tiedOnKey = tied;
        step.tiedOnKeyAndEstimate = tied;
        step.bound = limit == kInfinity ? kNoBound : limit;
        // Stops short of the last frame, the board being expanded, whose children the step already
        // holds.
        for (std::size_t depth = 0; depth + 1 < m_path.size(); ++depth) {
            const Frame& frame = m_path[depth];
            BranchLevel level{frame.scored, {}};
            for (std::size_t i = 0; i < frame.children->size(); ++i) {
                const Child& child = (*frame.children)[i];
                // A child that failed earlier but is being tried again counts as open.
                const bool waits = child.failed && i != frame.trying;
                level.children.push_back(
                    {child.scored, waits ? TreeState::Closed : TreeState::Open});
            }
            step.branch.push_back(std::move(level));
        }
        m_run.steps.push_back(std::move(step));
    }

    Outcome Found(const ScoredBoard& goal) {
        m_run.goal = goal;
        m_run.result.moves = goal.g;
        // Call has already pushed the goal's frame, so the path runs from start to goal inclusive.
        for (const Frame& frame : m_path) m_run.result.path.push_back(frame.scored.board);
        return {Outcome::Found};
    }

    const EstimateRow* m_estimate;
    Board m_goal;
    RepeatCheck m_repeats;
    std::int32_t m_budget;
    std::vector<Frame> m_path;  // the calls from the start down to the one running
    ModelRun m_run;
};

}  // namespace

ModelRun RecursiveBestFirstModel(const SearchRequest& request) {
    return Model(request).Run(request.start);
}

/*
 * Searches depth first from a start board to a goal by plain recursion, in one pass or in repeated
 * passes under a growing bound, and records each expansion. Run picks the bounds, Pass resets the
 * per-pass state and visits the start, and Visit calls itself on the children it added. Visit and
 * Record share the current path, a stack of levels that also tells which boards still wait. Counts
 * and steps build up over all passes, so a Model serves one run.
 */
#include "tests/search/DepthFirstModel.h"

#include "tests/search/SearchTestUtil.h"

#include <algorithm>
#include <limits>

namespace {

// A board of the current path, with the children it added and the one being visited.
struct Level {
    ScoredBoard board;
    std::vector<ScoredBoard> added;
    // Index into added: children below it are finished, those above it still wait.
    std::size_t visiting = 0;
};

class Model {
public:
    Model(const SearchRequest& request, ModelPasses passes)
        : m_request(request), m_rule(request.search->key(request.weight)), m_passes(passes) {}

    DepthFirstModelRun Run() {
        if (m_passes == ModelPasses::One) {
            m_run.result.outcome = OutcomeOf(Pass(m_request.limit, 0));
            return m_run;
        }
        std::int32_t bound = m_passes == ModelPasses::Deepening ? 0 : H(m_request.start);
        for (std::int32_t iteration = 0; bound <= kMostLimit; ++iteration) {
            // The counts run on over all passes, so a pass's own share is the difference from this
            // copy.
            const SearchResult before = m_run.result;
            const Visited visited = Pass(bound, iteration);
            m_run.result.iterations.push_back(
                {bound, m_run.result.expanded - before.expanded,
                 m_run.result.generated - before.generated,
                 m_run.result.childrenMade - before.childrenMade});
            // A pass that ended with nothing cut has seen the whole tree, so a higher bound would
            // add nothing.
            if (visited != Visited::Left || !m_cut) {
                m_run.result.outcome = OutcomeOf(visited);
                return m_run;
            }
            bound = m_passes == ModelPasses::Deepening ? bound + 1 : m_leastOver;
        }
        m_run.result.outcome = SearchEnd::LimitReached;
        return m_run;
    }

private:
    enum class Visited { Left, Found, OverBudget };

    SearchEnd OutcomeOf(Visited visited) const {
        switch (visited) {
            case Visited::Found: return SearchEnd::Found;
            case Visited::OverBudget: return SearchEnd::OverBudget;
            case Visited::Left: break;
        }
        // Unsolvable needs a pass that exhausted the tree; one cut branch leaves the question
        // open.
        return m_cut ? SearchEnd::LimitReached : SearchEnd::Unsolvable;
    }

    std::int32_t H(const Board& board) const {
        return m_request.estimate == nullptr ? 0 : m_request.estimate->value(board, m_request.goal);
    }

    ScoredBoard Scored(const Board& board, std::int32_t g) const {
        const std::int32_t h = H(board);
        return {board, g, h, m_rule.KeyOf(g, h)};
    }

    Visited Pass(std::int32_t bound, std::int32_t iteration) {
        m_bound = bound;
        m_iteration = iteration;
        m_cut = false;
        m_leastOver = std::numeric_limits<std::int32_t>::max();
        // A pass ended by the goal or the budget returns without popping its levels.
        m_path.clear();
        // The start counts as generated in each pass: from a board with four moves, limit 1 gives
        // 1 + 4 = 5.
        ++m_run.result.generated;
        return Visit(Scored(m_request.start, 0));
    }

    bool OnPath(const Board& board) const {
        return std::any_of(m_path.begin(), m_path.end(),
                           [&board](const Level& level) { return level.board.board == board; });
    }

    Visited Visit(const ScoredBoard& taken) {
        // This comes before the goal test, so even a goal over the threshold is cut. The least f
        // cut is the next threshold: with bound 3, children at g 1 and h 3 give 4.
        if (m_passes == ModelPasses::Thresholds && taken.g + taken.h > m_bound) {
            m_cut = true;
            m_leastOver = std::min(m_leastOver, taken.g + taken.h);
            return Visited::Left;
        }
        if (taken.board == m_request.goal) return Found(taken);
        // Equality is enough, since g starts at 0 and rises by one a level. The goal test comes
        // first, so a goal exactly at the limit is found.
        if (m_passes != ModelPasses::Thresholds && taken.g == m_bound) {
            m_cut = true;
            return Visited::Left;
        }
        // Tested only when a board is about to be expanded, so taking the goal or cutting a board
        // costs no budget.
        if (m_run.result.expanded == m_request.budget) return Visited::OverBudget;
        ++m_run.result.expanded;
        if (m_request.order == ExpansionOrder::Kept) {
            m_run.result.order.push_back({PackBoard(taken.board), taken.g, taken.h, taken.key});
        }
        Level level{taken, {}, 0};
        ExpansionStep step;
        for (const Board& child : BoardsOneMoveAway(taken.board)) {
            // The taken board is not yet on the path, so the path's last board is its parent.
            const bool parent = !m_path.empty() && m_path.back().board.board == child;
            if (parent && m_request.repeats == RepeatCheck::Parent) continue;
            ++m_run.result.childrenMade;
            const ScoredBoard scored = Scored(child, taken.g + 1);
            // A board on the path is the taken one's parent or above it: never itself.
            if (m_request.repeats == RepeatCheck::Graph && OnPath(child)) {
                step.children.push_back({scored, ChildFate::OnPath});
                continue;
            }
            // Added whatever its g or f: the bound is tested only when the child is visited, so
            // generated also counts children cut later.
            step.children.push_back({scored, ChildFate::Added});
            level.added.push_back(scored);
            ++m_run.result.generated;
        }
        // The taken board may be a reference into a level of the path, which this push can move,
        // so it is not read after this point.
        m_path.push_back(level);
        Record(std::move(step));
        // The level is looked up anew each time because the recursion grows the path; a child that
        // returns Left has removed its own level again.
        for (std::size_t i = 0; i < m_path.back().added.size(); ++i) {
            m_path.back().visiting = i;
            const Visited visited = Visit(m_path.back().added[i]);
            if (visited != Visited::Left) return visited;
        }
        m_path.pop_back();
        return Visited::Left;
    }

    // The step of the expansion of the path's last board, whose children are not yet visited.
    void Record(ExpansionStep step) {
        step.taken = m_path.back().board;
        for (auto level = m_path.rbegin(); level != m_path.rend(); ++level) {
            // The last level has visited nothing yet, so all its children wait. With two there,
            // and the first of four being visited above, 2 + 3 = 5 are open.
            const std::size_t first = level == m_path.rbegin() ? 0 : level->visiting + 1;
            for (std::size_t i = first; i < level->added.size(); ++i) {
                ++step.open;
                if (step.openFront.size() < kTracedOpenEntries) {
                    step.openFront.push_back(level->added[i]);
                }
            }
        }
        for (std::size_t d = 0; d + 1 < m_path.size(); ++d) {
            BranchLevel branch{m_path[d].board, {}};
            for (std::size_t i = 0; i < m_path[d].added.size(); ++i) {
                // The child being visited counts as open, like those after it.
                const bool left = i < m_path[d].visiting;
                branch.children.push_back(
                    {m_path[d].added[i], left ? TreeState::Closed : TreeState::Open});
            }
            step.branch.push_back(std::move(branch));
        }
        step.expanded = m_run.result.expanded;
        step.generated = m_run.result.generated;
        step.iteration = m_iteration;
        step.bound = m_bound;
        m_run.steps.push_back(std::move(step));
    }

    Visited Found(const ScoredBoard& goal) {
        m_run.goal = goal;
        m_run.result.moves = goal.g;
        // The goal never gets a level of its own, so it is appended after the path; a start that
        // is the goal gives a path of one board.
        for (const Level& level : m_path) m_run.result.path.push_back(level.board.board);
        m_run.result.path.push_back(goal.board);
        return Visited::Found;
    }

    SearchRequest m_request;
    KeyRule m_rule;
    ModelPasses m_passes;
    std::vector<Level> m_path;
    std::int32_t m_bound = 0;
    std::int32_t m_iteration = 0;
    bool m_cut = false;
    std::int32_t m_leastOver = 0;
    DepthFirstModelRun m_run;
};

}  // namespace

DepthFirstModelRun ModelDepthFirst(const SearchRequest& request, ModelPasses passes) {
    return Model(request, passes).Run();
}

/*
 * Every node ever added stays in one vector, and the open list, the parents and the order of
 * addition are all indices into it. Run takes the least open node off, compares it with the goal,
 * makes its children and checks the limits, and only then lets Expand add the children and record
 * the step. Found follows the parents back to the start to build the path. The counts and steps
 * gather in one run record, so a model serves a single Run.
 */
#include "tests/search/TreeModel.h"

#include "tests/search/SearchModel.h"
#include "tests/search/SearchTestUtil.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

struct Node {
    ScoredBoard scored;
    // Empty for the start alone; an index stays good when the vector of nodes grows and moves its
    // elements.
    std::optional<std::size_t> parent;
};

class TreeModel {
public:
    TreeModel(const SearchRequest& request, std::int32_t mostNodes)
        : m_request(request), m_rule(request.search->key(request.weight)),
          m_mostNodes(static_cast<std::size_t>(mostNodes)) {}

    TreeModelRun Run() {
        Add(m_request.start, 0, std::nullopt);
        while (!m_open.empty()) {
            const auto first = std::min_element(
                m_open.begin(), m_open.end(),
                [this](std::size_t a, std::size_t b) { return OrderOf(a) < OrderOf(b); });
            const std::size_t taken = *first;
            // Counted before the erase, so the taken node counts itself: with no rival the ties
            // are 1 and 1.
            const std::pair<std::int32_t, std::int32_t> ties = TiesOf(taken);
            m_open.erase(first);
            const ScoredBoard scored = m_nodes[taken].scored;
            // Tested before the limits, so a start that is the goal is found even with a budget of
            // 0.
            if (scored.board == m_request.goal) return Found(taken);
            const std::vector<Board> children = ChildrenOf(taken);
            // An expansion is done whole or not at all, and expanded nodes still count as held:
            // with 11 nodes, 3 children and a bound of 13, 14 > 13 stops the search with 11
            // generated.
            if (m_run.result.expanded >= m_request.budget ||
                m_nodes.size() + children.size() > m_mostNodes) {
                m_run.result.outcome = SearchEnd::OverBudget;
                return m_run;
            }
            ++m_run.result.expanded;
            m_run.result.order.push_back({PackBoard(scored.board), scored.g, scored.h, scored.key});
            Expand(taken, children, ties);
        }
        m_run.result.outcome = SearchEnd::Unsolvable;
        return m_run;
    }

private:
    // The index grows with each addition and is unique, so no two nodes compare equal and the
    // older one wins a full tie.
    std::tuple<std::int32_t, std::int32_t, std::size_t> OrderOf(std::size_t node) const {
        const ScoredBoard& scored = m_nodes[node].scored;
        return {scored.key, m_rule.thenEstimate ? scored.h : 0, node};
    }

    // The open nodes with the taken one's key, and with its key and h.
    std::pair<std::int32_t, std::int32_t> TiesOf(std::size_t taken) const {
        const ScoredBoard& one = m_nodes[taken].scored;
        std::pair<std::int32_t, std::int32_t> ties{0, 0};
        for (std::size_t open : m_open) {
            const ScoredBoard& other = m_nodes[open].scored;
            if (other.key != one.key) continue;
            ++ties.first;
            if (!m_rule.thenEstimate || other.h == one.h) ++ties.second;
        }
        return ties;
    }

    std::vector<Board> ChildrenOf(std::size_t node) const {
        std::vector<Board> children = BoardsOneMoveAway(m_nodes[node].scored.board);
        const std::optional<std::size_t> parent = m_nodes[node].parent;
        // The start has no parent and keeps all its children.
        if (m_request.repeats == RepeatCheck::Parent && parent) {
            std::erase(children, m_nodes[*parent].scored.board);
        }
        return children;
    }

    void Add(const Board& board, std::int32_t g, std::optional<std::size_t> parent) {
        const std::int32_t h =
            m_request.estimate == nullptr ? 0 : m_request.estimate->value(board, m_request.goal);
        m_nodes.push_back({{board, g, h, m_rule.KeyOf(g, h)}, parent});
        m_open.push_back(m_nodes.size() - 1);
        ++m_run.result.generated;
    }

    void Expand(std::size_t taken, const std::vector<Board>& children,
                std::pair<std::int32_t, std::int32_t> ties) {
        ExpansionStep step;
        // A copy, because Add below may reallocate m_nodes.
        step.taken = m_nodes[taken].scored;
        step.tiedOnKey = ties.first;
        step.tiedOnKeyAndEstimate = ties.second;
        for (const Board& child : children) {
            ++m_run.result.childrenMade;
            Add(child, step.taken.g + 1, taken);
            step.children.push_back({m_nodes.back().scored, ChildFate::Added});
        }
        // Taken after the children are added, so they can appear in it; the copy leaves m_open
        // itself unsorted.
        std::vector<std::size_t> front(std::min(m_open.size(), kTracedOpenEntries));
        std::partial_sort_copy(
            m_open.begin(), m_open.end(), front.begin(), front.end(),
            [this](std::size_t a, std::size_t b) { return OrderOf(a) < OrderOf(b); });
        for (std::size_t node : front) step.openFront.push_back(m_nodes[node].scored);
        step.expanded = m_run.result.expanded;
        step.generated = m_run.result.generated;
        step.open = static_cast<std::int32_t>(m_open.size());
        m_run.steps.push_back(std::move(step));
    }

    TreeModelRun Found(std::size_t goal) {
        m_run.result.outcome = SearchEnd::Found;
        m_run.result.moves = m_nodes[goal].scored.g;
        m_run.goal = m_nodes[goal].scored;
        for (std::optional<std::size_t> node = goal; node; node = m_nodes[*node].parent) {
            m_run.result.path.insert(m_run.result.path.begin(), m_nodes[*node].scored.board);
        }
        return m_run;
    }

    // Held by reference, so the request must outlive the model.
    const SearchRequest& m_request;
    KeyRule m_rule;
    std::size_t m_mostNodes;
    std::vector<Node> m_nodes;
    std::vector<std::size_t> m_open;
    TreeModelRun m_run;
};

}  // namespace

TreeModelRun ModelTreeSearch(const SearchRequest& request, std::int32_t mostNodes) {
    return TreeModel(request, mostNodes).Run();
}

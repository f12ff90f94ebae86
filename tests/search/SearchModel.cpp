/*
 * Searches boards best-first in the plainest way and holds a searcher's run against the outcome.
 * The start is added to the open list; then the smallest entry is taken off, its board is closed
 * and its children are offered, until the goal itself is taken or nothing is open. The map of
 * known boards, the open list and the counts change together as boards are added, and they are
 * never reset, so a Model serves one run. The comparison solves with a trace, then without one,
 * then asks for the counts.
 */
#include "tests/search/SearchModel.h"

#include "search/searches/Searcher.h"
#include "tests/search/SearchTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

// (the row's key, h where the row breaks ties by it, order added): the smallest is taken off
// first.
using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// `scored` keeps the real h even where the row does not break ties by it and the key holds 0 in
// its place.
struct OpenBoard {
    Key key;
    ScoredBoard scored;
};

bool TakenOffFirst(const OpenBoard& a, const OpenBoard& b) {
    return a.key < b.key;
}

// What is remembered of a board, open or closed: the g of its latest adding and the board it came
// from. The start has no parent, which ends the walk back along the path.
struct Known {
    std::int32_t g = 0;
    std::optional<Board> parent;
    bool closed = false;
};

struct BoardLess {
    bool operator()(const Board& a, const Board& b) const { return a.cells < b.cells; }
};

class Model {
public:
    explicit Model(const SearchRequest& request)
        : m_estimate(request.estimate), m_rule(request.search->key(request.weight)),
          m_goal(request.goal) {}

    ModelRun Run(const Board& start) {
        Add(start, 0, std::nullopt);
        while (!m_open.empty()) {
            const auto first = std::min_element(m_open.begin(), m_open.end(), TakenOffFirst);
            const ScoredBoard taken = first->scored;
            // Counted before the erase, so the taken entry counts itself: alone on its key it
            // gives 1 and 1. The copies are needed because the erase invalidates `first`.
            const Ties ties = TiesOf(first->key);
            m_open.erase(first);
            // The goal is tested when taken off, not when made, and is not counted as expanded. A
            // start equal to the goal gives 0 moves, 0 expanded and a path of one board.
            if (taken.board == m_goal) return Found(taken);
            m_known[taken.board].closed = true;
            ++m_run.result.expanded;
            m_run.result.childrenMade +=
                static_cast<std::int32_t>(BoardsOneMoveAway(taken.board).size());
            m_run.result.order.push_back({PackBoard(taken.board), taken.g, taken.h, taken.key});
            Expand(taken, ties);
        }
        m_run.result.outcome = SearchEnd::Unsolvable;
        return m_run;
    }

private:
    struct Ties {
        std::int32_t onKey = 0;
        std::int32_t onKeyAndEstimate = 0;
    };

    // The open boards whose key, and whose key and second, are the taken one's.
    Ties TiesOf(const Key& taken) const {
        Ties ties;
        for (const OpenBoard& open : m_open) {
            if (std::get<0>(open.key) != std::get<0>(taken)) continue;
            ++ties.onKey;
            if (std::get<1>(open.key) == std::get<1>(taken)) ++ties.onKeyAndEstimate;
        }
        return ties;
    }

    ScoredBoard Scored(const Board& board, std::int32_t g) const {
        const std::int32_t h = m_estimate == nullptr ? 0 : m_estimate->value(board, m_goal);
        return {board, g, h, m_rule.KeyOf(g, h)};
    }

    void Add(const Board& board, std::int32_t g, std::optional<Board> parent) {
        // Keeps at most one open entry a board. An entry added again gets a new order number, so
        // it queues behind older entries with the same key and second.
        std::erase_if(m_open,
                      [&board](const OpenBoard& open) { return open.scored.board == board; });
        m_known[board] = {g, std::move(parent), false};
        const ScoredBoard scored = Scored(board, g);
        // A constant 0 leaves ties to the order added: (5, 0, 3) goes before (5, 0, 7) whatever
        // their h.
        const std::int32_t second = m_rule.thenEstimate ? scored.h : 0;
        // The count before its increment is the order number: 0 for the start, then 1, 2 and so
        // on. As no two entries share it, no two keys are fully equal.
        m_open.push_back({{scored.key, second, m_run.result.generated}, scored});
        ++m_run.result.generated;
    }

    ChildFate Offer(const Board& child, std::int32_t g, const Board& parent) {
        const auto known = m_known.find(child);
        // A closed board stays closed even if this way to it is shorter, so the parents on a
        // finished path no longer change.
        if (known != m_known.end() && known->second.closed) return ChildFate::Closed;
        // An equal g is no improvement: with g 4 known, an offer of 4 keeps the first parent,
        // while an offer of 3 adds the board again.
        if (known != m_known.end() && known->second.g <= g) return ChildFate::AlreadyAdded;
        const ChildFate fate = known == m_known.end() ? ChildFate::Added : ChildFate::AddedAgain;
        Add(child, g, parent);
        return fate;
    }

    void Expand(const ScoredBoard& taken, const Ties& ties) {
        ExpansionStep step;
        step.taken = taken;
        step.tiedOnKey = ties.onKey;
        step.tiedOnKeyAndEstimate = ties.onKeyAndEstimate;
        for (const Board& child : BoardsOneMoveAway(taken.board)) {
            const ChildFate fate = Offer(child, taken.g + 1, taken.board);
            // Scored with the g of this offer, even when the child was refused and is known with a
            // smaller one.
            step.children.push_back({Scored(child, taken.g + 1), fate});
        }
        // Taken after the children were offered, so the front shows the list as the expansion
        // leaves it. The copy is sorted and m_open keeps its order.
        std::vector<OpenBoard> front(std::min(kTracedOpenEntries, m_open.size()));
        std::partial_sort_copy(m_open.begin(), m_open.end(), front.begin(), front.end(),
                               TakenOffFirst);
        for (const OpenBoard& open : front) step.openFront.push_back(open.scored);
        step.expanded = m_run.result.expanded;
        step.generated = m_run.result.generated;
        step.open = static_cast<std::int32_t>(m_open.size());
        m_run.steps.push_back(std::move(step));
    }

    ModelRun Found(const ScoredBoard& goal) {
        m_run.result.outcome = SearchEnd::Found;
        m_run.result.moves = goal.g;
        m_run.goal = goal;
        std::optional<Board> board = goal.board;
        // Follows the parents back from the goal and inserts in front, so the path begins with the
        // start and holds goal.g + 1 boards.
        while (board) {
            m_run.result.path.insert(m_run.result.path.begin(), *board);
            board = m_known[*board].parent;
        }
        return m_run;
    }

    const EstimateRow* m_estimate;
    KeyRule m_rule;
    Board m_goal;
    std::map<Board, Known, BoardLess> m_known;
    std::vector<OpenBoard> m_open;
    ModelRun m_run;
};

}  // namespace

ModelRun ModelSearch(const SearchRequest& request) {
    return Model(request).Run(request.start);
}

const std::vector<ExpansionStep>& ExpectTheModelsRun(CSearcher& searcher,
                                                     const SearchRequest& request,
                                                     const ModelRun& model) {
    BranchRecordingTrace trace;
    const SearchResult traced = searcher.Solve(request, &trace);
    EXPECT_EQ(traced, model.result);
    EXPECT_EQ(trace.goal, model.goal);
    EXPECT_EQ(trace.steps.size(), model.steps.size());
    // Bounded by the shorter run, so a differing number of steps is reported above and not read
    // past the end.
    for (std::size_t k = 0; k < std::min(trace.steps.size(), model.steps.size()); ++k) {
        EXPECT_EQ(trace.steps[k], model.steps[k]) << "expansion " << k + 1;
        if (trace.steps[k] != model.steps[k]) break;
    }
    EXPECT_EQ(searcher.Solve(request), traced);
    EXPECT_EQ(searcher.Count(request), CountsOf(traced));
    // Refers into the caller's model, which must outlive the use of the steps.
    return model.steps;
}

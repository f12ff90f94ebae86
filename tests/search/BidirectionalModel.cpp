/*
 * Searches from the start and from the goal in turn, one whole layer at a time, until a child made
 * by one end is a board the other has reached. Each end keeps a map of its reached boards and a
 * queue of those still to expand; both ends write into one shared run, which collects counts,
 * order, path and steps. Search picks the end and the board, Expand makes the children, Meet joins
 * the two chains into the path, and Record then snapshots both ends. A model serves a single
 * search, since nothing is reset.
 */
#include "tests/search/BidirectionalModel.h"

#include "tests/search/SearchTestUtil.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace {

struct BoardLess {
    bool operator()(const Board& a, const Board& b) const { return a.cells < b.cells; }
};

// g counts moves from the end that owns the entry. The parent is empty just for that end's own
// first board, which is where Chain stops.
struct Reached {
    std::int32_t g = 0;
    std::optional<Board> parent;
    bool expanded = false;
};

// Every queued board has an entry in the map, and the queue's g values never fall from front to
// back; expanded boards leave the queue but stay in the map.
struct End {
    SearchSide side = SearchSide::FromStart;
    std::map<Board, Reached, BoardLess> reached;
    std::deque<Board> queue;

    std::vector<ScoredBoard> Front() const {
        std::vector<ScoredBoard> front;
        for (const Board& board : queue) {
            if (front.size() == kTracedOpenEntries) break;
            front.push_back({board, reached.at(board).g, 0, 0});
        }
        return front;
    }

    // The boards from `board` back to this end, by the boards that reached them.
    std::vector<Board> Chain(const Board& board) const {
        std::vector<Board> chain{board};
        while (const std::optional<Board>& parent = reached.at(chain.back()).parent) {
            chain.push_back(*parent);
        }
        return chain;
    }
};

class Model {
public:
    explicit Model(const SearchRequest& request) : m_budget(request.budget) {
        m_ends[1].side = SearchSide::FromGoal;
        Reach(m_ends[0], request.start, 0, std::nullopt);
        // With equal boards the goal's end stays empty, so generated is 1 rather than 2.
        if (request.goal != request.start) Reach(m_ends[1], request.goal, 0, std::nullopt);
    }

    ModelRun Run(const Board& start, const Board& goal) {
        m_run.result.outcome = Search(start, goal);
        return m_run;
    }

private:
    // Overwrites an existing entry and queues the board again, so call it just for boards this end
    // has not reached.
    void Reach(End& end, const Board& board, std::int32_t g, std::optional<Board> parent) {
        end.reached[board] = {g, std::move(parent), false};
        end.queue.push_back(board);
        ++m_run.result.generated;
    }

    SearchEnd Search(const Board& start, const Board& goal) {
        if (start == goal) {
            m_run.result.path = {start};
            m_run.goal = ScoredBoard{goal, 0, 0, 0};
            return SearchEnd::Found;
        }
        for (int turn = 0;; turn = 1 - turn) {
            End& end = m_ends[turn];
            // An empty queue means this end has reached all it can without touching the other, so
            // no path exists.
            if (end.queue.empty()) return SearchEnd::Unsolvable;
            const std::int32_t layer = end.reached[end.queue.front()].g;
            // Children join the queue with g one higher, so the loop stops at the first of them
            // and the layer stays whole.
            while (!end.queue.empty() && end.reached[end.queue.front()].g == layer) {
                // Checked before each expansion: a search that meets on its 6th succeeds with a
                // budget of 6 and is over budget with 5. A negative budget counts as 0.
                if (m_run.result.expanded >= std::max(m_budget, 0)) return SearchEnd::OverBudget;
                const Board board = end.queue.front();
                end.queue.pop_front();
                if (Expand(end, m_ends[1 - turn], board, goal)) return SearchEnd::Found;
            }
        }
    }

    // True where a child of `board` is one the other end has reached.
    bool Expand(End& end, const End& other, const Board& board, const Board& goal) {
        // This reference outlives the insertions Reach makes below, because std::map never moves
        // its entries.
        Reached& taken = end.reached[board];
        taken.expanded = true;
        ++m_run.result.expanded;
        m_run.result.order.push_back({PackBoard(board), taken.g, 0, 0});
        ExpansionStep step;
        step.taken = {board, taken.g, 0, 0};
        const std::int32_t g = taken.g + 1;
        bool met = false;
        for (const Board& child : BoardsOneMoveAway(board)) {
            ++m_run.result.childrenMade;
            const auto mine = end.reached.find(child);
            ChildFate fate = ChildFate::Added;
            if (other.reached.count(child) != 0) {
                fate = ChildFate::Met;
            } else if (mine != end.reached.end()) {
                fate = mine->second.expanded ? ChildFate::Closed : ChildFate::AlreadyAdded;
            } else {
                Reach(end, child, g, board);
            }
            step.children.push_back({{child, g, 0, 0}, fate});
            if (fate == ChildFate::Met) {
                Meet(end, other, board, child, goal);
                met = true;
                break;
            }
        }
        Record(step, end, other, board);
        return met;
    }

    // The board belongs to the end whose turn it is, the child to the other. If the goal's end
    // expands S and meets U, reached from T through A, the start's chain U, A, T is reversed and
    // S, G appended: T, A, U, S, G, five boards and 4 moves.
    void Meet(const End& end, const End& other, const Board& board, const Board& child,
              const Board& goal) {
        const bool fromStart = end.side == SearchSide::FromStart;
        const End& startEnd = fromStart ? end : other;
        const End& goalEnd = fromStart ? other : end;
        std::vector<Board> toStart = startEnd.Chain(fromStart ? board : child);
        std::reverse(toStart.begin(), toStart.end());
        const std::vector<Board> toGoal = goalEnd.Chain(fromStart ? child : board);
        m_run.result.path = toStart;
        m_run.result.path.insert(m_run.result.path.end(), toGoal.begin(), toGoal.end());
        m_run.result.moves = static_cast<std::int32_t>(m_run.result.path.size()) - 1;
        m_run.goal = ScoredBoard{goal, m_run.result.moves, 0, 0};
    }

    // Runs after the children are added, so the fronts include them. It moves the step away; the
    // caller must not use it afterwards.
    void Record(ExpansionStep& step, const End& end, const End& other, const Board& board) {
        step.openFront = end.Front();
        step.otherFront = other.Front();
        step.expanded = m_run.result.expanded;
        step.generated = m_run.result.generated;
        step.open = static_cast<std::int32_t>(end.queue.size());
        step.side = end.side;
        std::vector<Board> chain = end.Chain(board);
        std::reverse(chain.begin(), chain.end());
        // Drops the expanded board itself, leaving its ancestors; the branch is empty when an end
        // expands its first board.
        chain.pop_back();
        for (const Board& parent : chain) {
            BranchLevel level{{parent, end.reached.at(parent).g, 0, 0}, {}};
            for (const Board& child : BoardsOneMoveAway(parent)) {
                const auto reached = end.reached.find(child);
                // Keeps a child under the one parent that reached it first. An empty parent
                // differs from any board, so an end's first board is never listed as a child.
                if (reached == end.reached.end() || reached->second.parent != parent) continue;
                level.children.push_back({{child, reached->second.g, 0, 0},
                                          reached->second.expanded ? TreeState::Closed
                                                                   : TreeState::Open});
            }
            step.branch.push_back(std::move(level));
        }
        m_run.steps.push_back(std::move(step));
    }

    std::int32_t m_budget;
    std::array<End, 2> m_ends;  // the start's, the goal's
    ModelRun m_run;
};

}  // namespace

ModelRun BidirectionalModel(const SearchRequest& request) {
    return Model(request).Run(request.start, request.goal);
}

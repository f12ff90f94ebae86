/*
 * Runs a best-first search ordered by the request's rule. Run turns away unusable pairs, Begin
 * resets the tables and adds the start, and the loop pops entries, skips stale ones and expands
 * the rest, with Offer deciding whether Add puts a child on the open list. Boards travel as packed
 * codes, and their permutation ranks index the slot and parent tables. A superseded entry stays on
 * the list; the slot tells whether an entry still counts.
 */
#include "search/BestFirstSearch.h"

#include "search/BoardGeometry.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t kNotAdded = -1;
constexpr std::int32_t kNoParent = -1;

// The permutation checks come first because IsSolvable is also false for a board that is no
// permutation, which would hide the more exact reason.
std::optional<SearchEnd> Refusal(const Board& start, const Board& goal) {
    if (!IsPermutationBoard(start)) return SearchEnd::StartRefused;
    if (!IsPermutationBoard(goal)) return SearchEnd::GoalRefused;
    if (!IsSolvable(start, goal)) return SearchEnd::Unsolvable;
    return std::nullopt;
}

std::int32_t Estimate(std::optional<Heuristic> heuristic, const Board& board, const Board& goal) {
    if (!heuristic) return 0;
    return *heuristic == Heuristic::Manhattan ? ManhattanSum(board, goal)
                                              : MisplacedCount(board, goal);
}

// What one tile adds to the estimate in one cell: a move changes the estimate by the moving
// tile's part alone.
std::int32_t TileCost(std::optional<Heuristic> heuristic, const Board& goal, std::int32_t value,
                      int cell) {
    if (!heuristic || value == 0) return 0;
    return *heuristic == Heuristic::Manhattan ? DistanceToGoal(goal, value, cell)
                                              : TileMisplaced(goal, value, cell);
}

ScoredBoard Scored(const OpenEntry& entry) {
    return {UnpackBoard(entry.code), entry.g, entry.h};
}

}  // namespace

CBoardSearcher::CBoardSearcher() : m_slots(kPermutationCount), m_parent(kPermutationCount) {}

SearchResult CBoardSearcher::Run(const SearchRequest& request, SearchTrace* trace) {
    if (std::optional<SearchEnd> refusal = Refusal(request.start, request.goal)) {
        SearchResult result;
        result.outcome = *refusal;
        return result;
    }
    Begin(request, trace);
    while (!m_open.Empty()) {
        const OpenEntry entry = m_open.Pop();
        if (!IsLive(entry)) continue;
        --m_live;
        if (entry.code == m_goal) return Found(entry);
        m_slots[entry.rank].closed = 1;
        ++m_result.expanded;
        m_result.order.push_back(Scored(entry));
        Expand(entry);
    }
    // Parity promised a path; an open list that runs dry has proved there is none.
    m_result.outcome = SearchEnd::Unsolvable;
    return std::exchange(m_result, SearchResult{});
}

void CBoardSearcher::Begin(const SearchRequest& request, SearchTrace* trace) {
    // Only the slots the last search changed are reset, not all 9!. Old parents may stay, since
    // Add writes a board's parent before any path can run through it.
    for (std::int32_t rank : m_touched) m_slots[rank] = Slot{};
    m_touched.clear();
    m_open.Clear();
    m_live = 0;
    m_result = SearchResult{};
    m_order = request.order;
    m_trace = trace;
    m_goal = PackBoard(request.goal);
    for (std::int32_t value = 0; value < kBoardCells; ++value) {
        for (int cell = 0; cell < kBoardCells; ++cell) {
            m_tileCost[value][cell] = TileCost(request.heuristic, request.goal, value, cell);
        }
    }
    Add(PackBoard(request.start), 0, Estimate(request.heuristic, request.start, request.goal),
        kNoParent);
}

void CBoardSearcher::Add(BoardCode code, std::int32_t g, std::int32_t h, std::int32_t parent) {
    const std::int32_t rank = CodeRank(code);
    Slot& slot = m_slots[rank];
    if (slot.g == kNotAdded) {
        m_touched.push_back(rank);
    } else {
        --m_live;  // its older entry is dropped
    }
    slot.g = g;
    m_parent[rank] = parent;
    const OpenOrder order = m_order(g, h);
    // The count before this addition numbers the entry, so the start gets 0 and equal keys keep
    // the order of adding.
    const auto added = static_cast<std::uint32_t>(m_result.generated);
    m_open.Push({OpenKey(order.first, order.second, added), code, rank, g, h});
    ++m_result.generated;
    ++m_live;
}

// A board is added again only with a smaller g, so comparing g is enough to tell its newest entry
// from older ones.
bool CBoardSearcher::IsLive(const OpenEntry& entry) const {
    const Slot& slot = m_slots[entry.rank];
    return !slot.closed && slot.g == entry.g;
}

void CBoardSearcher::Expand(const OpenEntry& entry) {
    if (m_trace) m_step.children.clear();
    const int blank = CodeBlankCell(entry.code);
    for (int target : kNeighbours[blank]) {
        if (target == kNoCell) continue;
        const std::int32_t tile = CodeValueAt(entry.code, target);
        // The tile slides from target into the blank's cell, so only its part changes: with h = 5,
        // a tile going from distance 1 to 0 gives 5 - 1 + 0 = 4.
        const std::int32_t h = entry.h - m_tileCost[tile][target] + m_tileCost[tile][blank];
        const BoardCode child = SlideBlank(entry.code, target);
        const ChildFate fate = Offer(entry, child, h);
        if (m_trace) m_step.children.push_back({{UnpackBoard(child), entry.g + 1, h}, fate});
    }
    // Reported after all children are offered, so the open front and the counts already include
    // them.
    if (m_trace) Report(entry);
}

ChildFate CBoardSearcher::Offer(const OpenEntry& parent, BoardCode child, std::int32_t h) {
    const std::int32_t g = parent.g + 1;
    const Slot& slot = m_slots[CodeRank(child)];
    if (slot.closed) return ChildFate::Closed;
    if (slot.g != kNotAdded && slot.g <= g) return ChildFate::AlreadyAdded;
    // Must be settled before Add, which overwrites the g that this reference reads.
    const ChildFate fate = slot.g == kNotAdded ? ChildFate::Added : ChildFate::AddedAgain;
    Add(child, g, h, parent.rank);
    return fate;
}

void CBoardSearcher::Report(const OpenEntry& entry) {
    m_step.taken = Scored(entry);
    m_open.Front(kTracedOpenEntries, [this](const OpenEntry& e) { return IsLive(e); }, m_front);
    m_step.openFront.clear();
    for (const OpenEntry& front : m_front) m_step.openFront.push_back(Scored(front));
    m_step.expanded = m_result.expanded;
    m_step.generated = m_result.generated;
    m_step.open = m_live;
    m_trace->OnExpansion(m_step);
}

SearchResult CBoardSearcher::Found(const OpenEntry& goal) {
    m_result.outcome = SearchEnd::Found;
    m_result.moves = goal.g;
    // Follows parent ranks from the goal to the start, whose parent is kNoParent, then reverses;
    // the path holds moves + 1 boards.
    for (std::int32_t rank = goal.rank; rank != kNoParent; rank = m_parent[rank]) {
        m_result.path.push_back(PermutationAt(rank));
    }
    std::reverse(m_result.path.begin(), m_result.path.end());
    return std::exchange(m_result, SearchResult{});
}

#pragma once
// Bidirectional breadth-first search: a breadth-first graph search from each end, the start's
// and the goal's, that take turns a whole layer at a time, the start's first, until one makes a
// child that the other has reached. Templated on what it records: the whole result (path,
// order, and each step for a trace) or the counts alone.
//
// The rule:
// - Each end keeps its own record of the boards it has reached, with g the moves from its end,
//   and its own queue in the order reached; the start and the goal are reached first, g = 0. A
//   start that is the goal is found at once, nothing expanded, generated 1.
// - A turn expands every board of the end's queue with the g of its turn's layer, in the order
//   reached. An expansion makes the children in the move order Up, Right, Down, Left. A child
//   the other end has reached is where the two meet (ChildFate::Met): the search ends there and
//   then, the expansion's later children unmade. Else a child this end has expanded is Closed,
//   one it has reached and not expanded AlreadyAdded, and any other is added (Added).
// - expanded counts the expansions of both ends, the one that meets included; generated the
//   boards reached by either end, the start and the goal included; childrenMade every child
//   made. An end whose queue runs dry has reached its whole class without meeting: no path.
//   An expansion past the request's budget ends the search OverBudget.
// - The path runs from the start through the start's record to the board on its side of the
//   meeting, then through the goal's record to the goal.
// Without a trace the move back to the board that reached the one expanded is left out: that
// board is closed, so the child would not be added, and the other end cannot have reached it
// or the two would have met already; it counts as made, and a trace is told of it as Closed.
//
// Why the path is a shortest one, of length d, where a and b are the layers the two ends have
// reached in full when a turn begins: every board within a moves of the start is in the start's
// record with its fewest moves as g, and likewise b for the goal; a = b when the start's turn
// begins and a = b + 1 when the goal's does. The two records share no board, or the search
// would have ended, so d > a + b: a shortest path's board a moves from the start (or the goal
// itself, were d < a) would lie within b of the goal and be in both. A meeting in the start's
// turn joins a board of layer a to a child the goal has reached at g <= b: a path of at most
// a + 1 + b <= d moves, so of exactly d; in the goal's turn, a board of layer b to one at
// g <= a: at most b + 1 + a <= d. Hence too the meeting board lies on the other end's last layer.

#include "search/board/BoardIndex.h"
#include "search/searches/DriverResult.h"
#include "search/searches/ExpansionBudget.h"
#include "search/searches/Searcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace bidirectional_detail {

// An end's part of a slot of the wide table: a byte, g + 1 in its low bits (0: not reached),
// its top bit once expanded. The start's end has the low byte, the goal's the next.
inline constexpr std::uint32_t kEndBits = 8;
inline constexpr std::uint32_t kEndMask = 0xFF;
inline constexpr std::uint32_t kExpandedBit = 0x80;
inline constexpr std::uint32_t kGMask = 0x7F;
// An end's part of the table of the boards that reached each board: the blank's cell in the
// one that reached it, in four bits (kNoFrom for the end itself).
inline constexpr int kFromBits = 4;
inline constexpr std::uint8_t kFromMask = 0xF;
inline constexpr std::uint8_t kNoFrom = kFromMask;
static_assert(kBoardCells < kNoFrom);

struct Entry {
    BoardCode code = 0;
    std::uint32_t index = 0;  // BoardIndex(code)
    std::uint16_t g = 0;
    std::uint8_t from = kNoFrom;  // the blank's cell in the board that reached it
};

// The search from one end.
struct End {
    SearchSide side = SearchSide::FromStart;
    std::uint32_t shift = 0;      // its byte in a slot
    std::uint32_t fromShift = 0;  // its four bits in the table of boards that reached others
    std::vector<Entry> queue;
    std::size_t head = 0;

    std::uint32_t Part(std::uint32_t slot) const { return (slot >> shift) & kEndMask; }
    std::size_t Waiting() const { return queue.size() - head; }
};

}  // namespace bidirectional_detail

template <bool kFull>
class CBidirectionalCore {
public:
    CBidirectionalCore(SearchTables& tables, const SearchRequest& request, SearchTrace* trace)
        : m_tables(tables), m_table(tables.wide), m_slots(tables.wide.slots),
          m_start(PackBoard(request.start)), m_goal(PackBoard(request.goal)),
          m_allowed(ExpansionsAllowed(request.budget)), m_trace(kFull ? trace : nullptr),
          m_keepOrder(kFull && request.order == ExpansionOrder::Kept) {
        m_ends[0].side = SearchSide::FromStart;
        m_ends[1].side = SearchSide::FromGoal;
        m_ends[1].shift = bidirectional_detail::kEndBits;
        m_ends[1].fromShift = bidirectional_detail::kFromBits;
    }

    SearchEnd Run() {
        using namespace bidirectional_detail;
        m_table.Reset();
        if (m_start == m_goal) {
            m_tally.generated = 1;
            if constexpr (kFull) m_tally.path.push_back(UnpackBoard(m_start));
            if (Traced()) m_trace->OnGoalTaken({UnpackBoard(m_goal), 0, 0, 0});
            return SearchEnd::Found;
        }
        Reach(m_ends[0], {m_start, static_cast<std::uint32_t>(BoardIndex(m_start)), 0, kNoFrom});
        Reach(m_ends[1], {m_goal, static_cast<std::uint32_t>(BoardIndex(m_goal)), 0, kNoFrom});
        for (std::size_t turn = 0;; turn ^= 1) {
            End& end = m_ends[turn];
            const End& other = m_ends[turn ^ 1];
            if (end.Waiting() == 0) return SearchEnd::Unsolvable;
            const std::size_t layerEnd = end.queue.size();
            while (end.head < layerEnd) {
                if (m_tally.expanded == m_allowed) return SearchEnd::OverBudget;
                const Entry entry = end.queue[end.head++];
                m_slots[entry.index] |= kExpandedBit << end.shift;
                if (Expand(end, other, entry)) return SearchEnd::Found;
            }
        }
    }

    // The counts, the path after Found, and the order where it is kept: both ends'
    // expansions in turn, each g from its own end.
    DriverTally& Tally() { return m_tally; }

private:
    using End = bidirectional_detail::End;
    using Entry = bidirectional_detail::Entry;

    bool Traced() const { return kFull && m_trace != nullptr; }

    void Reach(End& end, const Entry& entry) {
        using namespace bidirectional_detail;
        std::uint32_t& slot = m_slots[entry.index];
        if (slot == 0) m_table.touched.push_back(entry.index);
        slot |= (static_cast<std::uint32_t>(entry.g) + 1) << end.shift;
        if constexpr (kFull) {
            std::uint8_t& from = m_tables.from[entry.index];
            from = static_cast<std::uint8_t>((from & ~(kFromMask << end.fromShift)) |
                                             entry.from << end.fromShift);
        }
        end.queue.push_back(entry);
        ++m_tally.generated;
    }

    // Expands one board of `end`'s queue; true where it meets the other end.
    [[gnu::always_inline]] bool Expand(End& end, const End& other, const Entry& entry) {
        using namespace bidirectional_detail;
        ++m_tally.expanded;
        if (m_keepOrder && m_tally.order.size() < kMostKeptOrder) {
            m_tally.order.push_back({entry.code, entry.g, 0, 0});
        }
        SearchTrace* const told = Traced() && m_trace->Wants(m_tally.expanded) ? m_trace : nullptr;
        if (told) m_step.children.clear();
        const int blank = CodeBlankCell(entry.code);
        const auto g = static_cast<std::uint16_t>(entry.g + 1);
        bool met = false;
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            ++m_tally.childrenMade;
            if (!Traced() && target == entry.from) continue;
            const BoardCode child = SlideBlank(entry.code, target);
            const auto index = static_cast<std::uint32_t>(
                IndexAfterMove(static_cast<std::int32_t>(entry.index), entry.code, target, child));
            const std::uint32_t slot = m_slots[index];
            const std::uint32_t mine = end.Part(slot);
            const std::uint32_t theirs = other.Part(slot);
            ChildFate fate = ChildFate::Added;
            if (theirs != 0) {
                fate = ChildFate::Met;
                met = true;
            } else if ((mine & kExpandedBit) != 0) {
                fate = ChildFate::Closed;
            } else if (mine != 0) {
                fate = ChildFate::AlreadyAdded;
            } else {
                Reach(end, {child, index, g, static_cast<std::uint8_t>(blank)});
            }
            if (told) m_step.children.push_back({{UnpackBoard(child), g, 0, 0}, fate});
            if (met) {
                Meet(end, entry, child, static_cast<std::int32_t>(theirs & kGMask) - 1);
                break;
            }
        }
        if (told) Report(end, other, entry);
        return met;
    }

    // `child` of `entry`, of `end`, is at `theirs` moves from the other end.
    void Meet(const End& end, const Entry& entry, BoardCode child, std::int32_t theirs) {
        m_tally.moves = entry.g + 1 + theirs;
        if constexpr (kFull) {
            const bool fromStart = end.side == SearchSide::FromStart;
            std::vector<Board> toStart = Chain(m_ends[0], fromStart ? entry.code : child);
            m_tally.path.assign(toStart.rbegin(), toStart.rend());
            for (const Board& board : Chain(m_ends[1], fromStart ? child : entry.code)) {
                m_tally.path.push_back(board);
            }
            if (Traced()) m_trace->OnGoalTaken({UnpackBoard(m_goal), m_tally.moves, 0, 0});
        }
    }

    // The boards from `code`, which `end` has reached, back to that end.
    std::vector<Board> Chain(const End& end, BoardCode code) const {
        using namespace bidirectional_detail;
        std::vector<Board> chain;
        for (;;) {
            chain.push_back(UnpackBoard(code));
            const std::uint8_t from =
                (m_tables.from[static_cast<std::size_t>(BoardIndex(code))] >> end.fromShift) &
                kFromMask;
            if (from == kNoFrom) return chain;
            code = SlideBlank(code, from);
        }
    }

    static std::vector<ScoredBoard> Front(const End& end, std::size_t wanted) {
        std::vector<ScoredBoard> front;
        for (std::size_t i = end.head; i < end.queue.size() && front.size() < wanted; ++i) {
            front.push_back({UnpackBoard(end.queue[i].code), end.queue[i].g, 0, 0});
        }
        return front;
    }

    // A board `end` has reached, with its g from that end.
    ScoredBoard Held(const End& end, BoardCode code) const {
        using namespace bidirectional_detail;
        const std::uint32_t part = end.Part(m_slots[static_cast<std::size_t>(BoardIndex(code))]);
        return {UnpackBoard(code), static_cast<std::int32_t>(part & kGMask) - 1, 0, 0};
    }

    // The branch of `end`'s tree down to `taken`: each board from that end on with the children
    // it reached, open or expanded as they stand.
    [[gnu::cold]] void Branch(const End& end, BoardCode taken) {
        using namespace bidirectional_detail;
        std::vector<Board> chain = Chain(end, taken);
        for (auto at = chain.rbegin(); at + 1 != chain.rend(); ++at) {
            const BoardCode parent = PackBoard(*at);
            BranchLevel level{Held(end, parent), {}};
            const int blank = CodeBlankCell(parent);
            for (int target : kNeighbours[blank]) {
                if (target == kNoCell) continue;
                const BoardCode child = SlideBlank(parent, target);
                const auto index = static_cast<std::size_t>(BoardIndex(child));
                const std::uint32_t part = end.Part(m_slots[index]);
                const int from = (m_tables.from[index] >> end.fromShift) & kFromMask;
                if (part == 0 || from != blank) continue;
                const bool expanded = (part & kExpandedBit) != 0;
                level.children.push_back(
                    {Held(end, child), expanded ? TreeState::Closed : TreeState::Open});
            }
            m_step.branch.push_back(std::move(level));
        }
    }

    [[gnu::cold]] void Report(const End& end, const End& other, const Entry& entry) {
        m_step.taken = {UnpackBoard(entry.code), entry.g, 0, 0};
        const std::size_t wanted = m_trace->FrontEntries(m_tally.expanded);
        m_step.openFront = Front(end, wanted);
        m_step.otherFront = Front(other, wanted);
        m_step.expanded = m_tally.expanded;
        m_step.generated = m_tally.generated;
        m_step.open = static_cast<std::int32_t>(end.Waiting());
        m_step.side = end.side;
        m_step.branch.clear();
        if (m_trace->WantsBranch()) Branch(end, entry.code);
        m_trace->OnExpansion(m_step);
    }

    SearchTables& m_tables;
    SearchTables::Table<std::uint32_t>& m_table;
    std::vector<std::uint32_t>& m_slots;
    BoardCode m_start;
    BoardCode m_goal;
    std::int32_t m_allowed;
    SearchTrace* m_trace;
    bool m_keepOrder;
    std::array<End, 2> m_ends;  // the start's, the goal's
    ExpansionStep m_step;  // a search's own: the best-first core's has no side or other front
    DriverTally m_tally;
};

#pragma once
// The one best-first search behind every row that orders one open list (greedy best-first, A*,
// weighted A*, breadth-first), templated on its estimate, the width of its slots and what it
// records: the whole result (path, order, and each step for a trace) or the counts alone.
//
// The rule, the same for every search, so that every count can be worked out by hand:
// - The start is added to the open list with g = 0.
// - A board is taken off the open list by its row's key (KeyRule in SearchRow.h): the least key,
//   then where the row says so the least h, then the board added first. An entry that was
//   dropped (see below), or whose board is closed, is skipped when taken off and not counted.
// - The goal test is made when a board is taken off: the goal ends the search and is not
//   expanded. Any other board taken off is closed and expanded.
// - An expansion makes the children in the move order Up, Right, Down, Left, each with g one
//   more. A child is added unless it is closed or was already added with a g that is not
//   larger. Added again with a smaller g, it takes its new place in the order (it counts as
//   added once more) and its older entry is dropped.
// - A search that would expand more boards than the request's budget stops OverBudget.
// - expanded counts the boards expanded before the goal was taken off; generated counts the
//   boards added, the start included; childrenMade every child the expansions made, whether
//   added or not. `order` lists the expanded boards as they were taken
//   off; the goal is not in it. A path runs back from the goal through the board that added
//   each board last.
// Without a trace the move back to the board that added the one expanded is left out: that
// board is closed, so the child would not be added, and nothing counts it; a trace is told of
// it as a closed child.

#include "search/board/BoardIndex.h"
#include "search/searches/Searcher.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace best_first_detail {

// An entry's gh: g from bit 13, the cell of the blank in the board that added it in bits 8 to
// 12 (kNoFrom for the start), h in bits 0 to 7.
inline constexpr int kFromShift = 8;
inline constexpr int kGShift = 13;
inline constexpr std::uint32_t kEstimateMask = 0xFF;
inline constexpr std::uint32_t kFromMask = 0x1F;
inline constexpr std::uint32_t kNoFrom = kFromMask;
static_assert(kBoardCells < static_cast<int>(kNoFrom));

constexpr std::uint32_t PackGh(std::uint32_t g, std::uint32_t from, std::uint32_t h) {
    return g << kGShift | from << kFromShift | h;
}
constexpr std::int32_t GOf(std::uint32_t gh) {
    return static_cast<std::int32_t>(gh >> kGShift);
}
constexpr std::int32_t HOf(std::uint32_t gh) {
    return static_cast<std::int32_t>(gh & kEstimateMask);
}
constexpr int FromOf(std::uint32_t gh) {
    return static_cast<int>((gh >> kFromShift) & kFromMask);
}

template <class Slot>
inline constexpr Slot kClosed = static_cast<Slot>(Slot{1} << (8 * sizeof(Slot) - 1));

// The largest g + 1 a slot holds beside its closed bit.
template <class Slot>
inline constexpr std::uint32_t kMostSlotG = static_cast<std::uint32_t>(kClosed<Slot>) - 1;

}  // namespace best_first_detail

// kFull: the result with its path and order, and the steps for a trace; else the counts alone.
// Queue: CBucketQueue, or CFifoQueue where the key rule gives every board the same key.
template <class Estimate, class Slot, bool kFull, class Queue>
class CBestFirstCore {
public:
    static_assert(Estimate::kMost <= static_cast<std::int32_t>(best_first_detail::kEstimateMask));

    enum class End { Found, Exhausted, SlotsTooNarrow, OverBudget };

    // Only a search of the whole result with wide slots is traced: a traced search never starts
    // over with narrow ones (BestFirstDriver.cpp), and the others carry no code of a trace.
    static constexpr bool kTraced = kFull && std::is_same_v<Slot, std::uint32_t>;

    CBestFirstCore(SearchTables& tables, const KeyRule& rule, const Board& goal,
                   SearchTrace* trace, ExpansionOrder order = ExpansionOrder::Dropped,
                   std::int32_t budget = kDefaultBudget)
        : m_tables(tables), m_table(tables.Slots<Slot>()), m_slots(m_table.slots),
          m_open(tables.Open<Queue>()), m_rule(rule), m_estimate(goal),
          m_goal(PackBoard(goal)), m_trace(kTraced ? trace : nullptr),
          m_keepOrder(kFull && order == ExpansionOrder::Kept), m_budget(budget) {}

    End Run(const Board& start) {
        using namespace best_first_detail;
        m_table.Reset();
        m_open.Clear();
        m_tables.order.clear();
        if (Traced()) m_tables.liveByBucket.assign(m_tables.liveByBucket.size(), 0);
        const BoardCode code = PackBoard(start);
        const auto h = static_cast<std::uint32_t>(m_estimate.Value(code));
        Add({code, static_cast<std::uint32_t>(BoardIndex(code)), PackGh(0, kNoFrom, h)});
        while (!m_open.Empty()) {
            const OpenEntry entry = m_open.Pop();
            const std::uint32_t g = entry.gh >> kGShift;
            // In the order added the boards come by g, so none is added again and a board
            // added is never offered again with a g that is smaller: the counts need no check
            // on the way off and no mark of closed boards.
            constexpr bool kEveryEntryLive = !kFull && Queue::kFirstInFirstOut;
            if constexpr (!kEveryEntryLive) {
                if (m_slots[entry.index] != g + 1) continue;  // closed, or added again smaller
            }
            if constexpr (kFull) {
                --m_live;
                if (Traced()) NoteTies(entry.gh);
            }
            if (entry.code == m_goal) {
                m_moves = static_cast<std::int32_t>(g);
                if (Traced()) m_trace->OnGoalTaken(Scored(entry.code, entry.gh));
                return End::Found;
            }
            if (g + 2 > kMostSlotG<Slot>) return End::SlotsTooNarrow;
            if (m_expanded >= m_budget) return End::OverBudget;
            if constexpr (!kEveryEntryLive) m_slots[entry.index] |= kClosed<Slot>;
            ++m_expanded;
            if (m_keepOrder) m_tables.order.push_back(entry);
            Expand(entry);
        }
        return End::Exhausted;
    }

    SearchCounts Counts() const {
        return {.expanded = m_expanded,
                .generated = m_generated,
                .moves = m_moves,
                .childrenMade = m_childrenMade};
    }

    // The boards from the start to the goal, after Found.
    std::vector<Board> Path() const {
        using namespace best_first_detail;
        std::vector<Board> path;
        BoardCode code = m_goal;
        for (;;) {
            path.push_back(UnpackBoard(code));
            const std::uint8_t from = m_tables.from[static_cast<std::size_t>(BoardIndex(code))];
            if (from == kNoFrom) break;
            code = SlideBlank(code, from);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    // The boards expanded, in the order taken off.
    std::vector<TakenBoard> Order() const {
        using namespace best_first_detail;
        std::vector<TakenBoard> order(m_tables.order.size());
        TakenBoard* to = order.data();
        for (const OpenEntry& entry : m_tables.order) {
            *to++ = {entry.code, GOf(entry.gh), HOf(entry.gh), KeyOf(entry.gh)};
        }
        return order;
    }

private:
    bool Traced() const {
        if constexpr (kTraced) {
            return m_trace != nullptr;
        } else {
            return false;
        }
    }

    std::int32_t KeyOf(std::uint32_t gh) const {
        using namespace best_first_detail;
        return m_rule.KeyOf(GOf(gh), HOf(gh));
    }

    // The bucket of the open list an entry goes to: by key, then by h where the rule says so.
    std::size_t BucketOf(std::uint32_t gh) const {
        using namespace best_first_detail;
        const auto key = static_cast<std::size_t>(KeyOf(gh));
        const auto h = static_cast<std::size_t>(HOf(gh));
        return m_rule.thenEstimate ? key * (Estimate::kMost + 1) + h : key;
    }

    // Under a trace: the live entries of a bucket, one more or one fewer.
    void CountLive(std::size_t bucket, std::int32_t change) {
        std::vector<std::int32_t>& live = m_tables.liveByBucket;
        if (bucket >= live.size()) live.resize(bucket + 1, 0);
        live[bucket] += change;
    }

    // Under a trace: the ties of a live entry as it is taken off, which then leaves its bucket.
    void NoteTies(std::uint32_t gh) {
        const std::size_t bucket = BucketOf(gh);
        const std::vector<std::int32_t>& live = m_tables.liveByBucket;
        std::int32_t onKey = live[bucket];
        if (m_rule.thenEstimate) {
            const std::size_t first = bucket - static_cast<std::size_t>(best_first_detail::HOf(gh));
            const std::size_t end = std::min(live.size(), first + Estimate::kMost + 1);
            onKey = 0;
            for (std::size_t b = first; b < end; ++b) onKey += live[b];
        }
        m_tables.step.tiedOnKey = onKey;
        m_tables.step.tiedOnKeyAndEstimate = live[bucket];
        CountLive(bucket, -1);
    }

    ScoredBoard Scored(BoardCode code, std::uint32_t gh) const {
        using namespace best_first_detail;
        return {UnpackBoard(code), GOf(gh), HOf(gh), KeyOf(gh)};
    }

    [[gnu::always_inline]] void Add(const OpenEntry& entry) {
        using namespace best_first_detail;
        Slot& slot = m_slots[entry.index];
        if (slot == 0) {
            m_table.touched.push_back(entry.index);
            if constexpr (kFull) ++m_live;
        }
        slot = static_cast<Slot>(GOf(entry.gh) + 1);
        if constexpr (kFull) m_tables.from[entry.index] = static_cast<std::uint8_t>(FromOf(entry.gh));
        const std::size_t bucket = BucketOf(entry.gh);
        m_open.Push(bucket, entry);
        if constexpr (kFull) {
            if (Traced()) CountLive(bucket, 1);
        }
        ++m_generated;
    }

    [[gnu::always_inline]] void Expand(const OpenEntry& entry) {
        using namespace best_first_detail;
        const int blank = CodeBlankCell(entry.code);
        m_childrenMade += kMoveCount[static_cast<std::size_t>(blank)];
        const int from = FromOf(entry.gh);
        const std::uint32_t g = (entry.gh >> kGShift) + 1;
        const std::int32_t h = HOf(entry.gh);
        SearchTrace* const told = Traced() && m_trace->Wants(m_expanded) ? m_trace : nullptr;
        if (told) m_tables.step.children.clear();
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            if (!Traced() && target == from) continue;
            const BoardCode child = SlideBlank(entry.code, target);
            const auto index = static_cast<std::uint32_t>(
                IndexAfterMove(static_cast<std::int32_t>(entry.index), entry.code, target, child));
            const auto childH = static_cast<std::uint32_t>(m_estimate.AfterMove(entry.code, target, h));
            const std::uint32_t gh = PackGh(g, static_cast<std::uint32_t>(blank), childH);
            const ChildFate fate = Offer({child, index, gh});
            if (told) m_tables.step.children.push_back({Scored(child, gh), fate});
        }
        if (told) Report(entry);
    }

    [[gnu::always_inline]] ChildFate Offer(const OpenEntry& child) {
        using namespace best_first_detail;
        const Slot slot = m_slots[child.index];
        if ((slot & kClosed<Slot>) != 0) return ChildFate::Closed;
        const std::uint32_t g = child.gh >> kGShift;
        if (slot != 0 && slot <= g + 1) return ChildFate::AlreadyAdded;
        const ChildFate fate = slot == 0 ? ChildFate::Added : ChildFate::AddedAgain;
        if constexpr (kFull) {
            // The older entry, of the same board and so the same h, is dropped.
            if (Traced() && slot != 0) {
                CountLive(BucketOf(PackGh(static_cast<std::uint32_t>(slot) - 1, 0, HOf(child.gh))),
                          -1);
            }
        }
        Add(child);
        return fate;
    }

    // A board the search holds, scored from its slot: its g as added last, its h and key.
    ScoredBoard Held(BoardCode code) const {
        using namespace best_first_detail;
        const auto index = static_cast<std::size_t>(BoardIndex(code));
        const auto g = static_cast<std::int32_t>(m_slots[index] & ~kClosed<Slot>) - 1;
        const std::int32_t h = m_estimate.Value(code);
        return {UnpackBoard(code), g, h, m_rule.KeyOf(g, h)};
    }

    // The branch of the tree down to `taken`: each board from the start on with the children it
    // gave their g last, open or closed as they stand.
    [[gnu::cold]] void Branch(BoardCode taken, std::vector<BranchLevel>& branch) const {
        using namespace best_first_detail;
        std::vector<BoardCode> chain;
        for (BoardCode code = taken;;) {
            const std::uint8_t from = m_tables.from[static_cast<std::size_t>(BoardIndex(code))];
            if (from == kNoFrom) break;
            code = SlideBlank(code, from);
            chain.push_back(code);
        }
        for (auto parent = chain.rbegin(); parent != chain.rend(); ++parent) {
            BranchLevel level{Held(*parent), {}};
            const int blank = CodeBlankCell(*parent);
            for (int target : kNeighbours[blank]) {
                if (target == kNoCell) continue;
                const BoardCode child = SlideBlank(*parent, target);
                const auto index = static_cast<std::size_t>(BoardIndex(child));
                if (m_slots[index] == 0 || m_tables.from[index] != blank) continue;
                const bool closed = (m_slots[index] & kClosed<Slot>) != 0;
                level.children.push_back(
                    {Held(child), closed ? TreeState::Closed : TreeState::Open});
            }
            branch.push_back(std::move(level));
        }
    }

    bool IsLive(const OpenEntry& entry) const {
        return m_slots[entry.index] == (entry.gh >> best_first_detail::kGShift) + 1;
    }

    [[gnu::cold]] void Report(const OpenEntry& entry) {
        ExpansionStep& step = m_tables.step;
        step.taken = Scored(entry.code, entry.gh);
        step.openFront.clear();
        const std::size_t wanted = m_trace->FrontEntries(m_expanded);
        if (wanted > 0) {
            m_open.Visit([&](const OpenEntry& e) {
                if (IsLive(e)) step.openFront.push_back(Scored(e.code, e.gh));
                return step.openFront.size() < wanted;
            });
        }
        step.expanded = m_expanded;
        step.generated = m_generated;
        step.open = m_live;
        step.branch.clear();
        if (m_trace->WantsBranch()) Branch(entry.code, step.branch);
        m_trace->OnExpansion(step);
    }

    SearchTables& m_tables;
    SearchTables::Table<Slot>& m_table;
    std::vector<Slot>& m_slots;
    Queue& m_open;
    KeyRule m_rule;
    Estimate m_estimate;
    BoardCode m_goal;
    SearchTrace* m_trace;
    bool m_keepOrder;
    std::int32_t m_budget;
    std::int32_t m_expanded = 0;
    std::int32_t m_generated = 0;
    std::int32_t m_moves = 0;
    std::int32_t m_childrenMade = 0;
    std::int32_t m_live = 0;  // entries on the open list that are not dropped
};

// Scratch: a copy of the best-first core with knobs, to find what its full result costs.

#include "bench/MinimalSearch.h"
#include "search/board/BoardIndex.h"
#include "search/estimates/Estimates.h"
#include "search/searches/BucketQueue.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times one search from a fixed board to the goal under many compile-time settings, each as A*
// with Manhattan distances and as breadth-first search, next to the minimal searches. Register
// sets up both runs of a setting, and each iteration of Variant builds a new CVariant and calls
// its Run. Run takes entries off the open list, Expand makes their children and Add marks and
// queues the ones worth keeping. Tables outlives the iterations, so Run first wipes the marks of
// the previous search. A CVariant serves one Run, because its counts and its order are not reset.
constexpr int kFromShift = 8;
constexpr int kGShift = 13;
constexpr std::uint32_t kEstimateMask = 0xFF;
constexpr std::uint32_t kFromMask = 0x1F;
// Cells are numbered 0 to 8, so 31 is free to mark the start, which no move led to.
constexpr std::uint32_t kNoFrom = kFromMask;
// Nothing is masked here, so h must stay below 256 and from below 32, or they spill into the next
// field. With g 3, from 4 and h 10 the word is 24576 + 1024 + 10 = 25610, from which the readers
// below get 3, 4 and 10 back.
constexpr std::uint32_t PackGh(std::uint32_t g, std::uint32_t from, std::uint32_t h) {
    return g << kGShift | from << kFromShift | h;
}
constexpr std::int32_t GOf(std::uint32_t gh) { return static_cast<std::int32_t>(gh >> kGShift); }
constexpr std::int32_t HOf(std::uint32_t gh) { return static_cast<std::int32_t>(gh & kEstimateMask); }
constexpr int FromOf(std::uint32_t gh) { return static_cast<int>((gh >> kFromShift) & kFromMask); }
// A slot is one byte: 0 for a board not seen in this search, else g + 1 in the low seven bits,
// with this bit added once the board is expanded.
constexpr std::uint8_t kClosed = 0x80;

// Indexed by BoardIndex. Only boards listed in touched have a nonzero slot in narrow, which lets
// Run clear those alone instead of the whole class. The from table is never cleared: Path reads
// only boards that the current search has added, and Add has rewritten their entries.
struct Tables {
    std::vector<std::uint8_t> narrow = std::vector<std::uint8_t>(kClassSize);
    std::vector<std::uint32_t> wide = std::vector<std::uint32_t>(kClassSize);
    std::vector<std::uint8_t> from = std::vector<std::uint8_t>(kClassSize);
    std::vector<std::uint32_t> touched;
    CBucketQueue open;
    std::vector<OpenEntry> compact;  // kept from one search to the next
};

// Used as a template argument, so a setting that is off costs nothing at run time where it is
// tested with if constexpr. The members must all stay public for that, and the designated
// initialisers in main must follow their order here.
struct Knobs {
    bool full = true;
    int order = 0;        // 0: ScoredBoard as taken off, 1: none, 2: code and gh, scored at the end
    bool skipBack = false;  // the move back is not tried
    bool resetWide = true;  // Reset clears the wide table too
    bool from = true;       // the from table is written
    bool reserve = false;   // the order vector is given room for the last search's count
    bool popCheck = true;   // the slot is read and closed when an entry is taken off
    bool fifo = false;      // the open list is one first-in, first-out queue (breadth-first only)
};

template <class Estimate, Knobs K>
class CVariant {
public:
    CVariant(Tables& tables, const KeyRule& rule, const Board& goal)
        : m_tables(tables), m_slots(tables.narrow), m_rule(rule), m_estimate(goal), m_goal(PackBoard(goal)) {}

    bool Run(const Board& start, std::size_t room) {
        // The slots have to be wiped before touched is emptied, since touched is the only record
        // of which ones are set.
        for (std::uint32_t index : m_tables.touched) {
            m_tables.narrow[index] = 0;
            if constexpr (K.resetWide) m_tables.wide[index] = 0;
        }
        m_tables.touched.clear();
        m_tables.open.Clear();
        m_compact.clear();
        if constexpr (K.reserve) {
            if (K.order == 0) m_order.reserve(room);
            if (K.order == 2) m_compact.reserve(room);
        }
        m_queue.clear();
        m_head = 0;
        const BoardCode code = PackBoard(start);
        const auto h = static_cast<std::uint32_t>(m_estimate.Value(code));
        Add({code, static_cast<std::uint32_t>(BoardIndex(code)), PackGh(0, kNoFrom, h)});
        for (;;) {
            OpenEntry entry;
            if constexpr (K.fifo) {
                if (m_head == m_queue.size()) break;
                // Taken as a copy, because Expand appends to m_queue and may move its storage.
                entry = m_queue[m_head++];
            } else {
                if (m_tables.open.Empty()) break;
                entry = m_tables.open.Pop();
            }
            const std::uint32_t g = entry.gh >> kGShift;
            std::uint8_t& slot = m_slots[entry.index];
            // Drops an entry whose board was since reached by a shorter way or is already
            // expanded. If a board queued with g 5 is found again with g 4, its slot goes from 6
            // to 5, and the older entry, which expects 6, is passed over.
            if (K.popCheck && slot != g + 1) continue;
            --m_live;
            // Tested when the goal is taken off, not when it is generated, and before the count,
            // so the goal itself is not among the expanded boards.
            if (entry.code == m_goal) {
                m_moves = static_cast<std::int32_t>(g);
                // The compact order is unpacked and scored only here, so a search that ends
                // without the goal leaves m_order empty.
                if constexpr (K.order == 2) {
                    m_order.reserve(m_compact.size());
                    for (const OpenEntry& e : m_compact) m_order.push_back(Scored(e.code, e.gh));
                }
                return true;
            }
            // A child's slot would hold g + 2, which must fit in seven bits beside kClosed: 125
            // still gives 127, while 126 ends the search as not found.
            if (g + 2 > 0x7F) return false;
            if constexpr (K.popCheck) slot |= kClosed;
            ++m_expanded;
            if constexpr (K.full && K.order == 0) m_order.push_back(Scored(entry.code, entry.gh));
            if constexpr (K.full && K.order == 2) m_compact.push_back(entry);
            Expand(entry);
        }
        return false;
    }

    // Walks back from the goal: from holds the cell the blank stood on before the last move, so
    // sliding it there restores the parent, until the start's kNoFrom. Valid only after Run
    // returned true, with full and from both on.
    std::vector<Board> Path() const {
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

    SearchCounts Counts() const { return {m_expanded, m_generated, m_moves}; }
    std::vector<ScoredBoard>& Order() { return m_order; }

private:
    std::int32_t KeyOf(std::uint32_t gh) const { return m_rule.KeyOf(GOf(gh), HOf(gh)); }
    ScoredBoard Scored(BoardCode code, std::uint32_t gh) const {
        return {UnpackBoard(code), GOf(gh), HOf(gh), KeyOf(gh)};
    }

    void Add(const OpenEntry& entry) {
        std::uint8_t& slot = m_slots[entry.index];
        if (slot == 0) {
            m_tables.touched.push_back(entry.index);
            ++m_live;
        }
        // One more than g, so that the start, with g 0, still differs from an unseen board.
        slot = static_cast<std::uint8_t>(GOf(entry.gh) + 1);
        if constexpr (K.full && K.from) m_tables.from[entry.index] = static_cast<std::uint8_t>(FromOf(entry.gh));
        const auto key = static_cast<std::size_t>(KeyOf(entry.gh));
        const auto h = static_cast<std::size_t>(HOf(entry.gh));
        if constexpr (K.fifo) m_queue.push_back(entry);
        else m_tables.open.Push(m_rule.thenEstimate ? key * (Estimate::kMost + 1) + h : key, entry);
        // Counts every entry queued: the start, and a board again when a shorter way to it is
        // found.
        ++m_generated;
    }

    void Expand(const OpenEntry& entry) {
        const int blank = CodeBlankCell(entry.code);
        const int from = FromOf(entry.gh);
        const std::uint32_t g = (entry.gh >> kGShift) + 1;
        const std::int32_t h = HOf(entry.gh);
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            // Going back to from would only rebuild the parent, which the slot tests below turn
            // down anyway, so skipping it saves work without changing the counts. The start's
            // kNoFrom matches no target, so all its moves are tried.
            if ((!K.full || K.skipBack) && target == from) continue;
            const BoardCode child = SlideBlank(entry.code, target);
            // Index and estimate are both worked out from the parent's values, so the entry passed
            // in must carry the right ones.
            const auto index = static_cast<std::uint32_t>(
                IndexAfterMove(static_cast<std::int32_t>(entry.index), entry.code, target, child));
            const auto childH = static_cast<std::uint32_t>(m_estimate.AfterMove(entry.code, target, h));
            const std::uint32_t gh = PackGh(g, static_cast<std::uint32_t>(blank), childH);
            const std::uint8_t slot = m_slots[index];
            // Has to come before the next test: the closed bit makes the slot at least 128, which
            // would look like a longer way and let the board in again.
            if ((slot & kClosed) != 0) continue;
            if (slot != 0 && slot <= g + 1) continue;
            Add({child, index, gh});
        }
    }

    Tables& m_tables;
    // This initialiser reads m_tables, which must therefore stay declared above it.
    std::vector<OpenEntry>& m_compact = m_tables.compact;
    std::vector<std::uint8_t>& m_slots;
    KeyRule m_rule;
    Estimate m_estimate;
    BoardCode m_goal;
    std::int32_t m_expanded = 0;
    std::int32_t m_generated = 0;
    std::int32_t m_moves = 0;
    std::int32_t m_live = 0;
    std::vector<ScoredBoard> m_order;
    std::vector<OpenEntry> m_queue;
    std::size_t m_head = 0;
};

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFar{{8, 6, 7, 2, 5, 4, 3, 0, 1}};

// The tables are made once, outside the timed loop, while the core and its order and queue vectors
// are new in each iteration, so their allocation is part of the time. The result is filled even
// though only its cost matters.
template <class Estimate, Knobs K>
void Variant(benchmark::State& state, bool breadthFirst) {
    Tables tables;
    const KeyRule rule = breadthFirst ? KeyRule{} : KeyRule{1, 1, true, 1};
    std::size_t room = 0;
    SearchCounts last;
    for (auto _ : state) {
        CVariant<Estimate, K> core(tables, rule, kGoal);
        core.Run(kFar, room);
        SearchResult result;
        const SearchCounts counts = core.Counts();
        result.expanded = counts.expanded;
        result.generated = counts.generated;
        result.moves = counts.moves;
        if constexpr (K.full) {
            result.order = std::move(core.Order());
            if constexpr (K.from) result.path = core.Path();
        }
        // Gives the next iteration its reserve size; the first one runs with 0.
        room = static_cast<std::size_t>(counts.expanded);
        benchmark::DoNotOptimize(result);
        last = counts;
    }
    state.counters["expanded"] = last.expanded;
    state.counters["generated"] = last.generated;
}

template <Knobs K>
void Register(const char* name) {
    benchmark::RegisterBenchmark((std::string("AStar/") + name).c_str(), Variant<CManhattan, K>, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BreadthFirst/") + name).c_str(), Variant<NoEstimate, K>, true)
        ->Unit(benchmark::kMicrosecond);
}

void Minimal(benchmark::State& state, bool breadthFirst) {
    CMinimalAStar astar;
    CMinimalBreadthFirst bfs;
    for (auto _ : state) {
        MinimalCounts c = breadthFirst ? bfs.Solve(kFar.cells, kGoal.cells) : astar.Solve(kFar.cells, kGoal.cells);
        benchmark::DoNotOptimize(c);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("AStar/minimal", Minimal, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BreadthFirst/minimal", Minimal, true)->Unit(benchmark::kMicrosecond);
    Register<Knobs{}>("full_as_is");
    Register<Knobs{.order = 1}>("full_no_order");
    Register<Knobs{.order = 2}>("full_compact_order");
    Register<Knobs{.reserve = true}>("full_order_reserved");
    Register<Knobs{.skipBack = true}>("full_skip_back");
    Register<Knobs{.resetWide = false}>("full_reset_narrow_only");
    Register<Knobs{.from = false}>("full_no_from");
    Register<Knobs{.order = 2, .skipBack = true}>("full_compact_skip_back");
    Register<Knobs{.order = 2, .skipBack = true, .resetWide = false}>("full_compact_skip_back_narrow_reset");
    Register<Knobs{.order = 2, .skipBack = true, .resetWide = false, .reserve = true}>("full_compact_skip_back_narrow_reset_reserved");
    Register<Knobs{.skipBack = true, .reserve = true}>("full_skip_back_reserved");
    Register<Knobs{.skipBack = true, .resetWide = false}>("full_skip_back_narrow_reset");
    Register<Knobs{.skipBack = true, .resetWide = false, .reserve = true}>("full_skip_back_narrow_reset_reserved");
    Register<Knobs{.order = 1, .skipBack = true}>("full_skip_back_no_order");
    Register<Knobs{.order = 1, .skipBack = true, .from = false}>("full_skip_back_no_order_no_from");
    // With full off, the order, the from table and the path all fall away, and the move back is
    // skipped even though skipBack is not set.
    Register<Knobs{.full = false}>("count_as_is");
    Register<Knobs{.full = false, .popCheck = false}>("count_no_pop_check");
    Register<Knobs{.full = false, .fifo = true}>("count_fifo");
    Register<Knobs{.full = false, .popCheck = false, .fifo = true}>("count_fifo_no_pop_check");
    Register<Knobs{.full = false, .resetWide = false}>("count_reset_narrow_only");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

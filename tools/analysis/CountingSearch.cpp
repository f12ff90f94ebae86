#include "tools/analysis/CountingSearch.h"

#include "search/BoardGeometry.h"

#include <bit>
#include <utility>

namespace {

constexpr int kTiles = kBoardCells - 1;
constexpr std::int32_t kTileOrdersInClass = kFactorial[kTiles] / 2;
// An entry's gh: g from bit 12, the cell of the blank in the board that added it in bits 8 to
// 11 (kNoCellBits for the start), h in bits 0 to 7.
constexpr int kFromShift = 8;
constexpr int kGShift = 12;
constexpr std::uint32_t kEstimateMask = 0xFF;
constexpr std::uint32_t kNoCellBits = 0xF;

constexpr std::uint32_t PackGh(std::uint32_t g, std::uint32_t from, std::uint32_t h) {
    return g << kGShift | from << kFromShift | h;
}

template <class Slot>
constexpr Slot kClosed = static_cast<Slot>(Slot{1} << (8 * sizeof(Slot) - 1));

// The largest g a search may give a child: with a byte, one that keeps A*'s f = g + h (h at
// most 32) inside the buckets; else one that fits an entry's gh. No start comes near either:
// A* and breadth-first search add no board beyond the shortest length plus one (at most 32),
// and no path holds more boards than the 9!/2 there are.
template <class Slot>
constexpr std::uint32_t kMostG = sizeof(Slot) == 1 ? 63 : (1u << (32 - kGShift)) - 1;

// The weight of the tile in `cell` in the rank below, by whether the blank comes before it:
// (7 - its place among the tiles)!. The blank itself adds nothing, whatever its weight.
constexpr std::array<std::array<std::int32_t, 2>, kBoardCells> kTileWeight = [] {
    std::array<std::array<std::int32_t, 2>, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        table[cell][0] = cell < kTiles ? kFactorial[kTiles - 1 - cell] : 0;
        table[cell][1] = cell > 0 ? kFactorial[kTiles - cell] : 0;
    }
    return table;
}();

// The rank of the order of the tiles read row by row, the blank left out, among the 8! orders.
// Orders of ranks 2k and 2k + 1 differ by a swap of the last two tiles, so they differ in
// parity and only one of them is in a class: the rank halved is a place in the class. Without
// a branch on the blank, which stands anywhere: it counts as a tile already seen (bit 0 of
// `seen`), so a tile's count of smaller ones still to come is its value minus one minus the
// smaller tiles seen, and the blank's own count is 0.
inline std::int32_t TileOrderRank(BoardCode code) {
    const int blank = CodeBlankCell(code);
    std::uint32_t seen = 1;
    std::int32_t rank = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const auto value = static_cast<std::uint32_t>(CodeValueAt(code, cell));
        const std::uint32_t smaller = (1u << value) - 1;
        const auto below = static_cast<std::int32_t>(value) - kBitCount[seen & smaller];
        rank += below * kTileWeight[cell][cell > blank ? 1 : 0];
        seen |= 1u << value;
    }
    return rank;
}

std::int32_t TileCost(SearchKind kind, Heuristic heuristic, const Board& goal, std::int32_t value,
                      int cell) {
    if (kind == SearchKind::BreadthFirst || value == 0) return 0;
    return heuristic == Heuristic::Manhattan ? DistanceToGoal(goal, value, cell)
                                             : TileMisplaced(goal, value, cell);
}

// The key parts of each search, as its unit in search/ orders its open list.
struct ByTotalThenEstimate {
    std::pair<std::uint32_t, std::uint32_t> operator()(std::uint32_t g, std::uint32_t h) const {
        return {g + h, h};
    }
};
struct ByEstimate {
    std::pair<std::uint32_t, std::uint32_t> operator()(std::uint32_t, std::uint32_t h) const {
        return {h, 0};
    }
};
struct ByOrderAdded {
    std::pair<std::uint32_t, std::uint32_t> operator()(std::uint32_t, std::uint32_t) const {
        return {0, 0};
    }
};

inline std::int32_t IndexOf(BoardCode code) {
    return CodeBlankCell(code) * kTileOrdersInClass + TileOrderRank(code) / 2;
}

}  // namespace

std::int32_t ReachableIndex(BoardCode code) {
    return IndexOf(code);
}

CountingSearcher::CountingSearcher(const Board& goal)
    : m_goal(PackBoard(goal)), m_goalBoard(goal), m_narrowSlots(kReachableCount),
      m_wideSlots(kReachableCount), m_buckets(kFirstParts * kSecondParts) {}

std::optional<SearchCounts> CountingSearcher::Run(SearchKind kind, Heuristic heuristic,
                                                  const Board& start) {
    const Entry first = Begin(kind, heuristic, start);
    switch (kind) {
        case SearchKind::AStar: return Search(m_narrowSlots, first, ByTotalThenEstimate{});
        case SearchKind::Greedy: return Search(m_wideSlots, first, ByEstimate{});
        case SearchKind::BreadthFirst: break;
    }
    return Search(m_narrowSlots, first, ByOrderAdded{});
}

CountingSearcher::Entry CountingSearcher::Begin(SearchKind kind, Heuristic heuristic,
                                                const Board& start) {
    for (std::uint32_t index : m_touched) {
        m_narrowSlots[index] = 0;
        m_wideSlots[index] = 0;
    }
    m_touched.clear();
    ClearOpen();
    m_counts = SearchCounts{};
    std::int32_t h = 0;
    for (std::int32_t value = 0; value < kBoardCells; ++value) {
        for (int cell = 0; cell < kBoardCells; ++cell) {
            m_tileCost[value][cell] = TileCost(kind, heuristic, m_goalBoard, value, cell);
            if (start.cells[cell] == value) h += m_tileCost[value][cell];
        }
    }
    const BoardCode code = PackBoard(start);
    const auto index = static_cast<std::uint32_t>(ReachableIndex(code));
    m_narrowSlots[index] = 1;
    m_wideSlots[index] = 1;
    m_touched.push_back(index);
    ++m_counts.generated;
    return {code, index, PackGh(0, kNoCellBits, static_cast<std::uint32_t>(h))};
}

template <class Slot, class Order>
std::optional<SearchCounts> CountingSearcher::Search(std::vector<Slot>& slots, const Entry& start,
                                                     Order order) {
    const auto [first, second] = order(0, start.gh & kEstimateMask);
    Push(first, second, start);
    while (!Empty()) {
        const Entry entry = Pop();
        const std::uint32_t g = entry.gh >> kGShift;
        Slot& slot = slots[entry.index];
        if (slot != g + 1) continue;  // closed, or added again with a smaller g
        if (entry.code == m_goal) {
            m_counts.moves = static_cast<std::int32_t>(g);
            return m_counts;
        }
        if (g + 1 > kMostG<Slot>) return std::nullopt;
        slot |= kClosed<Slot>;
        ++m_counts.expanded;
        Expand(slots, entry, order);
    }
    return std::nullopt;
}

// The move back to the board that added this one is left out: that board is closed, so the
// child would not be added, and nothing counts it.
template <class Slot, class Order>
void CountingSearcher::Expand(std::vector<Slot>& slots, const Entry& entry, Order order) {
    const int blank = CodeBlankCell(entry.code);
    const int from = static_cast<int>((entry.gh >> kFromShift) & kNoCellBits);
    const std::uint32_t g = (entry.gh >> kGShift) + 1;
    const auto h = static_cast<std::int32_t>(entry.gh & kEstimateMask);
    for (int target : kNeighbours[blank]) {
        if (target == kNoCell || target == from) continue;
        const BoardCode child = SlideBlank(entry.code, target);
        // A move along a row keeps the order of the tiles: only the blank's cell changes.
        const std::uint32_t index =
            target / kBoardSide == blank / kBoardSide
                ? entry.index + static_cast<std::uint32_t>((target - blank) * kTileOrdersInClass)
                : static_cast<std::uint32_t>(IndexOf(child));
        Slot& slot = slots[index];
        if ((slot & kClosed<Slot>) != 0 || (slot != 0 && slot <= g + 1)) continue;
        if (slot == 0) m_touched.push_back(index);
        slot = static_cast<Slot>(g + 1);
        ++m_counts.generated;
        const std::int32_t tile = CodeValueAt(entry.code, target);
        const auto childH =
            static_cast<std::uint32_t>(h - m_tileCost[tile][target] + m_tileCost[tile][blank]);
        const auto [first, second] = order(g, childH);
        Push(first, second, {child, index, PackGh(g, static_cast<std::uint32_t>(blank), childH)});
    }
}

void CountingSearcher::Push(std::uint32_t first, std::uint32_t second, const Entry& entry) {
    m_buckets[first * kSecondParts + second].entries.push_back(entry);
    m_secondMask[first] |= std::uint64_t{1} << second;
    m_firstMask[first / 64] |= std::uint64_t{1} << (first % 64);
}

CountingSearcher::Entry CountingSearcher::Pop() {
    std::uint32_t word = 0;
    while (m_firstMask[word] == 0) ++word;
    const auto first = static_cast<std::uint32_t>(word * 64 + std::countr_zero(m_firstMask[word]));
    const auto second = static_cast<std::uint32_t>(std::countr_zero(m_secondMask[first]));
    Bucket& bucket = m_buckets[first * kSecondParts + second];
    const Entry entry = bucket.entries[bucket.head++];
    if (bucket.head == bucket.entries.size()) {
        bucket.entries.clear();
        bucket.head = 0;
        m_secondMask[first] &= ~(std::uint64_t{1} << second);
        if (m_secondMask[first] == 0) m_firstMask[word] &= ~(std::uint64_t{1} << (first % 64));
    }
    return entry;
}

void CountingSearcher::ClearOpen() {
    for (int first = 0; first < kFirstParts; ++first) {
        for (std::uint64_t left = m_secondMask[first]; left != 0; left &= left - 1) {
            Bucket& bucket = m_buckets[first * kSecondParts + std::countr_zero(left)];
            bucket.entries.clear();
            bucket.head = 0;
        }
        m_secondMask[first] = 0;
    }
    m_firstMask.fill(0);
}

bool CountingSearcher::Empty() const {
    for (std::uint64_t word : m_firstMask) {
        if (word != 0) return false;
    }
    return true;
}

/*
 * Finds shortest 8-puzzle solutions by A* and by breadth-first search over boards packed into
 * 64-bit integers. Both searches share the helpers here: Pack encodes the start and goal, Slide
 * derives a child from its parent's code, and Rank turns a code into an index into m_seen. Each
 * Solve begins by undoing what the previous one left in its object, so the large tables are
 * allocated once and a search that stops early needs no cleanup.
 */
#include "bench/MinimalSearch.h"

namespace {

constexpr int kCells = 9;
// Nine cells of four bits fill bits 0 to 35, so the blank's cell starts at bit 36.
constexpr int kBlankShift = 36;
constexpr int kPermutations = 362880;  // 9!
constexpr int kNone = -1;
// The low seven bits hold g + 1, which must therefore stay below 0x80.
constexpr std::uint8_t kClosed = 0x80;
constexpr int kLargestH = 32;  // eight tiles, at most four moves each
constexpr std::uint32_t kNoFrom = 0xFF;

// The cells next to each cell, in the move order Up, Right, Down, Left.
constexpr int kAround[kCells][4] = {
    {kNone, 1, 3, kNone}, {kNone, 2, 4, 0}, {kNone, kNone, 5, 1},
    {0, 4, 6, kNone},     {1, 5, 7, 3},     {2, kNone, 8, 4},
    {3, 7, kNone, kNone}, {4, 8, kNone, 6}, {5, kNone, kNone, 7}};

// Number of set bits in each 9-bit mask, built from the entry for the mask without its lowest bit.
constexpr std::array<std::uint8_t, 512> kOnes = [] {
    std::array<std::uint8_t, 512> ones{};
    for (unsigned mask = 1; mask < 512; ++mask) ones[mask] = static_cast<std::uint8_t>(ones[mask >> 1] + (mask & 1));
    return ones;
}();

// (8 - cell)!, the number of ways to arrange the cells that follow; the last cell is settled by
// the others and weighs 0.
constexpr std::array<std::uint32_t, kCells> kWeight = {40320, 5040, 720, 120, 24, 6, 2, 1, 0};

constexpr std::uint64_t Pack(const MinimalCells& cells) {
    std::uint64_t code = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        code |= static_cast<std::uint64_t>(cells[cell]) << (4 * cell);
        if (cells[cell] == 0) code |= static_cast<std::uint64_t>(cell) << kBlankShift;
    }
    return code;
}

constexpr int BlankOf(std::uint64_t code) {
    return static_cast<int>(code >> kBlankShift);
}

constexpr unsigned ValueAt(std::uint64_t code, int cell) {
    return static_cast<unsigned>(code >> (4 * cell)) & 0xF;
}

// The blank moves to `target`; the tile there goes to the blank's cell, which holds 0.
constexpr std::uint64_t Slide(std::uint64_t code, int blank, int target) {
    const std::uint64_t tile = ValueAt(code, target);
    // The blank's old position is cleared along with the tile, so that equal boards keep equal
    // codes and the goal test can compare whole integers.
    code &= ~(std::uint64_t{0xF} << (4 * target)) & ~(std::uint64_t{0xF} << kBlankShift);
    return code | tile << (4 * blank) | static_cast<std::uint64_t>(target) << kBlankShift;
}

// The rank of the cells' permutation among all 9! in lexicographic order.
constexpr std::uint32_t Rank(std::uint64_t code) {
    unsigned used = 0;
    std::uint32_t rank = 0;
    for (int cell = 0; cell < kCells - 1; ++cell) {
        const unsigned value = ValueAt(code, cell);
        // Counts the smaller values not yet used, times the arrangements each stands for. For 1 2
        // 3 4 5 6 7 8 0 that count is 1 at each of the eight cells, giving 40320 + 5040 + 720 +
        // 120 + 24 + 6 + 2 + 1 = 46233.
        rank += (value - kOnes[used & ((1u << value) - 1)]) * kWeight[cell];
        used |= 1u << value;
    }
    return rank;
}

// Zeroes just the bytes the last search set, instead of all 362880.
void Forget(std::vector<std::uint8_t>& seen, std::vector<std::uint32_t>& touched) {
    for (std::uint32_t rank : touched) seen[rank] = 0;
    touched.clear();
}

}  // namespace

CMinimalAStar::CMinimalAStar() : m_seen(kPermutations) {}

void CMinimalAStar::Push(const Entry& entry) {
    // Orders by f, then h: g = 0, h = 5 gives 5 * 33 + 5 = 170, and a child with g = 1, h = 4
    // gives 169.
    const std::size_t key = static_cast<std::size_t>(entry.g + entry.h) * (kLargestH + 1) + entry.h;
    if (key >= m_buckets.size()) m_buckets.resize(2 * key + 1);
    m_buckets[key].entries.push_back(entry);
    // A child with the same f but a smaller h lands below the current bucket, so m_low has to be
    // able to move back.
    if (key < m_low) m_low = key;
    if (key > m_high) m_high = key;
}

MinimalCounts CMinimalAStar::Solve(const MinimalCells& start, const MinimalCells& goal) {
    for (int cell = 0; cell < kCells; ++cell) {
        const int tile = goal[cell];
        for (int at = 0; at < kCells; ++at) {
            const int rows = at / 3 > cell / 3 ? at / 3 - cell / 3 : cell / 3 - at / 3;
            const int cols = at % 3 > cell % 3 ? at % 3 - cell % 3 : cell % 3 - at % 3;
            // The blank counts 0; a move shifts it as well as a tile, so counting it could push h
            // above the moves left.
            m_distance[tile][at] = static_cast<std::uint8_t>(tile == 0 ? 0 : rows + cols);
        }
    }
    Forget(m_seen, m_touched);
    // Uses the previous search's bounds, so it must run before they are reset below.
    for (std::size_t key = m_low; key <= m_high && key < m_buckets.size(); ++key) {
        m_buckets[key].entries.clear();
        m_buckets[key].head = 0;
    }

    MinimalCounts counts;
    const std::uint64_t target = Pack(goal);
    const std::uint64_t first = Pack(start);
    unsigned h = 0;
    for (int cell = 0; cell < kCells; ++cell) h += m_distance[ValueAt(first, cell)][cell];
    const Entry root{first, Rank(first), 0, static_cast<std::uint8_t>(h), kNoFrom};
    m_low = 0;
    m_high = 0;
    Push(root);
    m_seen[root.rank] = 1;
    m_touched.push_back(root.rank);
    counts.generated = 1;

    while (m_low < m_buckets.size()) {
        Bucket& bucket = m_buckets[m_low];
        if (bucket.head == bucket.entries.size()) {
            bucket.entries.clear();
            bucket.head = 0;
            ++m_low;
            continue;
        }
        // Copied, because Push may reallocate the buckets or their entries and leave the reference
        // dangling.
        const Entry entry = bucket.entries[bucket.head++];
        if (m_seen[entry.rank] != entry.g + 1) continue;  // closed, or added again with a smaller g
        if (entry.code == target) {
            counts.found = true;
            counts.moves = entry.g;
            return counts;
        }
        m_seen[entry.rank] |= kClosed;
        ++counts.expanded;

        const int blank = BlankOf(entry.code);
        const auto g = static_cast<std::uint8_t>(entry.g + 1);
        for (int to : kAround[blank]) {
            if (to == kNone || to == entry.from) continue;
            const std::uint64_t child = Slide(entry.code, blank, to);
            const std::uint32_t rank = Rank(child);
            const std::uint8_t seen = m_seen[rank];
            if (seen != 0 && ((seen & kClosed) != 0 || seen <= g + 1)) continue;
            // Recorded on first sight only, so a board added again with a smaller g is not listed
            // twice.
            if (seen == 0) m_touched.push_back(rank);
            m_seen[rank] = static_cast<std::uint8_t>(g + 1);
            const unsigned tile = ValueAt(entry.code, to);
            // One tile moves, from `to` into the blank's old cell, so h changes by that tile's
            // distance alone.
            const auto childH = static_cast<std::uint8_t>(entry.h - m_distance[tile][to] + m_distance[tile][blank]);
            Push({child, rank, g, childH, static_cast<std::uint8_t>(blank)});
            ++counts.generated;
        }
    }
    return counts;
}

CMinimalBreadthFirst::CMinimalBreadthFirst() : m_seen(kPermutations) {}

MinimalCounts CMinimalBreadthFirst::Solve(const MinimalCells& start, const MinimalCells& goal) {
    Forget(m_seen, m_touched);
    m_queue.clear();

    MinimalCounts counts;
    const std::uint64_t target = Pack(goal);
    const std::uint64_t first = Pack(start);
    m_queue.push_back({first, 0, kNoFrom});
    m_seen[Rank(first)] = 1;
    m_touched.push_back(Rank(first));
    counts.generated = 1;

    // First in, first out: a board is found again only with a g that is not smaller, so a board
    // added once is never added again and no entry is ever skipped.
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
        // Copied, since push_back below may reallocate the queue.
        const Entry entry = m_queue[head];
        if (entry.code == target) {
            counts.found = true;
            counts.moves = static_cast<std::int32_t>(entry.g);
            return counts;
        }
        ++counts.expanded;
        const int blank = BlankOf(entry.code);
        for (int to : kAround[blank]) {
            if (to == kNone || static_cast<std::uint32_t>(to) == entry.from) continue;
            const std::uint64_t child = Slide(entry.code, blank, to);
            const std::uint32_t rank = Rank(child);
            if (m_seen[rank] != 0) continue;
            // The child's g is entry.g + 1, hence + 2 for its mark; this search tests the mark
            // only for being nonzero.
            m_seen[rank] = static_cast<std::uint8_t>(entry.g + 2);
            m_touched.push_back(rank);
            m_queue.push_back({child, entry.g + 1, static_cast<std::uint32_t>(blank)});
            ++counts.generated;
        }
    }
    return counts;
}

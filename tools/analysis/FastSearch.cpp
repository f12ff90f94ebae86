/*
 * Searches greedily without backtracking: from the current board it tries the blank's moves, drops
 * boards already seen and goes on to the child with the smallest Manhattan sum. Search carries the
 * board as a 64-bit code with its blank cell and h, and updates the three together at each move,
 * while m_slots holds the codes seen during that one search. EngineSummary draws the same figures
 * from CPuzzleSolver, for comparison.
 */
#include "tools/analysis/FastSearch.h"

#include "search/board/BoardGeometry.h"
#include "search/described/PuzzleSolver.h"

#include <algorithm>

namespace {

// Four bits hold a value from 0 to 8, so the nine cells take 36 bits, cell 0 lowest.
constexpr int kBits = 4;
constexpr std::uint64_t kNibble = 0xF;

constexpr int Tile(std::uint64_t code, int cell) {
    return static_cast<int>((code >> (cell * kBits)) & kNibble);
}

// The board with the blank at `blank` and the tile at `target` exchanged.
constexpr std::uint64_t Slide(std::uint64_t code, int blank, int target, int tile) {
    // The blank is 0, so clearing the target's bits puts it there, and its old cell can take the
    // tile by a plain OR. With the blank in cell 0 and tile 5 in cell 1, 0x50 becomes 0x05.
    return (code & ~(kNibble << (target * kBits))) |
           (static_cast<std::uint64_t>(tile) << (blank * kBits));
}

std::uint64_t Encode(const Board& board) {
    std::uint64_t code = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        code |= static_cast<std::uint64_t>(board.cells[cell]) << (cell * kBits);
    }
    return code;
}

std::size_t SlotOf(std::uint64_t code) {
    // The shift leaves 0 to 1023, which has to match kSlots: the first probe is used without a
    // modulo.
    return static_cast<std::size_t>((code * 0x9E3779B97F4A7C15ull) >> 54);  // 10 bits
}

struct Child {
    std::uint64_t code;
    int blank;
    std::int32_t h;
};

}  // namespace

SearchSummary EngineSummary(const Board& start, const Board& goal) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    SearchSummary summary;
    summary.outcome = solver.Search();
    const NodeList& nodes = solver.Nodes();
    summary.nodes = static_cast<std::int32_t>(nodes.size());
    // The start is on the path too, so four nodes on it make a length of 3.
    summary.pathLength = static_cast<std::int32_t>(
        std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return n->IsOnPath(); }) - 1);
    return summary;
}

FastSearcher::FastSearcher(const Board& goal) : m_goal(goal), m_slots(kSlots) {
    // The blank's row stays 0: it is not a tile and adds nothing.
    for (int tile = 1; tile < kBoardCells; ++tile) {
        for (int cell = 0; cell < kBoardCells; ++cell) {
            m_distance[tile][cell] = DistanceToGoal(goal, tile, cell);
        }
    }
}

// Probes onward until it meets the code or an empty slot. The table must therefore never fill up,
// or a search for an absent code would not end.
bool FastSearcher::Contains(std::uint64_t code) const {
    for (std::size_t s = SlotOf(code);; s = (s + 1) % kSlots) {
        if (m_slots[s] == code) return true;
        if (m_slots[s] == 0) return false;
    }
}

// Makes no check for a code already present; Search calls it only for the start and for children
// that Contains has rejected.
void FastSearcher::Insert(std::uint64_t code) {
    std::size_t s = SlotOf(code);
    while (m_slots[s] != 0) s = (s + 1) % kSlots;
    m_slots[s] = code;
}

SearchSummary FastSearcher::Search(const Board& start) {
    // A permutation board never encodes to 0, so 0 marks an empty slot.
    std::fill(m_slots.begin(), m_slots.end(), 0);
    std::uint64_t current = Encode(start);
    int blank = BlankCell(start);
    std::int32_t h = ManhattanSumBy(start, m_goal, [this](std::int32_t tile, int cell) {
        return m_distance[tile][cell];
    });
    Insert(current);

    SearchSummary summary{SearchOutcome::Found, 1, 0};
    for (;;) {
        // Tested before the goal, so a search that arrives at the goal with the limit reached
        // still reports GaveUp.
        if (summary.nodes >= CPuzzleSolver::kNodeLimit) {
            summary.outcome = SearchOutcome::GaveUp;
            return summary;
        }
        if (h == 0) return summary;
        std::array<Child, kDirectionCount> children;
        int count = 0;
        int best = -1;
        for (int target : kNeighbours[blank]) {
            if (target < 0) continue;
            const int tile = Tile(current, target);
            const std::uint64_t code = Slide(current, blank, target, tile);
            if (Contains(code)) {
                ++summary.nodes;  // a duplicate stays in the list
                continue;
            }
            // Only one tile moves, from target to the blank's cell. If h is 10 and that tile's
            // distance falls from 2 to 1, the child has 9.
            const std::int32_t childH = h - m_distance[tile][target] + m_distance[tile][blank];
            children[count] = Child{code, target, childH};
            // On a tie the earlier move in kNeighbours stays the best.
            if (best < 0 || childH < children[best].h) best = count;
            ++count;
        }
        if (best < 0) {
            summary.outcome = SearchOutcome::Exhausted;
            return summary;
        }
        // The children passed over go in as well, so meeting one later counts as a duplicate.
        for (int i = 0; i < count; ++i) Insert(children[i].code);
        summary.nodes += count;
        ++summary.pathLength;
        current = children[best].code;
        blank = children[best].blank;
        h = children[best].h;
    }
}

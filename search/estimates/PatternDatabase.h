#pragma once
// A disjoint additive pattern database: tiles 1 to 4 make one part and tiles 5 to 8 the other,
// by their numbers whatever the goal. A part's table holds, for each placing of its four tiles
// and the blank (9 * 8 * 7 * 6 * 5 = 15,120 of them), the fewest moves of its own tiles that
// bring its tiles and the blank to their goal cells, the other part's tiles being moved for
// nothing: a breadth-first search from the goal's placing, moves of a tile of the other part
// costing 0 (PatternDatabase.cpp). The value is the sum of the two parts' entries.
//
// A move moves one tile, so it is a move of cost 1 in its part's table and of cost 0 in the
// other's; a table's entries are the fewest costs, and a move of cost c can be made back at the
// same cost, so an entry changes by at most c. The sum therefore changes by at most one per
// move, and is 0 at the goal: it is consistent and never overstates the moves left.
//
// The tables depend on the goal alone: they are built the first time a thread asks for a goal
// and kept for it (PatternTablesFor), so that each search's estimate only looks them up.

#include "search/board/BoardGeometry.h"
#include "search/estimates/EstimateRow.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pattern_detail {

inline constexpr int kParts = 2;
inline constexpr int kPartTiles = kTiles / kParts;
inline constexpr int kMembers = kPartTiles + 1;  // the blank, then the part's tiles in order

// The part of a tile, and a value's place among its part's members (the blank's is 0, in both
// parts).
constexpr int PartOf(std::int32_t tile) {
    return (tile - 1) / kPartTiles;
}
constexpr int PlaceOf(std::int32_t value) {
    return value == 0 ? 0 : (value - 1) % kPartTiles + 1;
}

// A placing's key: the cell of the member of place p times 9^p, summed.
inline constexpr std::array<std::uint32_t, kMembers> kPower = [] {
    std::array<std::uint32_t, kMembers> powers{1};
    for (int place = 1; place < kMembers; ++place) powers[place] = powers[place - 1] * kBoardCells;
    return powers;
}();
inline constexpr std::uint32_t kKeys = kPower[kPartTiles] * kBoardCells;

// A board's two keys in one sum: part 0's in the low bits, part 1's from kKeyShift.
inline constexpr int kKeyShift = 16;
inline constexpr std::uint32_t kKeyMask = (1u << kKeyShift) - 1;
static_assert(kKeys <= kKeyMask + 1);

// [value][cell]: what the value standing in the cell adds to the sum of the keys.
inline constexpr std::array<std::array<std::uint32_t, kBoardCells>, kBoardCells> kKeyWeight = [] {
    std::array<std::array<std::uint32_t, kBoardCells>, kBoardCells> table{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const auto at = static_cast<std::uint32_t>(cell);
        table[0][cell] = at | at << kKeyShift;
        for (std::int32_t tile = 1; tile < kBoardCells; ++tile) {
            table[tile][cell] = at * kPower[PlaceOf(tile)] << (PartOf(tile) * kKeyShift);
        }
    }
    return table;
}();

}  // namespace pattern_detail

// The two parts' tables for one goal, a permutation board.
class CPatternTables {
public:
    // A key that is no placing: two members on one cell.
    static constexpr std::uint8_t kUnreached = 0xFF;

    explicit CPatternTables(const Board& goal);

    const Board& Goal() const { return m_goal; }

    // The sum of the entries of both parts' keys, summed as kKeyWeight adds them.
    std::int32_t Sum(std::uint32_t keys) const {
        using namespace pattern_detail;
        return m_entries[0][keys & kKeyMask] + m_entries[1][keys >> kKeyShift];
    }

    // Over the placings of a part: the largest entry, and how many the search reached (all).
    std::int32_t Most(int part) const;
    std::int32_t Reached(int part) const;

private:
    Board m_goal;
    std::array<std::array<std::uint8_t, pattern_detail::kKeys>, pattern_detail::kParts> m_entries{};
};

// The tables of the goal, built when this thread first asks for it; the thread keeps those of
// the last few goals it asked for, so that searches toward one goal, or a few in turn, share
// them, and threads never wait for one another.
std::shared_ptr<const CPatternTables> PatternTablesFor(const Board& goal);

class CPatternDatabase {
public:
    static constexpr EstimateInfo kInfo{
        .word = "pdb",
        .display = "pattern database",
        .name = "模式数据库（数字 1–4 与 5–8）",
        .says = "the sum of two tables, for tiles 1 to 4 and for 5 to 8, of the fewest moves of "
                "those tiles that bring them home, the other tiles moved for nothing",
        .admissible = true,
        .consistent = true};
    // No part's entry is larger, whatever the goal (pinned by a test over every goal's placing).
    static constexpr std::int32_t kPartMost = 16;
    static constexpr std::int32_t kMost = pattern_detail::kParts * kPartMost;

    explicit CPatternDatabase(const Board& goal) : m_tables(PatternTablesFor(goal)) {}

    std::int32_t Value(BoardCode board) const {
        std::uint32_t keys = 0;
        for (int cell = 0; cell < kBoardCells; ++cell) {
            keys += pattern_detail::kKeyWeight[CodeValueAt(board, cell)][cell];
        }
        return m_tables->Sum(keys);
    }

    std::int32_t AfterMove(BoardCode parent, int target, std::int32_t) const {
        return Value(SlideBlank(parent, target));
    }

private:
    std::shared_ptr<const CPatternTables> m_tables;
};

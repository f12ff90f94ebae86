#pragma once
// The searches students compare (search/SearchKind.h), reduced to their counts for the sweep
// by depth, which runs hundreds of thousands of them. The rule is CBoardSearcher's
// (search/BestFirstSearch.h) to the letter, so expanded, generated and the path's length agree
// with it on every board; what differs is the machinery: the open list is a bucket for each
// pair of key parts, each bucket first in, first out (which is the order added), the tables are
// indexed by a board's place among the 9!/2 boards that can reach the goal, and nothing is kept
// of the path or the order of expansion.

#include "search/Board.h"
#include "search/PackedBoard.h"
#include "search/SearchKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct SearchCounts {
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::int32_t moves = 0;

    friend bool operator==(const SearchCounts&, const SearchCounts&) = default;
};

// The boards that one board can reach: 9!/2 of them.
inline constexpr std::int32_t kReachableCount = kPermutationCount / 2;

// A board's place among the boards of its class (those it can reach and that can reach it),
// from 0 to kReachableCount - 1: its blank's cell, then the order of its tiles read row by row
// (the blank left out), of which half can occur in a class.
std::int32_t ReachableIndex(BoardCode code);

class CountingSearcher {
public:
    // The goal must be a permutation board.
    explicit CountingSearcher(const Board& goal);

    // The start must be a permutation board that can reach the goal; nothing when it cannot.
    // Breadth-first search ignores the heuristic.
    std::optional<SearchCounts> Run(SearchKind kind, Heuristic heuristic, const Board& start);

private:
    static constexpr int kFirstParts = 128;
    static constexpr int kSecondParts = 64;

    struct Entry {
        BoardCode code = 0;
        std::uint32_t index = 0;  // ReachableIndex(code)
        std::uint32_t gh = 0;     // g, the blank's cell in the board that added it, h (.cpp)
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::size_t head = 0;
    };

    template <class Slot, class Order>
    std::optional<SearchCounts> Search(std::vector<Slot>& slots, const Entry& start, Order order);
    template <class Slot, class Order>
    void Expand(std::vector<Slot>& slots, const Entry& entry, Order order);
    // Makes ready for a search and counts the start as added with g = 0; Search, which knows
    // the order, puts the entry it returns on the open list.
    Entry Begin(SearchKind kind, Heuristic heuristic, const Board& start);
    void ClearOpen();
    void Push(std::uint32_t first, std::uint32_t second, const Entry& entry);
    Entry Pop();
    bool Empty() const;

    BoardCode m_goal = 0;
    Board m_goalBoard;
    // By ReachableIndex: 0 before the board is added, else its g + 1 with the top bit set once
    // it is closed. A* and breadth-first search never add a board with a g above the largest
    // shortest length, 31, so a byte serves them and keeps the table in the cache; greedy's g
    // has no such bound.
    std::vector<std::uint8_t> m_narrowSlots;
    std::vector<std::uint32_t> m_wideSlots;
    std::vector<std::uint32_t> m_touched;
    std::vector<Bucket> m_buckets;  // [first * kSecondParts + second]
    std::array<std::uint64_t, kFirstParts / 64> m_firstMask{};
    std::array<std::uint64_t, kFirstParts> m_secondMask{};
    std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> m_tileCost{};  // [value][cell]
    SearchCounts m_counts;
};

#pragma once
// A specialised form of the program's search for boards that are permutations of 0 to 8:
// the board packed into one integer, the duplicate test through a small hash set and the
// heuristic updated by the one tile that moves. It gives every board the same outcome, node
// count and path length as CPuzzleSolver (the sweep's tests compare both on every board).

#include "search/board/Board.h"
#include "search/described/SearchOutcome.h"

#include <array>
#include <cstdint>
#include <vector>

struct SearchSummary {
    SearchOutcome outcome = SearchOutcome::Exhausted;
    std::int32_t nodes = 0;       // in the returned list, or kept by the solver after Exhausted
    std::int32_t pathLength = 0;  // on-path nodes minus one

    friend bool operator==(const SearchSummary&, const SearchSummary&) = default;
};

// The summary of the program's own engine for one search.
SearchSummary EngineSummary(const Board& start, const Board& goal);

class FastSearcher {
public:
    // The goal must be a permutation board.
    explicit FastSearcher(const Board& goal);

    // The start must be a permutation board.
    SearchSummary Search(const Board& start);

private:
    static constexpr int kSlots = 1024;  // well above the 287 nodes of the longest search

    bool Contains(std::uint64_t code) const;
    void Insert(std::uint64_t code);

    Board m_goal;
    std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> m_distance{};  // [tile][cell]
    std::vector<std::uint64_t> m_slots;
};

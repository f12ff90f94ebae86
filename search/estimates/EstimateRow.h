#pragma once
// An estimate of the moves left, as one row: the word that names it on a command line, in JSON
// and in a page's address; the names a table and a page show; a sentence for the help; whether
// it never overstates the moves left (admissible) and whether it changes by at most one per move
// (consistent); and its value for a whole board. Every list of estimates iterates the table of
// these rows (Estimates.h).
//
// Each estimate is a type, so that the search core, which is templated on it, inlines its
// value for one move. A type gives:
//   static constexpr EstimateInfo kInfo;      its row's words and properties
//   static constexpr std::int32_t kMost;      no board's value is larger (below 256)
//   explicit E(const Board& goal);            its tables for one goal, a permutation board
//   std::int32_t Value(BoardCode board) const;
//   std::int32_t AfterMove(BoardCode parent, int target, std::int32_t h) const;
//       the value of the board `parent` (whose value is h) becomes when its blank moves to
//       `target`, a cell next to it.

#include "search/board/Board.h"
#include "search/board/PackedBoard.h"

#include <cstdint>
#include <string_view>

struct EstimateInfo {
    std::string_view word;     // "manhattan"
    std::string_view display;  // "Manhattan", in the comparison's table
    std::string_view name;     // "曼哈顿距离", on the page
    std::string_view says;     // what it counts, for the help and the manual page
    bool admissible = false;
    bool consistent = false;
};

struct EstimateRow {
    EstimateInfo info;
    std::int32_t most = 0;
    // The value of a permutation board against a permutation goal.
    std::int32_t (*value)(const Board& board, const Board& goal) = nullptr;
};

template <class Estimate>
constexpr EstimateRow EstimateRowOf() {
    return {Estimate::kInfo, Estimate::kMost, [](const Board& board, const Board& goal) {
                return Estimate(goal).Value(PackBoard(board));
            }};
}

// The estimate of the searches that take none: 0 for every board.
struct NoEstimate {
    static constexpr std::int32_t kMost = 0;
    explicit NoEstimate(const Board&) {}
    std::int32_t Value(BoardCode) const { return 0; }
    std::int32_t AfterMove(BoardCode, int, std::int32_t) const { return 0; }
};

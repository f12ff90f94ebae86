#pragma once
// Every search of the table of searches on one start and goal, a row for each pair of
// SearchChoices() (Searches.h): how it ended, its path's length, the boards it expanded and
// generated and the children it made, and whether its path is a shortest one, beside the
// fewest moves. A search that takes a depth limit looks as deep as the fewest moves. ravo-solve
// --compare prints these rows, and the engine built to WebAssembly gives them to the replay
// page. Plain C++ on the engine alone.

#include "search/board/Board.h"
#include "search/described/SearchOutcome.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"
#include "search/searches/Searches.h"

#include <cstdint>
#include <optional>
#include <vector>

class CSearcher;

struct ComparedSearch {
    SearchChoice choice;  // the search, and its estimate where it takes one
    SearchWeight weight;  // of a search that takes one
    std::int32_t limit = 0;  // of a search that takes one: the fewest moves, else 0
    // How it ended: the program's own search by its outcome, where its last board is the goal
    // or not (a board with h = 0 need not be); every other search by its end.
    SearchOutcome outcome = SearchOutcome::Found;
    bool endsOnGoal = true;
    SearchEnd end = SearchEnd::Found;
    std::optional<std::int32_t> moves;  // the path's length, where it has one
    // The program's own search: its expansions (as many as the deepest level of its list) and
    // every node of its list, duplicates included.
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    // Every child its expansions made; none for the program's own search, which counts its
    // nodes alone.
    std::optional<std::int32_t> childrenMade;
    std::optional<bool> shortest;  // none without a path, or without the fewest moves
};

struct Comparison {
    std::optional<std::int32_t> fewest;  // none where the boards cannot be joined
    std::vector<ComparedSearch> rows;    // in the order of SearchChoices()
};

// Runs every search, a search that takes a weight with `weight`. Any pair of boards that the
// program's own search takes (the advanced dialog's input check passes it): the others refuse a
// board that is no arrangement of 0 to 8, and end Unsolvable on a pair of unlike parity.
Comparison CompareSearches(CSearcher& searcher, const Board& start, const Board& goal,
                           SearchWeight weight = {});

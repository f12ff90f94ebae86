#pragma once
// The machinery shared by the searches students compare with the program's own (GreedySearch.h,
// AStarSearch.h, BreadthFirstSearch.h). Each search differs only in how it orders its open list.
//
// The rule, the same for every search, so that every count can be worked out by hand:
// - Only boards that hold each of 0 to 8 once are searched; another start or goal is refused.
//   A pair whose tiles' inversion parities differ is reported Unsolvable at once.
// - The start is added to the open list with g = 0.
// - A board is taken off the open list by the order of its search: a key of two parts made
//   from its g and h, and among equal keys the board added first. An entry that was dropped
//   (see below), or whose board is closed, is skipped when taken off and not counted.
// - The goal test is made when a board is taken off: the goal ends the search and is not
//   expanded. Any other board taken off is closed and expanded.
// - An expansion makes the children in the move order Up, Right, Down, Left, each with g one
//   more. A child is added unless it is closed or was already added with a g that is not
//   larger. Added again with a smaller g, it takes its new place in the order (it counts as
//   added once more) and its older entry is dropped.
// - expanded counts the boards expanded before the goal was taken off; generated counts the
//   boards added, the start included. `order` lists the expanded boards as they were taken
//   off; the goal is not in it. A path runs back from the goal through the board that added
//   each board last.
//
// A searcher keeps its tables (one slot for each of the 9! permutations) from one search to
// the next, so many searches cost one allocation. It holds no state shared with any other
// object: threads may search at once, each with a searcher of its own.

#include "search/Board.h"
#include "search/OpenList.h"
#include "search/SearchRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The first two parts of a board's key on the open list, from its g and h.
struct OpenOrder {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};
using OrderRule = OpenOrder (*)(std::int32_t g, std::int32_t h);

struct SearchRequest {
    Board start;
    Board goal;
    std::optional<Heuristic> heuristic;  // none: h is 0 for every board
    OrderRule order = nullptr;  // must be given
};

class CBoardSearcher {
public:
    CBoardSearcher();

    // With a trace, every expansion is also reported to it, while the search runs.
    SearchResult Run(const SearchRequest& request, SearchTrace* trace = nullptr);

private:
    // What the search reads for every child, in four bytes so that more of the table stays in
    // the cache.
    struct Slot {
        std::int32_t g : 31 = -1;  // as last added; -1 before it is added
        std::uint32_t closed : 1 = 0;
    };

    void Begin(const SearchRequest& request, SearchTrace* trace);
    void Add(BoardCode code, std::int32_t g, std::int32_t h, std::int32_t parent);
    bool IsLive(const OpenEntry& entry) const;
    void Expand(const OpenEntry& entry);
    ChildFate Offer(const OpenEntry& parent, BoardCode child, std::int32_t h);
    void Report(const OpenEntry& entry);
    SearchResult Found(const OpenEntry& goal);

    std::vector<Slot> m_slots;  // by permutation rank
    std::vector<std::int32_t> m_parent;  // by rank: the rank of the board that added it last
    std::vector<std::int32_t> m_touched;  // the ranks whose slots this search has changed
    COpenList m_open;
    std::array<std::array<std::int32_t, kBoardCells>, kBoardCells> m_tileCost{};  // [value][cell]
    OrderRule m_order = nullptr;
    BoardCode m_goal = 0;
    std::int32_t m_live = 0;  // entries on the open list that are not dropped
    SearchResult m_result;
    SearchTrace* m_trace = nullptr;
    ExpansionStep m_step;
    std::vector<OpenEntry> m_front;
};

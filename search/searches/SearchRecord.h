#pragma once
// What the searches that students compare give back: the end of a search with its counts, the
// path and the boards in the order they were expanded; only the counts, for the tables that run
// hundreds of thousands of searches; and, when asked for, one record per expansion for a
// step-by-step replay, the same record for every search whatever its driver. The rule that
// makes every count of a best-first search reproducible is written in BestFirstCore.h.

#include "search/board/Board.h"
#include "search/board/PackedBoard.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

enum class SearchEnd {
    Found,
    Unsolvable,    // the tiles' inversion parities differ: reported at once, nothing searched;
                   // or the search ran out of boards without finding the goal, which proves
                   // there is no path
    StartRefused,  // the start does not hold each of 0 to 8 exactly once
    GoalRefused,   // the goal does not hold each of 0 to 8 exactly once
    LimitReached,  // a depth-limited search found no path within its limit, and cut off a
                   // branch there: a deeper limit may find one
    OverBudget,    // the search expanded its budget of boards (SearchRequest::budget) without
                   // taking off the goal, and stopped
};

// A board with its moves from the start (g), its estimate (h; 0 in a search that uses none)
// and the key its search orders it by, as the search computed it (SearchRow.h's KeyRule: shown
// as key / scale).
struct ScoredBoard {
    Board board;
    std::int32_t g = 0;
    std::int32_t h = 0;
    std::int32_t key = 0;

    friend constexpr bool operator==(const ScoredBoard&, const ScoredBoard&) = default;
};

// A board a search took off and expanded, packed as the search holds it, with its g, h and key.
struct TakenBoard {
    BoardCode code = 0;
    std::int32_t g = 0;
    std::int32_t h = 0;
    std::int32_t key = 0;

    ScoredBoard Scored() const { return {UnpackBoard(code), g, h, key}; }
    friend constexpr bool operator==(const TakenBoard&, const TakenBoard&) = default;
};

// The counts of one iteration of a search that runs again with a larger bound (iterative
// deepening: the depth limit; IDA*: the f threshold).
struct SearchIteration {
    std::int32_t bound = 0;
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::int32_t childrenMade = 0;

    friend constexpr bool operator==(const SearchIteration&, const SearchIteration&) = default;
};

// The most boards a result keeps in its order of expansion: a search that expands more (one that
// runs in iterations, or a tree search) keeps the first ones only.
inline constexpr std::size_t kMostKeptOrder = std::size_t{1} << 20;

struct SearchResult {
    SearchEnd outcome = SearchEnd::Found;
    std::int32_t moves = 0;          // the path's length, with Found
    std::int32_t expanded = 0;       // boards taken off and expanded before the goal was taken off
    std::int32_t generated = 0;      // boards added to the open list, the start included
    // Every child the expansions made, duplicates, closed boards and boards on the path
    // included: the textbook's search cost.
    std::int32_t childrenMade = 0;
    std::vector<Board> path;         // start to goal, both included, with Found
    std::vector<TakenBoard> order;   // the expanded boards in the order taken off, not the goal;
                                     // empty where the request dropped it; the first
                                     // kMostKeptOrder alone of a search that expands more
    // Of a search that runs in iterations, each one's counts in turn, the last the one that
    // ended the search; the counts above are their sums. Empty for any other search.
    std::vector<SearchIteration> iterations;

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

// Only the counts of a search that found its goal.
struct SearchCounts {
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::int32_t moves = 0;
    std::int32_t childrenMade = 0;

    friend bool operator==(const SearchCounts&, const SearchCounts&) = default;
};

inline SearchCounts CountsOf(const SearchResult& result) {
    return {.expanded = result.expanded,
            .generated = result.generated,
            .moves = result.moves,
            .childrenMade = result.childrenMade};
}

// A result from a search's end, its counts and its order, for a driver to add the path to where
// it found the goal.
inline SearchResult ResultOf(SearchEnd outcome, const SearchCounts& counts,
                             std::vector<TakenBoard> order) {
    SearchResult result;
    result.outcome = outcome;
    result.expanded = counts.expanded;
    result.generated = counts.generated;
    result.childrenMade = counts.childrenMade;
    result.order = std::move(order);
    if (outcome == SearchEnd::Found) result.moves = counts.moves;
    return result;
}

// What became of one child of an expanded board.
enum class ChildFate {
    Added,         // new to the open list
    AddedAgain,    // on it already with a larger g: the older entry is dropped
    Closed,        // expanded already: not added
    AlreadyAdded,  // on it already with a g that is not larger: not added
    OnPath,        // on the current path of a depth-first search: not added
    Met,           // reached already by the other end's search of a bidirectional search: the
                   // two meet here, which ends the search
};

struct TracedChild {
    ScoredBoard child;
    ChildFate fate = ChildFate::Added;

    friend constexpr bool operator==(const TracedChild&, const TracedChild&) = default;
};

// How many of the first entries of the frontier one step records.
inline constexpr std::size_t kTracedOpenEntries = 8;

// A board of the search tree as a step finds it: on the open list, or expanded already.
enum class TreeState { Open, Closed };

struct TreeBoard {
    ScoredBoard board;
    TreeState state = TreeState::Open;

    friend constexpr bool operator==(const TreeBoard&, const TreeBoard&) = default;
};

// One level of the branch of the search tree that leads to the board taken off: a board of the
// branch and its children in the tree (the boards whose g it gave last), in the move order.
struct BranchLevel {
    ScoredBoard board;
    std::vector<TreeBoard> children;

    friend bool operator==(const BranchLevel&, const BranchLevel&) = default;
};

inline constexpr std::int32_t kNoBound = -1;

// The key of a board from which every way on is a dead end: recursive best-first search's f of
// infinity, backed up from a call that had no child to try.
inline constexpr std::int32_t kInfiniteKey = std::numeric_limits<std::int32_t>::max();

enum class SearchSide { FromStart, FromGoal };

// One expansion, as a replay shows it.
struct ExpansionStep {
    ScoredBoard taken;                   // the board taken off and expanded
    std::vector<TracedChild> children;   // in the move order Up, Right, Down, Left
    std::vector<ScoredBoard> openFront;  // the frontier's first entries after the expansion, in
                                         // the order the search takes them
    std::int32_t expanded = 0;           // counts so far, this expansion included
    std::int32_t generated = 0;
    std::int32_t open = 0;               // boards on the open list, dropped entries not counted
                                         // (recursive best-first: the taken board's children
                                         // it will try; bidirectional: the expanding end's
                                         // queue)
    // The live entries on the open list, the one taken included, that had the taken one's key
    // when it was taken off; and of those, the ones with its h too, where the key rule then
    // orders by h (else the same number). The rest of a tie goes by the order added.
    std::int32_t tiedOnKey = 1;
    std::int32_t tiedOnKeyAndEstimate = 1;
    // Where the trace wants it: the branch from the start down to the board taken off, as the
    // tree stood when it was taken off (the start's level first, the taken board's parent's
    // last; none when the start is taken off). The taken board's own children are `children`.
    // A depth-first search's current path is its branch, each level's children those made
    // there: Open while still to be visited, Closed once visited.
    std::vector<BranchLevel> branch;
    // Of a search that runs in iterations: the iteration, from 0, and its bound (the depth
    // limit or the f threshold). Of a depth-limited search: 0 and its limit. Of recursive
    // best-first search: the f limit of the call that expands the taken board (kNoBound where
    // none is). Else 0 and kNoBound.
    std::int32_t iteration = 0;
    std::int32_t bound = kNoBound;
    // Of a bidirectional search: the end whose search expanded the taken board, and the other
    // end's frontier, as many of its first entries as openFront holds of this end's, each g
    // counted from the other end. Else FromStart and none.
    SearchSide side = SearchSide::FromStart;
    std::vector<ScoredBoard> otherFront;

    friend bool operator==(const ExpansionStep&, const ExpansionStep&) = default;
};

// Told of every expansion of a search it is given to, and of its end. The step is valid only
// during the call.
class SearchTrace {
public:
    virtual ~SearchTrace() = default;
    virtual void OnExpansion(const ExpansionStep& step) = 0;
    // Whether the trace is told of the expansion that makes this count of expanded boards; a
    // trace that wants one step alone spares the search the record of the others.
    virtual bool Wants(std::int32_t /*expanded*/) const { return true; }
    // How many of the frontier's first entries the step with this count of expanded boards
    // records in its openFront.
    virtual std::size_t FrontEntries(std::int32_t /*expanded*/) const {
        return kTracedOpenEntries;
    }
    // Whether the step it is told of carries its branch of the search tree.
    virtual bool WantsBranch() const { return false; }
    // The goal as it was taken off, which ends the search.
    virtual void OnGoalTaken(const ScoredBoard& /*goal*/) {}
};

#pragma once
// A search, as one row: the word that names it on a command line, in JSON and in a page's
// address; the names a table and a page show; a sentence for the help; the key its frontier is
// ordered by; whether it takes an estimate and a weight; whether its path is a shortest one; and
// its driver, which runs it. Every list of searches iterates the table of these rows
// (Searches.h). A best-first search needs no driver of its own: BestFirstDriver() runs its key
// over one open list. A search that keeps no single open list (iterative deepening) names a
// driver of its own and records its steps in the same step record (SearchRecord.h).

#include "search/board/Board.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/SearchRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The weight of weighted A*, W = tenths / 10: from 1 to 10, in steps of a tenth.
struct SearchWeight {
    std::int32_t tenths = 20;

    friend constexpr bool operator==(const SearchWeight&, const SearchWeight&) = default;
};
inline constexpr SearchWeight kLeastWeight{10};
inline constexpr SearchWeight kMostWeight{100};

// "2", "1.5": a number from 1 to 10 with at most one digit after the point; nothing otherwise.
std::optional<SearchWeight> ParseWeight(std::string_view text);
// "2", "1.5".
std::string FormatWeight(SearchWeight weight);

// A best-first search takes off the entry of least key = gWeight * g + hWeight * h; among equal
// keys, where thenEstimate holds, the one of least h; then the one added first. A key is shown as
// key / scale (weighted A* counts in tenths where its weight has them).
struct KeyRule {
    std::int32_t gWeight = 0;
    std::int32_t hWeight = 0;
    bool thenEstimate = false;
    std::int32_t scale = 1;

    constexpr std::int32_t KeyOf(std::int32_t g, std::int32_t h) const {
        return gWeight * g + hWeight * h;
    }

    // Every board has the same key: the order added alone decides (breadth-first).
    constexpr bool ByOrderAlone() const { return gWeight == 0 && hWeight == 0 && !thenEstimate; }
};

struct SearchRow;
class CSearcher;

// What a search's steps hold besides the board expanded: one open list in the order of its
// key; the current path of a depth-first search and the boards still to visit; the children of
// the board a recursive best-first call expands, with their backed-up f values; or the two
// open lists of a search from both ends.
enum class SearchFrontier { OpenList, Path, RecursiveBest, BothEnds };

// Where the table by depth runs a search: from every start; from a sample of each depth; from
// every start where the depth's searches stay within a budget, else from the sample; not at
// all (a search that needs a limit).
enum class DepthRun { EveryStart, Sample, WithinBudget, None };

// Whether a solved search keeps the boards it expanded, in the order taken off
// (SearchResult::order), beside its counts and its path.
enum class ExpansionOrder { Kept, Dropped };

// Which children a search makes again that it has met before.
enum class RepeatCheck {
    // Graph search: a best-first search keeps a closed list and adds no board twice but with a
    // smaller g; a depth-first search never returns to a board on its own current path.
    Graph,
    // Tree search that never makes the board an expansion's board came from (--tree=parent).
    Parent,
    // Tree search: every child is made and added (--tree).
    None,
};

// The depth limit of a depth-limited search: from 0 to kMostLimit.
inline constexpr std::int32_t kMostLimit = 100;

// "12": a whole number from 0 to kMostLimit in decimal digits; nothing otherwise.
std::optional<std::int32_t> ParseLimit(std::string_view text);

// The boards a search may expand before it gives up (SearchEnd::OverBudget), where the request
// names no other: enough for every search from every board of this puzzle but the tree searches
// that grow without end.
inline constexpr std::int32_t kDefaultBudget = 200'000'000;

// What one search is asked: the search, its estimate (nullptr for one that takes none), its
// weight (from kLeastWeight to kMostWeight, as ParseWeight gives it), the boards, whether its
// order of expansion is wanted, its depth limit (for a row that takes one), its check of
// repeated boards and its budget of expansions.
struct SearchRequest {
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;
    SearchWeight weight;
    Board start;
    Board goal;
    ExpansionOrder order = ExpansionOrder::Kept;
    std::int32_t limit = 0;
    RepeatCheck repeats = RepeatCheck::Graph;
    std::int32_t budget = kDefaultBudget;
};

// How a search runs. Both are given permutation boards that moves can join. solve tells the
// trace (where one is given) of every expansion while it runs; count keeps no path, no order
// and no steps, and gives nothing where the goal is not reached.
struct SearchDriver {
    SearchResult (*solve)(CSearcher& searcher, const SearchRequest& request, SearchTrace* trace);
    std::optional<SearchCounts> (*count)(CSearcher& searcher, const SearchRequest& request);
};

struct SearchRow {
    std::string_view word;     // "astar"
    std::string_view display;  // "A*", in the comparison's table
    std::string_view name;     // "A* 搜索", on the page
    std::string_view says;     // how it chooses, for the help and the manual page
    // nullptr: the program's own search (search/described/), which none of the searches here
    // runs: its node list, its outcomes and its output are its own.
    const SearchDriver* driver = nullptr;
    KeyRule (*key)(SearchWeight weight) = nullptr;  // the order of a best-first search
    std::string_view keyName = {};  // the key's name where it is neither g nor h alone ("f")
    bool takesEstimate = false;
    bool takesWeight = false;
    // Its path is a shortest one, with an estimate that never overstates. Such a search adds no
    // board with g above the shortest length plus one.
    bool shortest = false;
    bool takesLimit = false;  // a depth limit (--limit), which it needs
    bool takesTree = false;   // a check of repeated boards other than the graph search's
    // It runs in iterations, each with a larger bound (SearchResult::iterations).
    bool iterates = false;
    // Where the table by depth runs it (see tools/analysis/ByDepth.h).
    DepthRun byDepth = DepthRun::EveryStart;
    SearchFrontier frontier = SearchFrontier::OpenList;

    bool IsDescribed() const { return driver == nullptr; }
};

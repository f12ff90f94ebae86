#pragma once
// One search of the table of searches as one JSON object, on one line:
// {"algorithm":"astar","heuristic":"manhattan","outcome":"Found","moves":M,"expanded":E,
//  "generated":G,"children_made":C,"path":[boards],"order":[{"board":B,"g":G,"h":H},...]}
// A board is written as its three rows, [[c00,c01,c02],[c10,c11,c12],[c20,c21,c22]].
// "heuristic" is null for a search without one, and its "order" gives no "h"; a search that
// takes a weight has "weight":W after "heuristic", one that takes a depth limit "limit":L; "moves"
// is null unless the outcome is Found. A search that runs in iterations ends with
// "iterations":[{"bound":B,"expanded":E,"generated":G,"children_made":C},...]. A search that
// expanded more boards than a result keeps (kMostKeptOrder) lists the first ones in "order",
// with "order_complete":false after it.
// No line break follows the object.
// Standard library and nlohmann::json only, so that the page's engine can write the same object.

#include "framework/base/JsonText.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

// The search, its estimate and its weight are those of the request; its boards are not written.
void WriteSearchJson(std::ostream& out, const SearchResult& result, const SearchRequest& request);

// What every search's object begins with, from "algorithm" to "generated".
struct SearchSummary {
    std::string_view algorithm;
    std::string_view heuristic;           // empty for none
    std::optional<SearchWeight> weight;   // for a search that takes one
    std::string_view outcome;
    std::optional<std::int32_t> moves;  // none without a path
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::optional<std::int32_t> childrenMade;  // none for the program's own search
    std::optional<std::int32_t> limit;         // for a search that takes one
};

SearchSummary SummaryOf(const SearchResult& result, const SearchRequest& request);

// {"algorithm":...,"children_made":C}, to which a writer may add members.
JsonValue SummaryJson(const SearchSummary& summary);

// The weight as a number: 2, 1.5.
JsonValue WeightJson(SearchWeight weight);

// The board as above, and [board,board,...].
JsonValue BoardRowsJson(const Board& board);
JsonValue BoardListJson(const std::vector<Board>& boards);

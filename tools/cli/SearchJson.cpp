/*
 * Builds the JSON of a search in two stages. SummaryOf picks from the result and the request what
 * applies to this search, and SummaryJson decides how a value that is not there is shown.
 * WriteSearchJson then adds the path, the order of expansion and the iterations.
 */
#include "tools/cli/SearchJson.h"

#include "search/estimates/EstimateRow.h"
#include "search/searches/Searches.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace {

JsonValue OrderJson(const std::vector<TakenBoard>& order, const SearchRow& search) {
    JsonValue taken = JsonValue::array();
    for (const TakenBoard& scored : order) {
        JsonValue entry{{"board", BoardRowsJson(UnpackBoard(scored.code))}, {"g", scored.g}};
        // A search that takes no estimate orders by none: it has no h to show.
        if (search.takesEstimate) entry["h"] = scored.h;
        taken.push_back(std::move(entry));
    }
    return taken;
}

JsonValue IterationsJson(const std::vector<SearchIteration>& iterations) {
    JsonValue list = JsonValue::array();
    for (const SearchIteration& iteration : iterations) {
        // In nlohmann::json a braced list made of pairs that each begin with a string becomes an
        // object, so this appends one object per iteration.
        list.push_back({{"bound", iteration.bound},
                        {"expanded", iteration.expanded},
                        {"generated", iteration.generated},
                        {"children_made", iteration.childrenMade}});
    }
    return list;
}

}  // namespace

JsonValue BoardRowsJson(const Board& board) {
    JsonValue rows = JsonValue::array();
    for (int row = 0; row < kBoardSide; ++row) {
        JsonValue cells = JsonValue::array();
        for (int col = 0; col < kBoardSide; ++col) cells.push_back(board.at(row, col));
        rows.push_back(std::move(cells));
    }
    return rows;
}

JsonValue BoardListJson(const std::vector<Board>& boards) {
    // Started as an array so that no boards give [] and not null, which is what a default
    // JsonValue holds.
    JsonValue list = JsonValue::array();
    for (const Board& board : boards) list.push_back(BoardRowsJson(board));
    return list;
}

JsonValue WeightJson(SearchWeight weight) {
    // Whole weights go out as integers: 20 tenths give 2, where the division below would print
    // 2.0. 15 tenths give 1.5.
    if (weight.tenths % 10 == 0) return weight.tenths / 10;
    return weight.tenths / 10.0;
}

// The text members of the summary are views of names held elsewhere, so they must not outlive the
// rows they come from. The request needs its search set, and its estimate too when the search
// takes one.
SearchSummary SummaryOf(const SearchResult& result, const SearchRequest& request) {
    SearchSummary summary;
    summary.algorithm = request.search->word;
    if (request.search->takesEstimate) summary.heuristic = request.estimate->info.word;
    if (request.search->takesWeight) summary.weight = request.weight;
    if (request.search->takesLimit) summary.limit = request.limit;
    summary.outcome = SearchEndName(result.outcome);
    // Left empty for every other outcome, which SummaryJson shows as null, so a reader cannot take
    // a leftover count for an answer.
    if (result.outcome == SearchEnd::Found) summary.moves = result.moves;
    summary.expanded = result.expanded;
    summary.generated = result.generated;
    summary.childrenMade = result.childrenMade;
    return summary;
}

JsonValue SummaryJson(const SearchSummary& summary) {
    // The outer braces hold one pair, which makes an object; a single pair of braces would make an
    // array of two strings.
    JsonValue object{{"algorithm", summary.algorithm}};
    // Heuristic, moves and children_made stay in the object as null when they have no value, while
    // weight and limit are left out altogether.
    object["heuristic"] = summary.heuristic.empty() ? JsonValue() : JsonValue(summary.heuristic);
    if (summary.weight) object["weight"] = WeightJson(*summary.weight);
    if (summary.limit) object["limit"] = *summary.limit;
    object["outcome"] = summary.outcome;
    object["moves"] = summary.moves ? JsonValue(*summary.moves) : JsonValue();
    object["expanded"] = summary.expanded;
    object["generated"] = summary.generated;
    object["children_made"] = summary.childrenMade ? JsonValue(*summary.childrenMade) : JsonValue();
    return object;
}

void WriteSearchJson(std::ostream& out, const SearchResult& result, const SearchRequest& request) {
    JsonValue object = SummaryJson(SummaryOf(result, request));
    object["path"] = BoardListJson(result.path);
    object["order"] = OrderJson(result.order, *request.search);
    // A search that expanded more boards than a result keeps lists the first ones.
    if (result.order.size() < static_cast<std::size_t>(result.expanded) &&
        request.order == ExpansionOrder::Kept) {
        object["order_complete"] = false;
    }
    if (request.search->iterates) object["iterations"] = IterationsJson(result.iterations);
    out << JsonText(object);
}

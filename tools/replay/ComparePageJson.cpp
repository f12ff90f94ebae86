/*
 * Turns a finished Comparison into the JSON text for the page, words included, without running any
 * search. ComparisonJson writes the fewest moves and then calls RowJson for each row in the order
 * given. RowJson picks the outcome's words by the kind of search, and takes the path's length
 * through MovesToGoal, so that the number, its text and the verdict on shortness agree.
 */
#include "tools/replay/ComparePageJson.h"

#include "framework/base/JsonText.h"
#include "res/ReplayTexts.h"
#include "tools/replay/StepsPageJson.h"
#include "tools/replay/StepsSession.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace {

std::string_view DescribedWords(const ComparedSearch& row) {
    switch (row.outcome) {
        // Found means here that the search stopped by its own rule, so endsOnGoal decides whether
        // the words may say that the goal was reached.
        case SearchOutcome::Found: return row.endsOnGoal ? kComparedReached : kComparedZeroNotGoal;
        case SearchOutcome::Exhausted: return kComparedStuck;
        case SearchOutcome::GaveUp: return row.endsOnGoal ? kComparedGaveUpAtGoal : kComparedGaveUp;
        case SearchOutcome::Mismatch: return kMismatchMeaning;
        case SearchOutcome::NoBlank: return kNoBlankMeaning;
    }
    return {};
}

std::string_view EndWords(SearchEnd end) {
    switch (end) {
        case SearchEnd::Found: return kComparedReached;
        case SearchEnd::Unsolvable: return kComparedUnsolvable;
        case SearchEnd::LimitReached: return kComparedLimitReached;
        case SearchEnd::OverBudget: return kComparedOverBudget;
        case SearchEnd::StartRefused:
        case SearchEnd::GoalRefused: return kComparedRefused;
    }
    return {};
}

// The path's length where the search reached the goal: the program's own may stop on a board
// of h = 0 that is not the goal.
std::optional<std::int32_t> MovesToGoal(const ComparedSearch& row) {
    // endsOnGoal is filled in for the described search alone; the other rows keep its default of
    // true, and their moves are set just when they end in Found.
    if (row.choice.search->IsDescribed() && !row.endsOnGoal) return std::nullopt;
    return row.moves;
}

std::string MovesText(std::optional<std::int32_t> moves, std::optional<std::int32_t> fewest) {
    if (!moves) return std::string(kComparedNoPath);
    std::string text = std::to_string(*moves);
    // The fewest moves are added where the path is longer: 23 against 21 names both numbers, while
    // 21 against 21 gives the bare number.
    if (fewest && *moves > *fewest) {
        text += std::string(kFewestBefore) + std::to_string(*fewest) + std::string(kFewestAfter);
    }
    return text;
}

std::string_view ShortestText(std::optional<bool> shortest) {
    if (!shortest) return kComparedNoPath;
    return *shortest ? kComparedYes : kComparedNo;
}

JsonValue RowJson(const ComparedSearch& row, std::optional<std::int32_t> fewest) {
    const SearchRow& search = *row.choice.search;
    // This request serves to build the name below and is never solved, so its boards are left
    // empty.
    const SearchRequest request{&search, row.choice.estimate, row.weight, {}, {}};
    JsonValue object{{"algorithm", search.word}};
    object["heuristic"] = row.choice.estimate ? row.choice.estimate->info.word : "";
    // The weight key is left out for a search that takes none, whereas heuristic is always present
    // and is an empty string for none.
    if (search.takesWeight) object["weight"] = FormatWeight(row.weight);
    object["name"] = SearchChoiceName(request);
    object["outcome"] = search.IsDescribed() ? DescribedWords(row) : EndWords(row.end);
    const std::optional<std::int32_t> moves = MovesToGoal(row);
    object["moves"] = moves ? JsonValue(*moves) : JsonValue();
    object["movesText"] = MovesText(moves, fewest);
    object["expanded"] = row.expanded;
    object["generated"] = row.generated;
    object["childrenText"] =
        row.childrenMade ? std::to_string(*row.childrenMade) : std::string(kComparedNotCounted);
    object["replayed"] = ReplaysSteps(search);
    // Dropped together with the moves: a path that ends on another board could match the fewest
    // moves in length and would otherwise be called shortest.
    const std::optional<bool> shortest = moves ? row.shortest : std::nullopt;
    object["shortest"] = shortest ? JsonValue(*shortest) : JsonValue();
    object["shortestText"] = ShortestText(shortest);
    return object;
}

}  // namespace

std::string ComparisonJson(const Comparison& comparison) {
    JsonValue object = JsonValue::object();
    const std::optional<std::int32_t> fewest = comparison.fewest;
    object["fewest"] = fewest ? JsonValue(*fewest) : JsonValue();
    object["fewestLine"] = fewest ? std::string(kComparedFewestBefore) + std::to_string(*fewest) +
                                        std::string(kFewestAfter)
                                  : std::string();
    // Made an array explicitly, so that a comparison without rows still gives an empty list and
    // not null.
    JsonValue rows = JsonValue::array();
    for (const ComparedSearch& row : comparison.rows) rows.push_back(RowJson(row, fewest));
    object["rows"] = std::move(rows);
    return JsonText(object);
}

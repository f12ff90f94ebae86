#include "web/EngineSteps.h"

#include "framework/base/JsonText.h"
#include "search/searches/Searcher.h"
#include "search/described/InputCheck.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/Searches.h"
#include "tools/replay/SearchSteps.h"
#include "tools/replay/StepsData.h"
#include "web/EngineJson.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

std::string PathCells(const SearchSteps& steps) {
    std::string cells;
    for (const ScoredBoard& scored : steps.path) {
        if (!cells.empty()) cells += ' ';
        for (const std::int32_t value : scored.board.cells) cells += char('0' + value);
    }
    return cells;
}

// The key of each path board as the search computed it, apart by spaces.
std::string PathKeys(const SearchSteps& steps) {
    std::string keys;
    for (const ScoredBoard& scored : steps.path) {
        if (!keys.empty()) keys += ' ';
        keys += std::to_string(scored.key);
    }
    return keys;
}

std::string DataJson(const SearchSteps& steps, const StepsData& data) {
    JsonValue object = JsonValue::object();
    for (const StepsDataField& field : kStepsDataFields) {
        object[std::string(field.name)] = data.*field.text;
    }
    object["path"] = PathCells(steps);
    object["pathKeys"] = PathKeys(steps);
    object["moves"] = steps.moves;
    object["movesLine"] = data.moves;
    object["algorithm"] = steps.search->word;
    object["heuristic"] = steps.estimate ? steps.estimate->info.word : "";
    if (steps.search->takesWeight) object["weight"] = FormatWeight(steps.weight);
    return JsonText(object);
}

std::string RecordedJson(const SearchRequest& request) {
    // The page asks one search at a time: one searcher keeps its tables between them.
    static CSearcher searcher;
    const SearchSteps steps = RecordSearchSteps(searcher, request);
    if (steps.outcome != SearchEnd::Found) return RefusalJson(SearchEndName(steps.outcome));
    const std::optional<StepsData> data = EncodeSteps(steps, FewestMoves(searcher, steps));
    if (!data) return RefusalJson(SearchEndName(SearchEnd::StartRefused));
    return DataJson(steps, *data);
}

}  // namespace

std::string StepsToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic, std::string_view weight) {
    SearchRequest request{nullptr, nullptr, {}, start, goal};
    // An empty word names no search here: the program's own has no steps of this kind.
    if (auto refusal = ReadWords(algorithm, heuristic, weight, nullptr, request)) {
        return RefusalJson(*refusal);
    }
    if (request.search->IsDescribed()) return RefusalJson("UnknownAlgorithm");
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    return RecordedJson(request);
}

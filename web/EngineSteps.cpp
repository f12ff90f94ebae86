#include "web/EngineSteps.h"

#include "framework/base/JsonText.h"
#include "search/searches/Searcher.h"
#include "search/described/InputCheck.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/Searches.h"
#include "tools/replay/SearchSteps.h"
#include "tools/replay/StepsData.h"
#include "tools/replay/StepsPageJson.h"
#include "tools/replay/StepsSession.h"
#include "search/board/BoardGeometry.h"
#include "web/EngineJson.h"
#include "web/EngineSearcher.h"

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
    CSearcher& searcher = ModuleSearcher();
    const SearchSteps steps = RecordSearchSteps(searcher, request);
    if (steps.outcome != SearchEnd::Found) return RefusalJson(SearchEndName(steps.outcome));
    const std::optional<StepsData> data = EncodeSteps(steps, FewestMoves(searcher, steps));
    if (!data) return RefusalJson(SearchEndName(SearchEnd::StartRefused));
    return DataJson(steps, *data);
}

// The refusal of the pair and the words, as the search's replay would meet it, into `request`.
std::optional<std::string> Refusal(const Board& start, const Board& goal,
                                   std::string_view algorithm, std::string_view heuristic,
                                   std::string_view weight, SearchRequest& request) {
    request = SearchRequest{nullptr, nullptr, {}, start, goal};
    // An empty word names no search here: the program's own has no steps of this kind.
    if (auto refusal = ReadWords(algorithm, heuristic, weight, nullptr, request)) {
        return RefusalJson(*refusal);
    }
    if (request.search->IsDescribed()) return RefusalJson("UnknownAlgorithm");
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    if (!IsPermutationBoard(start)) return RefusalJson(SearchEndName(SearchEnd::StartRefused));
    if (!IsPermutationBoard(goal)) return RefusalJson(SearchEndName(SearchEnd::GoalRefused));
    if (!IsSolvable(start, goal)) return RefusalJson(SearchEndName(SearchEnd::Unsolvable));
    return std::nullopt;
}

CStepsSession& Session() {
    static CStepsSession session;
    return session;
}

}  // namespace

std::string StepsCheckJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight) {
    SearchRequest request;
    return Refusal(start, goal, algorithm, heuristic, weight, request).value_or("{}");
}

std::string StepsRunToJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight) {
    SearchRequest request;
    if (auto refusal = Refusal(start, goal, algorithm, heuristic, weight, request)) {
        return *refusal;
    }
    CSearcher& searcher = ModuleSearcher();
    const SearchResult& result = Session().Run(searcher, request);
    if (result.outcome != SearchEnd::Found) return RefusalJson(SearchEndName(result.outcome));
    const std::optional<std::int32_t> fewest =
        request.search->shortest ? std::optional(result.moves)
                                 : FewestMoves(searcher, request.start, request.goal);
    return StepsRunJson(Session(), fewest);
}

std::string StepAtJson(std::int32_t k, std::int32_t frontFrom, std::int32_t frontCount) {
    if (frontFrom < 0 || frontCount < 0) return RefusalJson("NoSuchStep");
    const std::optional<StepView> view =
        Session().Step(ModuleSearcher(), k, static_cast<std::size_t>(frontFrom),
                       static_cast<std::size_t>(frontCount));
    if (!view) return RefusalJson("NoSuchStep");
    return StepJson(Session(), *view);
}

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

#include "web/EngineSteps.h"

#include "search/BestFirstSearch.h"
#include "search/InputCheck.h"
#include "search/SearchChoice.h"
#include "tools/replay/SearchSteps.h"
#include "tools/replay/JsonText.h"
#include "tools/replay/StepsData.h"
#include "web/EngineJson.h"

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

std::string DataJson(const SearchSteps& steps, const StepsData& data, std::string_view word,
                     std::string_view heuristic) {
    return JsonObject({JsonMember("boards", JsonString(data.boards)),
                       JsonMember("h", JsonString(data.h)),
                       JsonMember("names", JsonString(data.names)),
                       JsonMember("steps", JsonString(data.steps)),
                       JsonMember("goal", JsonString(data.goal)),
                       JsonMember("final", JsonString(data.final)),
                       JsonMember("path", JsonString(PathCells(steps))),
                       JsonMember("moves", std::to_string(steps.moves)),
                       JsonMember("algorithm", JsonString(word)),
                       JsonMember("heuristic", JsonString(heuristic))});
}

std::string RecordedJson(const Board& start, const Board& goal, const SearchChoiceRow& choice,
                         const HeuristicRow& heuristic) {
    // The page asks one search at a time: one searcher keeps its tables between them.
    static CBoardSearcher searcher;
    const SearchSteps steps =
        RecordSearchSteps(searcher, *choice.kind, heuristic.heuristic, start, goal);
    if (steps.outcome != SearchEnd::Found) return RefusalJson(SearchEndName(steps.outcome));
    const std::optional<StepsData> data = EncodeSteps(steps);
    if (!data) return RefusalJson(SearchEndName(SearchEnd::StartRefused));
    return DataJson(steps, *data, choice.word, choice.takesHeuristic ? heuristic.word : "");
}

}  // namespace

std::string StepsToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic) {
    const SearchChoiceRow* choice = FindSearchChoice(algorithm);
    if (!choice || !choice->kind) return RefusalJson("UnknownAlgorithm");
    const HeuristicRow* row = FindHeuristic(heuristic.empty() ? "manhattan" : heuristic);
    if (!row) return RefusalJson("UnknownHeuristic");
    if (!heuristic.empty() && !choice->takesHeuristic) return RefusalJson("HeuristicUnused");
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    return RecordedJson(start, goal, *choice, *row);
}

/*
 * Reads the weight, then refuses a pair the table's searches cannot take, and only then runs the
 * comparison on the shared searcher.
 */
#include "web/EngineCompare.h"

#include "search/searches/SearchRow.h"
#include "tools/replay/CompareData.h"
#include "tools/replay/ComparePageJson.h"
#include "web/EngineJson.h"
#include "web/EngineSearcher.h"

#include <optional>

std::string CompareToJson(const Board& start, const Board& goal, std::string_view weight) {
    SearchWeight chosen;
    if (!weight.empty()) {
        const std::optional<SearchWeight> parsed = ParseWeight(weight);
        if (!parsed) return RefusalJson("BadWeight");
        chosen = *parsed;
    }
    // The weight was read first, so BadWeight wins over a bad pair.
    if (std::optional<std::string> refusal = UnsearchablePair(start, goal)) return *refusal;
    return ComparisonJson(CompareSearches(ModuleSearcher(), start, goal, chosen));
}

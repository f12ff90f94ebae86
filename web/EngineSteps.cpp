/*
 * Checks a search, runs it and answers for its steps one at a time. StepsCheckJson and
 * StepsRunToJson share one refusal routine, so they turn away the same words and pairs. The run
 * goes into a single static session, from which StepAtJson and ClosedAtJson read, so a run must
 * come before them. Words or a pair refused up front leave that session untouched.
 */
#include "web/EngineSteps.h"

#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/replay/SearchSteps.h"
#include "tools/replay/StepsPageJson.h"
#include "tools/replay/StepsSession.h"
#include "web/EngineJson.h"
#include "web/EngineSearcher.h"

#include <optional>

namespace {

// The refusal of the pair and the words, as the search's replay would meet it, into `request`.
std::optional<std::string> Refusal(const Board& start, const Board& goal,
                                   std::string_view algorithm, std::string_view heuristic,
                                   std::string_view weight, SearchRequest& request) {
    request = SearchRequest{nullptr, nullptr, {}, start, goal};
    // An empty word names no search here: the program's own has no steps of this kind.
    if (auto refusal = ReadWords(algorithm, heuristic, weight, {}, nullptr, request)) {
        return RefusalJson(*refusal);
    }
    // Catches the described search asked for by its word; the empty word was already refused
    // through the null row.
    if (request.search->IsDescribed()) return RefusalJson("UnknownAlgorithm");
    // A search that needs a limit does not get this far: ReadWords was given an empty one and
    // answered LimitMissing.
    if (!ReplaysSteps(*request.search)) return RefusalJson("NotReplayed");
    return UnsearchablePair(start, goal);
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
    // Any end but Found is answered as a refusal named after the outcome.
    if (result.outcome != SearchEnd::Found) return RefusalJson(SearchEndName(result.outcome));
    return StepsRunJson(Session(), FewestMoves(searcher, request, result));
}

std::string StepAtJson(std::int32_t k, std::int32_t frontFrom, std::int32_t frontCount) {
    // Negative values must go before the casts: as std::size_t, -1 would become the largest value.
    // `k` is left to the session, whose empty answer gives the same refusal.
    if (frontFrom < 0 || frontCount < 0) return RefusalJson("NoSuchStep");
    const std::optional<StepView> view =
        Session().Step(ModuleSearcher(), k, static_cast<std::size_t>(frontFrom),
                       static_cast<std::size_t>(frontCount));
    if (!view) return RefusalJson("NoSuchStep");
    return StepJson(Session(), *view);
}

std::string ClosedAtJson(std::int32_t k, std::int32_t from, std::int32_t count) {
    if (from < 0 || count < 0) return RefusalJson("NoSuchStep");
    const std::optional<CStepsSession::ClosedPart> part =
        Session().Closed(ModuleSearcher(), k, static_cast<std::size_t>(from),
                         static_cast<std::size_t>(count));
    if (!part) return RefusalJson("NoSuchStep");
    return ClosedJson(Session(), *part);
}

/*
 * Turns the page's words and two boards into the JSON of one search, or into a refusal object.
 * SolveToJson has ReadWords fill a SearchRequest, then hands the described search to
 * DescribedJson, which builds a solver for the call, and the others to ChosenJson, which uses the
 * shared searcher. RefusalJson, InputRefusalJson and UnsearchablePair also serve the comparison,
 * the descent and the step replay.
 */
#include "web/EngineJson.h"

#include "framework/base/JsonText.h"
#include "search/board/BoardGeometry.h"
#include "search/described/InputCheck.h"
#include "search/described/PuzzleSolver.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"
#include "web/EngineSearcher.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

namespace {

std::string Refusal(std::string_view reason) {
    return RefusalJson(reason) + '\n';
}

// The program's own search, as ravo-solve runs it without --optimal.
std::string DescribedJson(const Board& start, const Board& goal) {
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    std::ostringstream out;
    WriteJson(out, SearchReport{outcome, solver.Nodes()});
    return out.str();
}

// One of the searches students compare, as ravo-solve --algorithm runs it: a board that is no
// arrangement of 0 to 8 is refused; an unsolvable pair is answered, as its JSON says.
std::string ChosenJson(const SearchRequest& request) {
    CSearcher& searcher = ModuleSearcher();
    const SearchResult result = searcher.Solve(request);
    if (result.outcome == SearchEnd::StartRefused || result.outcome == SearchEnd::GoalRefused) {
        return Refusal(SearchEndName(result.outcome));
    }
    std::ostringstream out;
    WriteSearchJson(out, result, request);
    out << '\n';
    return out.str();
}

}  // namespace

// Needs request.search already set. The text is parsed before takesLimit is asked, so a malformed
// limit is BadLimit even for a search that takes none.
std::optional<std::string_view> ReadLimit(std::string_view limit, SearchRequest& request) {
    if (limit.empty()) {
        return request.search->takesLimit ? std::optional<std::string_view>("LimitMissing")
                                          : std::nullopt;
    }
    const std::optional<std::int32_t> value = ParseLimit(limit);
    if (!value) return "BadLimit";
    if (!request.search->takesLimit) return "LimitUnused";
    request.limit = *value;
    return std::nullopt;
}

// Stops at the first refusal, leaving the later fields of the request unread. The algorithm comes
// first because the other checks ask its row what the search takes. A word is looked up before its
// use is checked: an unknown heuristic for a search without one is UnknownHeuristic, not
// HeuristicUnused.
std::optional<std::string_view> ReadWords(std::string_view algorithm, std::string_view heuristic,
                                          std::string_view weight, std::string_view limit,
                                          const SearchRow* empty, SearchRequest& request) {
    // `empty` may be null: an empty word then ends in UnknownAlgorithm.
    request.search = algorithm.empty() ? empty : FindSearch(algorithm);
    if (!request.search) return "UnknownAlgorithm";
    // The estimate stays null for a search that takes none.
    request.estimate = request.search->takesEstimate ? &kDefaultEstimate : nullptr;
    if (!heuristic.empty()) {
        const EstimateRow* row = FindEstimate(heuristic);
        if (!row) return "UnknownHeuristic";
        if (!request.search->takesEstimate) return "HeuristicUnused";
        request.estimate = row;
    }
    request.weight = SearchWeight{};
    if (!weight.empty()) {
        const std::optional<SearchWeight> parsed = ParseWeight(weight);
        if (!parsed) return "BadWeight";
        if (!request.search->takesWeight) return "WeightUnused";
        request.weight = *parsed;
    }
    return ReadLimit(limit, request);
}

std::string SolveToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic, std::string_view weight,
                        std::string_view limit) {
    // Both null rows are placeholders; ReadWords sets the search before anything below reads it.
    SearchRequest request{nullptr, nullptr, {}, start, goal};
    if (auto refusal =
            ReadWords(algorithm, heuristic, weight, limit, &DescribedSearch(), request)) {
        return Refusal(*refusal);
    }
    if (request.search->IsDescribed()) return DescribedJson(start, goal);
    return ChosenJson(request);
}

std::string RefusalJson(std::string_view reason) {
    return JsonText({{"refused", reason}});
}

std::string InputRefusalJson(const InputRefusal& refusal) {
    // Any code other than NoBlank is written as Mismatch, with its missing value.
    if (refusal.code == SearchOutcome::NoBlank) return RefusalJson("NoBlank") + '\n';
    return JsonText({{"refused", "Mismatch"}, {"missing", refusal.missing}}) + '\n';
}

std::optional<std::string> UnsearchablePair(const Board& start, const Board& goal) {
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    if (!IsPermutationBoard(start)) return RefusalJson(SearchEndName(SearchEnd::StartRefused));
    if (!IsPermutationBoard(goal)) return RefusalJson(SearchEndName(SearchEnd::GoalRefused));
    // Parity is asked only once both boards are known to be permutations. Start 1 2 3 4 5 6 8 7 0
    // and goal 1 2 3 4 5 6 7 8 0 differ by one swap with the blank in place, so the pair is
    // Unsolvable.
    if (!IsSolvable(start, goal)) return RefusalJson(SearchEndName(SearchEnd::Unsolvable));
    return std::nullopt;
}

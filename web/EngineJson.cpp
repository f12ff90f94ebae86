#include "web/EngineJson.h"

#include "search/BestFirstSearch.h"
#include "search/InputCheck.h"
#include "search/PuzzleSolver.h"
#include "search/SearchChoice.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"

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
std::string ChosenJson(const Board& start, const Board& goal, const SearchChoiceRow& choice,
                       Heuristic heuristic) {
    // The page asks one search at a time: one searcher keeps its tables between them.
    static CBoardSearcher searcher;
    const SearchResult result = RunSearch(searcher, *choice.kind, start, goal, heuristic);
    if (result.outcome == SearchEnd::StartRefused || result.outcome == SearchEnd::GoalRefused) {
        return Refusal(SearchEndName(result.outcome));
    }
    std::ostringstream out;
    WriteSearchJson(out, result, choice.word,
                    choice.takesHeuristic ? std::optional(heuristic) : std::nullopt);
    out << '\n';
    return out.str();
}

}  // namespace

std::string SolveToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic) {
    const SearchChoiceRow* choice = FindSearchChoice(algorithm.empty() ? "described" : algorithm);
    if (!choice) return Refusal("UnknownAlgorithm");
    Heuristic chosen = Heuristic::Manhattan;
    if (!heuristic.empty()) {
        const HeuristicRow* row = FindHeuristic(heuristic);
        if (!row) return Refusal("UnknownHeuristic");
        if (!choice->takesHeuristic) return Refusal("HeuristicUnused");
        chosen = row->heuristic;
    }
    if (!choice->kind) return DescribedJson(start, goal);
    return ChosenJson(start, goal, *choice, chosen);
}

std::string RefusalJson(std::string_view reason) {
    return "{\"refused\":\"" + std::string(reason) + "\"}";
}

std::string InputRefusalJson(const InputRefusal& refusal) {
    if (refusal.code == SearchOutcome::NoBlank) return RefusalJson("NoBlank") + '\n';
    return "{\"refused\":\"Mismatch\",\"missing\":" + std::to_string(refusal.missing) + "}\n";
}

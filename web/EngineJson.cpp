#include "web/EngineJson.h"

#include "search/InputCheck.h"
#include "search/PuzzleSolver.h"
#include "tools/cli/ResultWriter.h"

#include <sstream>

namespace {

std::string Refusal(std::string_view reason) {
    return "{\"refused\":\"" + std::string(reason) + "\"}\n";
}

std::string InputRefusalJson(const InputRefusal& refusal) {
    if (refusal.code == SearchOutcome::NoBlank) return Refusal("NoBlank");
    return "{\"refused\":\"Mismatch\",\"missing\":" + std::to_string(refusal.missing) + "}\n";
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

}  // namespace

std::string SolveToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic) {
    if (!algorithm.empty() && algorithm != "described") return Refusal("UnknownAlgorithm");
    if (!heuristic.empty()) return Refusal("HeuristicUnused");
    return DescribedJson(start, goal);
}

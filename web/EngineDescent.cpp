/*
 * Turns a view mode word and a pair of boards into the replay's JSON: it runs the described search
 * and gathers its nodes, outcome and Manhattan sums, with the fewest moves counted by the shared
 * searcher. The mode is checked before the pair, and both before any search.
 */
#include "web/EngineDescent.h"

#include "draw/HeightNotes.h"
#include "draw/ViewMode.h"
#include "search/described/InputCheck.h"
#include "search/described/PuzzleSolver.h"
#include "search/searches/Searcher.h"
#include "tools/replay/DescentData.h"
#include "tools/replay/SearchSteps.h"
#include "web/EngineJson.h"
#include "web/EngineSearcher.h"

#include <optional>

namespace {

std::optional<std::int32_t> FewestOf(const Board& start, const Board& goal) {
    CSearcher& searcher = ModuleSearcher();
    return FewestMoves(searcher, start, goal);
}

}  // namespace

std::string DescentToJson(const Board& start, const Board& goal, std::string_view mode) {
    const std::optional<ViewMode> viewMode = ViewModeOfWord(mode);
    if (!viewMode) return RefusalJson("UnknownMode") + '\n';
    // Parity is no ground for refusal here; how the search ended reaches the page through the
    // outcome in `facts`.
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    const NodeList& nodes = solver.Nodes();
    const SearchFacts facts{start, goal, outcome, nodes.size()};
    const ShortestFacts shortest{FewestOf(start, goal), {}};
    const ReplayContent content{nodes, *viewMode, facts, ManhattanSums(nodes, goal), shortest};
    return DescentDataJson(content);
}

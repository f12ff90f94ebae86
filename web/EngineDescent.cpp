#include "web/EngineDescent.h"

#include "draw/HeightNotes.h"
#include "draw/ViewMode.h"
#include "search/board/BoardGeometry.h"
#include "search/described/InputCheck.h"
#include "search/described/PuzzleSolver.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/replay/DescentData.h"
#include "web/EngineJson.h"

#include <optional>

namespace {

// The fewest moves from the start to the goal, where the parity rule applies and says they
// can be joined.
std::optional<std::int32_t> FewestMoves(const Board& start, const Board& goal) {
    if (!IsPermutationBoard(start) || !IsPermutationBoard(goal) || !IsSolvable(start, goal)) {
        return std::nullopt;
    }
    // A search whose path is a shortest one, with the first estimate that never overstates;
    // the page asks one search at a time: one searcher keeps its tables between them.
    static CSearcher searcher;
    for (const SearchRow& search : Searches()) {
        if (!search.shortest || !search.takesEstimate) continue;
        for (const EstimateRow& estimate : kEstimates) {
            if (!estimate.info.admissible) continue;
            const SearchResult shortest = searcher.Solve(
                {&search, &estimate, {}, start, goal, ExpansionOrder::Dropped});
            if (shortest.outcome != SearchEnd::Found) return std::nullopt;
            return shortest.moves;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string DescentToJson(const Board& start, const Board& goal, std::string_view mode) {
    const std::optional<ViewMode> viewMode = ViewModeOfWord(mode);
    if (!viewMode) return RefusalJson("UnknownMode") + '\n';
    if (const std::optional<InputRefusal> refusal = CheckInput(start, goal)) {
        return InputRefusalJson(*refusal);
    }
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    const NodeList& nodes = solver.Nodes();
    const SearchFacts facts{start, goal, outcome, nodes.size()};
    const ShortestFacts shortest{FewestMoves(start, goal), {}};
    const ReplayContent content{nodes, *viewMode, facts, ManhattanSums(nodes, goal), shortest};
    return DescentDataJson(content);
}

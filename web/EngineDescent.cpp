#include "web/EngineDescent.h"

#include "draw/HeightNotes.h"
#include "draw/ViewMode.h"
#include "search/BoardGeometry.h"
#include "search/BestFirstSearch.h"
#include "search/InputCheck.h"
#include "search/PuzzleSolver.h"
#include "search/SearchKind.h"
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
    // The page asks one search at a time: one searcher keeps its tables between them.
    static CBoardSearcher searcher;
    const SearchResult shortest =
        RunSearch(searcher, SearchKind::AStar, start, goal, Heuristic::Manhattan);
    if (shortest.outcome != SearchEnd::Found) return std::nullopt;
    return shortest.moves;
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

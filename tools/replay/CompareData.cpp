/*
 * Runs each search choice on one pair of boards and gathers the results as rows of one shape. The
 * fewest moves are found first, because they serve both as the depth limit and as the measure of a
 * shortest path. Each choice then goes either to CompareDescribed, which reads its figures off the
 * solver's node list, or to CompareChosen, which copies them from the searcher's result.
 */
#include "tools/replay/CompareData.h"

#include "search/described/PuzzleSolver.h"
#include "search/searches/Searcher.h"
#include "tools/replay/DescentSteps.h"
#include "tools/replay/SearchSteps.h"

#include <algorithm>

namespace {

void CompareDescribed(const Board& start, const Board& goal, ComparedSearch& row) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    row.outcome = solver.Search();
    const NodeList& nodes = solver.Nodes();
    std::int32_t deepest = 0;
    std::int32_t onPath = 0;
    for (const auto& node : nodes) {
        deepest = std::max(deepest, node->GetDepth());
        onPath += node->IsOnPath() ? 1 : 0;
    }
    // Asked for whatever the outcome, not for Found alone, since the page words a search that gave
    // up by it too.
    row.endsOnGoal = StepsOfDescent(nodes, goal, row.outcome).endsOnGoal;
    // The start is itself on the path, so 22 marked nodes mean 21 moves.
    if (row.outcome == SearchOutcome::Found) row.moves = onPath - 1;
    row.expanded = deepest;
    row.generated = static_cast<std::int32_t>(nodes.size());
}

void CompareChosen(CSearcher& searcher, const SearchRequest& request, ComparedSearch& row) {
    const SearchResult result = searcher.Solve(request);
    row.end = result.outcome;
    if (result.outcome == SearchEnd::Found) row.moves = result.moves;
    row.expanded = result.expanded;
    row.generated = result.generated;
    row.childrenMade = result.childrenMade;
}

}  // namespace

Comparison CompareSearches(CSearcher& searcher, const Board& start, const Board& goal,
                           SearchWeight weight) {
    Comparison comparison;
    comparison.fewest = FewestMoves(searcher, start, goal);
    for (const SearchChoice& choice : SearchChoices()) {
        ComparedSearch row;
        row.choice = choice;
        row.weight = weight;
        if (choice.search->IsDescribed()) {
            CompareDescribed(start, goal, row);
        } else {
            SearchRequest request{choice.search, choice.estimate, weight, start, goal,
                                  ExpansionOrder::Dropped};
            // A depth-limited search looks as deep as the fewest moves: the shallowest limit
            // at which it finds a path.
            if (choice.search->takesLimit) request.limit = comparison.fewest.value_or(0);
            row.limit = request.limit;
            CompareChosen(searcher, request, row);
        }
        // This compares lengths alone: the described search has moves on Found even when its last
        // board is not the goal, so a reader of shortest must look at endsOnGoal as well. Without
        // either number it stays empty.
        if (row.moves && comparison.fewest) row.shortest = *row.moves == *comparison.fewest;
        comparison.rows.push_back(row);
    }
    return comparison;
}

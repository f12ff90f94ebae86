/*
 * Runs a search with a recorder and gathers its request, result and expansions into one
 * SearchSteps value; it also finds the fewest moves between two boards. RecordSearchSteps does the
 * run and hands what was recorded to MakeSearchSteps, which also serves a caller that ran the
 * search itself. FewestMoves reads the count off a result whose path is a shortest one, and
 * otherwise pays for another search.
 */
#include "tools/replay/SearchSteps.h"

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "search/searches/StepRecorder.h"

#include <utility>

namespace {

// Each path board as it was taken off: by its expansion, and the goal as the search ended.
std::vector<ScoredBoard> ScoredPath(const std::vector<Board>& path,
                                    const std::vector<ExpansionStep>& steps,
                                    const std::optional<ScoredBoard>& goalTaken) {
    std::vector<ScoredBoard> scored;
    scored.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Fallback for a board that no recorded expansion matches: its index on the path serves as
        // g, with h and key 0. The last board takes its scores from goalTaken when there is one.
        ScoredBoard board{path[i], static_cast<std::int32_t>(i), 0, 0};
        if (i + 1 == path.size() && goalTaken) board = *goalTaken;
        for (const ExpansionStep& step : steps) {
            if (step.taken.board != path[i]) continue;
            board = step.taken;
            break;
        }
        scored.push_back(board);
    }
    return scored;
}

}  // namespace

SearchSteps MakeSearchSteps(const SearchRequest& request, const SearchResult& result,
                            std::vector<ExpansionStep> recorded,
                            const std::optional<ScoredBoard>& goalTaken) {
    SearchSteps steps;
    steps.search = request.search;
    // Stays null for a search without an estimate, whatever the request names, so that the
    // defaulted comparison does not tell two such runs apart by an estimate they never used.
    if (request.search->takesEstimate) steps.estimate = request.estimate;
    steps.weight = request.weight;
    steps.start = request.start;
    steps.goal = request.goal;
    steps.outcome = result.outcome;
    steps.moves = result.moves;
    steps.expanded = result.expanded;
    steps.generated = result.generated;
    // Has to come before the next line, which moves the expansions away that ScoredPath reads.
    steps.path = ScoredPath(result.path, recorded, goalTaken);
    steps.steps = std::move(recorded);
    return steps;
}

SearchSteps RecordSearchSteps(CSearcher& searcher, const SearchRequest& request) {
    CStepRecorder recorder;
    // The steps hold every expansion: the order as a list of its own is not wanted.
    SearchRequest stepped = request;
    stepped.order = ExpansionOrder::Dropped;
    const SearchResult result = searcher.Solve(stepped, &recorder);
    return MakeSearchSteps(request, result, recorder.Take(), recorder.Goal());
}

std::optional<std::int32_t> FewestMoves(CSearcher& searcher, const Board& start,
                                        const Board& goal) {
    for (const SearchRow& search : Searches()) {
        // At most one search is run: the first shortest-path row that takes an estimate, with the
        // first admissible estimate. Both outcomes return at once, so a pair that cannot be joined
        // is not tried again with another row.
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

std::optional<std::int32_t> FewestMoves(CSearcher& searcher, const SearchRequest& request,
                                        const SearchResult& result) {
    // Being a shortest-path search is not enough: one that ended without the goal has no length to
    // read, so it too leads to a new search.
    if (request.search->shortest && result.outcome == SearchEnd::Found) return result.moves;
    return FewestMoves(searcher, request.start, request.goal);
}

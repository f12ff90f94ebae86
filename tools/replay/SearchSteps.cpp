/*
 * Turns one run of a search into the record its replay is made from. RunSearch tells a
 * CStepRecorder of the expansions, Take hands the copies over, and MakeSearchSteps joins them with
 * the outcome, the counts and the path. The result's path holds bare boards, so ScoredPath looks
 * up their h in those same expansions.
 */
#include "tools/replay/SearchSteps.h"

#include <utility>

namespace {

// The h each path board had when it was taken off; the goal is never expanded and has h 0.
std::vector<ScoredBoard> ScoredPath(const std::vector<Board>& path,
                                    const std::vector<ExpansionStep>& steps) {
    std::vector<ScoredBoard> scored;
    scored.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The index is the g: the start has 0, and the board after two moves has 2. The h of 0
        // stays when no expansion matches, as with the goal.
        ScoredBoard board{path[i], static_cast<std::int32_t>(i), 0};
        for (const ExpansionStep& step : steps) {
            if (step.taken.board != path[i]) continue;
            board.h = step.taken.h;
            break;
        }
        scored.push_back(board);
    }
    return scored;
}

}  // namespace

void CStepRecorder::OnExpansion(const ExpansionStep& step) {
    m_steps.push_back(step);
}

std::vector<ExpansionStep> CStepRecorder::Take() {
    // Leaves the recorder empty, so a second Take gives nothing.
    return std::exchange(m_steps, {});
}

SearchSteps MakeSearchSteps(SearchKind kind, Heuristic heuristic, const Board& start,
                            const Board& goal, const SearchResult& result,
                            std::vector<ExpansionStep> recorded) {
    SearchSteps steps;
    steps.kind = kind;
    if (kind != SearchKind::BreadthFirst) steps.heuristic = heuristic;
    steps.start = start;
    steps.goal = goal;
    steps.outcome = result.outcome;
    steps.moves = result.moves;
    steps.expanded = result.expanded;
    steps.generated = result.generated;
    // Must come before the move below, which empties `recorded`.
    steps.path = ScoredPath(result.path, recorded);
    steps.steps = std::move(recorded);
    return steps;
}

SearchSteps RecordSearchSteps(CBoardSearcher& searcher, SearchKind kind, Heuristic heuristic,
                              const Board& start, const Board& goal) {
    CStepRecorder recorder;
    const SearchResult result = RunSearch(searcher, kind, start, goal, heuristic, &recorder);
    return MakeSearchSteps(kind, heuristic, start, goal, result, recorder.Take());
}

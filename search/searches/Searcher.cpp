/*
 * Refuses pairs of boards no search should be run on, and hands the others to the driver of the
 * request's row, which works in the tables this searcher keeps.
 */
#include "search/searches/Searcher.h"

#include "search/board/BoardGeometry.h"
#include "search/board/BoardIndex.h"

namespace {

// The solvability test comes last, so it sees only boards that hold each of 0 to 8 once. Where
// both boards are bad, the start is the one reported.
std::optional<SearchEnd> Refusal(const Board& start, const Board& goal) {
    if (!IsPermutationBoard(start)) return SearchEnd::StartRefused;
    if (!IsPermutationBoard(goal)) return SearchEnd::GoalRefused;
    if (!IsSolvable(start, goal)) return SearchEnd::Unsolvable;
    return std::nullopt;
}

}  // namespace

SearchTables::SearchTables()
    : narrow{std::vector<std::uint8_t>(kClassSize), {}},
      wide{std::vector<std::uint32_t>(kClassSize), {}}, from(kClassSize) {}

SearchResult CSearcher::Solve(const SearchRequest& request, SearchTrace* trace) {
    if (std::optional<SearchEnd> refusal = Refusal(request.start, request.goal)) {
        SearchResult result;
        result.outcome = *refusal;
        return result;
    }
    return request.search->driver->solve(*this, request, trace);
}

std::optional<SearchCounts> CSearcher::Count(const SearchRequest& request) {
    if (Refusal(request.start, request.goal)) return std::nullopt;
    return request.search->driver->count(*this, request);
}

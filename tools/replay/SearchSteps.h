#pragma once
// The steps of a replay of one of the searches of the table (search/searches/Searches.h): one
// step for each expansion, with the board taken off, its children and what became of each,
// the first entries of the open list and the counts so far; and the path at the end, each
// board with its g, h and key as the search computed them. Plain C++ on the engine alone, so
// that it can be built wherever the engine is.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <cstdint>
#include <optional>
#include <vector>

class CSearcher;

struct SearchSteps {
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;  // none for a search that takes none
    SearchWeight weight;
    Board start;
    Board goal;
    SearchEnd outcome = SearchEnd::Found;
    std::int32_t moves = 0;
    std::int32_t expanded = 0;
    std::int32_t generated = 0;
    std::vector<ExpansionStep> steps;  // in the order the boards were taken off
    std::vector<ScoredBoard> path;     // start to goal, with Found; empty otherwise

    friend bool operator==(const SearchSteps&, const SearchSteps&) = default;
};

// The steps of a search that ended with `result`, from the expansions recorded while it ran
// and the goal as it was taken off. The path's boards are scored as they were expanded.
SearchSteps MakeSearchSteps(const SearchRequest& request, const SearchResult& result,
                            std::vector<ExpansionStep> recorded,
                            const std::optional<ScoredBoard>& goalTaken);

// Runs the search with a recorder and makes its steps.
SearchSteps RecordSearchSteps(CSearcher& searcher, const SearchRequest& request);

// The fewest moves from the start to the goal, by a search whose path is a shortest one with an
// estimate that never overstates; nothing where the boards are no arrangements of 0 to 8 or
// cannot be joined.
std::optional<std::int32_t> FewestMoves(CSearcher& searcher, const Board& start,
                                        const Board& goal);

// The same for the boards of a search that ended with `result`, read off it where its path is a
// shortest one.
std::optional<std::int32_t> FewestMoves(CSearcher& searcher, const SearchRequest& request,
                                        const SearchResult& result);

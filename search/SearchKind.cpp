/*
 * Turns a kind chosen at run time into a call of the matching search, passing the searcher, boards
 * and trace on unchanged.
 */
#include "search/SearchKind.h"

#include "search/AStarSearch.h"
#include "search/BreadthFirstSearch.h"
#include "search/GreedySearch.h"

SearchResult RunSearch(CBoardSearcher& searcher, SearchKind kind, const Board& start,
                       const Board& goal, Heuristic heuristic, SearchTrace* trace) {
    switch (kind) {
        case SearchKind::Greedy: return GreedySearch(searcher, start, goal, heuristic, trace);
        case SearchKind::AStar: return AStarSearch(searcher, start, goal, heuristic, trace);
        // Leaves the switch so that the return below also covers a value outside the enum.
        case SearchKind::BreadthFirst: break;
    }
    return BreadthFirstSearch(searcher, start, goal, trace);
}

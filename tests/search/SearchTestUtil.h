#pragma once
// Helpers for the tests of the searches that order one open list: printing their records,
// checking a path move by move, a trace that keeps every expansion and the goal, requests made
// from the rows' words, and every pairing of a best-first row with the estimates (and weights)
// it takes, drawn from the tables themselves.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

void PrintTo(const ScoredBoard& scored, std::ostream* os);
void PrintTo(const TracedChild& child, std::ostream* os);
void PrintTo(const TakenBoard& taken, std::ostream* os);

// The boards of a search's order, unpacked.
std::vector<ScoredBoard> Unpacked(const std::vector<TakenBoard>& order);

// Success when the path runs from start to goal and each board is one blank move from the one
// before it.
::testing::AssertionResult IsMoveByMove(const std::vector<Board>& path, const Board& start,
                                        const Board& goal);

class RecordingTrace : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { steps.push_back(step); }
    void OnGoalTaken(const ScoredBoard& taken) override { goal = taken; }

    std::vector<ExpansionStep> steps;
    std::optional<ScoredBoard> goal;
};

// The same, each step with its branch of the search tree.
class BranchRecordingTrace : public RecordingTrace {
public:
    bool WantsBranch() const override { return true; }
};

void PrintTo(const ExpansionStep& step, std::ostream* os);

// The request for the search and estimate of those words ("" for none); the estimate is passed
// only where the search takes one. An unknown word fails the test at once.
SearchRequest Request(const char* search, const char* estimate, const Board& start,
                      const Board& goal, SearchWeight weight = {});

// One row with one estimate it takes (or none), one weight it takes and one check of repeated
// boards it takes.
struct SearchCombo {
    std::string name;  // "astar_manhattan", "wastar_w1_5_linear", "bfs", "rbfs_linear_parent"
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;
    SearchWeight weight;
    RepeatCheck repeats = RepeatCheck::Graph;

    SearchRequest For(const Board& start, const Board& goal) const {
        SearchRequest request{search, estimate, weight, start, goal};
        request.repeats = repeats;
        return request;
    }
};

// A permutation board drawn at random, with two tiles swapped where needed so that moves can
// join it to the goal.
Board SolvableBoard(std::mt19937& random, const Board& goal);

// The boards one move away, the blank moving up, right, down, left: found from rows and
// columns, for the plain models of the searches.
std::vector<Board> BoardsOneMoveAway(const Board& board);

// The board after `steps` random moves of the blank from `board`.
Board Walk(std::mt19937& random, Board board, int steps);

// The fewest moves from each permutation board (by rank) to the goal, found by a breadth-first
// search from the goal; -1 where none.
std::vector<std::int32_t> DistancesTo(const Board& goal);

void PrintTo(const SearchCombo& combo, std::ostream* os);

// Every row of Searches() that the best-first core runs, with each estimate of kEstimates where it
// takes one and with each of `weights` where it takes a weight.
std::vector<SearchCombo> BestFirstCombos(const std::vector<SearchWeight>& weights);

// The same of every row with a driver, the best-first core's or one of its own.
std::vector<SearchCombo> DriverCombos(const std::vector<SearchWeight>& weights);

// Every row whose steps hold the children of a recursive best-first call or the two open lists
// of a search from both ends (SearchFrontier::RecursiveBest, BothEnds), with each estimate it
// takes and, where it takes other checks of repeated boards than the graph search's, with each
// of those too.
std::vector<SearchCombo> RecursiveAndBothEndsCombos();

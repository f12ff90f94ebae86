// The searches students compare, on many boards drawn with fixed seeds: A* (either estimate)
// and breadth-first find shortest paths, measured against a breadth-first table of distances
// from the goal built here; every path is a sequence of blank moves; the searcher agrees with
// the plain model of the rule (SearchModel.h) expansion by expansion, with or without a trace,
// however often it is reused, and alongside another searcher in another thread.

#include "search/BoardGeometry.h"
#include "search/PackedBoard.h"
#include "search/SearchKind.h"

#include "tests/search/SearchModel.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

// A permutation board drawn at random, with two tiles swapped where needed so that moves can
// join it to the goal.
Board SolvableBoard(std::mt19937& random, const Board& goal) {
    Board board = PermutationAt(0);
    std::shuffle(board.cells.begin(), board.cells.end(), random);
    if (!IsSolvable(board, goal)) {
        const int a = board.cells[0] == 0 ? 1 : 0;
        const int b = board.cells[8] == 0 ? 7 : 8;
        std::swap(board.cells[a], board.cells[b]);
    }
    return board;
}

// The board after `steps` random moves of the blank from `board`.
Board Walk(std::mt19937& random, Board board, int steps) {
    for (int i = 0; i < steps; ++i) {
        const int blank = BlankCell(board);
        std::vector<int> targets;
        for (int target : kNeighbours[blank]) {
            if (target != kNoCell) targets.push_back(target);
        }
        const int target = targets[random() % targets.size()];
        std::swap(board.cells[blank], board.cells[target]);
    }
    return board;
}

// The fewest moves from each permutation board (by rank) to the goal; -1 where none.
std::vector<std::int32_t> DistancesTo(const Board& goal) {
    std::vector<std::int32_t> distance(kPermutationCount, -1);
    std::vector<Board> queue{goal};
    distance[PermutationRank(goal)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Board board = queue[head];
        const int blank = BlankCell(board);
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            Board next = board;
            std::swap(next.cells[blank], next.cells[target]);
            std::int32_t& d = distance[PermutationRank(next)];
            if (d >= 0) continue;
            d = distance[PermutationRank(board)] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

struct PathCase {
    const char* name;
    SearchKind kind;
    Heuristic heuristic;
    int boards;  // breadth-first searches most of the boards every time: fewer of them
};

class SearchPaths : public ::testing::TestWithParam<PathCase> {
protected:
    static void SetUpTestSuite() { s_distance = DistancesTo(kGoal); }

    static std::vector<std::int32_t> s_distance;
};

std::vector<std::int32_t> SearchPaths::s_distance;

TEST_P(SearchPaths, AreShortestExceptGreedyAndGoMoveByMove) {
    const PathCase& c = GetParam();
    std::mt19937 random(20240517);
    CBoardSearcher searcher;
    for (int i = 0; i < c.boards; ++i) {
        const Board start = SolvableBoard(random, kGoal);
        SCOPED_TRACE(::testing::PrintToString(start));
        const SearchResult result = RunSearch(searcher, c.kind, start, kGoal, c.heuristic);
        ASSERT_EQ(result.outcome, SearchEnd::Found);
        ASSERT_EQ(result.path.size(), static_cast<std::size_t>(result.moves) + 1);
        ASSERT_TRUE(IsMoveByMove(result.path, start, kGoal));
        const std::int32_t shortest = s_distance[PermutationRank(start)];
        if (c.kind == SearchKind::Greedy) {
            EXPECT_GE(result.moves, shortest);
        } else {
            EXPECT_EQ(result.moves, shortest);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchPaths,
    ::testing::ValuesIn(std::vector<PathCase>{
        {"AStarManhattan", SearchKind::AStar, Heuristic::Manhattan, 200},
        {"AStarMisplaced", SearchKind::AStar, Heuristic::Misplaced, 200},
        {"BreadthFirst", SearchKind::BreadthFirst, Heuristic::Manhattan, 20},
        {"GreedyManhattan", SearchKind::Greedy, Heuristic::Manhattan, 200},
        {"GreedyMisplaced", SearchKind::Greedy, Heuristic::Misplaced, 200},
    }),
    NameOfCase());

struct ModelCase {
    const char* name;
    SearchKind kind;
    Heuristic heuristic;
    // A board on which the search finds a shorter way to a board already added (breadth-first
    // never does).
    const char* addedAgainStart;
};

class AgreesWithTheModel : public ::testing::TestWithParam<ModelCase> {};

void ExpectSameRun(CBoardSearcher& searcher, const ModelCase& c, const Board& start,
                   const Board& goal, std::int32_t& addedAgain) {
    SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
    const ModelRun model = ModelSearch(c.kind, c.heuristic, start, goal);
    RecordingTrace trace;
    const SearchResult traced = RunSearch(searcher, c.kind, start, goal, c.heuristic, &trace);
    EXPECT_EQ(traced, model.result);
    ASSERT_EQ(trace.steps.size(), model.steps.size());
    for (std::size_t i = 0; i < model.steps.size(); ++i) {
        ASSERT_EQ(trace.steps[i], model.steps[i]) << "expansion " << i + 1;
        for (const TracedChild& child : model.steps[i].children) {
            if (child.fate == ChildFate::AddedAgain) ++addedAgain;
        }
    }
    EXPECT_EQ(RunSearch(searcher, c.kind, start, goal, c.heuristic), traced);
}

// Boards up to 16 random moves from random goals, with one searcher for them all, after the
// row's own board.
TEST_P(AgreesWithTheModel, ExpansionByExpansion) {
    std::mt19937 random(77);
    CBoardSearcher searcher;
    std::int32_t addedAgain = 0;
    ExpectSameRun(searcher, GetParam(), B(GetParam().addedAgainStart), kGoal, addedAgain);
    for (int i = 0; i < 40; ++i) {
        const Board goal = SolvableBoard(random, kGoal);
        const Board start = Walk(random, goal, 4 + i % 13);
        ExpectSameRun(searcher, GetParam(), start, goal, addedAgain);
    }
    if (GetParam().kind != SearchKind::BreadthFirst) {
        EXPECT_GT(addedAgain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, AgreesWithTheModel,
                         ::testing::ValuesIn(std::vector<ModelCase>{
                             {"GreedyManhattan", SearchKind::Greedy, Heuristic::Manhattan,
                              "1 2 3/8 5 6/4 0 7"},
                             {"GreedyMisplaced", SearchKind::Greedy, Heuristic::Misplaced,
                              "1 5 2/4 8 0/7 6 3"},
                             {"AStarManhattan", SearchKind::AStar, Heuristic::Manhattan,
                              "1 2 3/7 0 8/5 6 4"},
                             {"AStarMisplaced", SearchKind::AStar, Heuristic::Misplaced,
                              "1 2 3/0 6 8/5 4 7"},
                             {"BreadthFirst", SearchKind::BreadthFirst, Heuristic::Manhattan,
                              "1 2 3/7 0 8/5 6 4"},
                         }),
                         NameOfCase());

TEST(SearcherReuse, GivesWhatAFreshSearcherGives) {
    const Board start = B("8 6 7/2 5 4/3 0 1");
    CBoardSearcher fresh;
    const SearchResult expected = RunSearch(fresh, SearchKind::AStar, start, kGoal,
                                            Heuristic::Misplaced);
    CBoardSearcher reused;
    RunSearch(reused, SearchKind::BreadthFirst, start, kGoal, Heuristic::Manhattan);
    RunSearch(reused, SearchKind::Greedy, kGoal, start, Heuristic::Manhattan);
    EXPECT_EQ(RunSearch(reused, SearchKind::AStar, start, kGoal, Heuristic::Misplaced), expected);
}

// A searcher per thread: what each finds does not depend on what the other does meanwhile.
TEST(SearcherPerThread, FindsWhatOneThreadAloneFinds) {
    std::mt19937 random(5);
    std::vector<Board> starts;
    for (int i = 0; i < 12; ++i) starts.push_back(SolvableBoard(random, kGoal));
    auto searchAll = [&starts](SearchKind kind, std::vector<SearchResult>& results) {
        CBoardSearcher searcher;
        for (const Board& start : starts) {
            results.push_back(RunSearch(searcher, kind, start, kGoal, Heuristic::Manhattan));
        }
    };
    std::vector<SearchResult> alone;
    searchAll(SearchKind::AStar, alone);
    std::vector<SearchResult> together;
    std::vector<SearchResult> other;
    std::thread first([&] { searchAll(SearchKind::AStar, together); });
    std::thread second([&] { searchAll(SearchKind::Greedy, other); });
    first.join();
    second.join();
    EXPECT_EQ(together, alone);
}

TEST(PackedBoard, KeepsTheBoardItsRankAndItsMoves) {
    for (std::int32_t rank = 0; rank < kPermutationCount; rank += 997) {
        const Board board = PermutationAt(rank);
        const BoardCode code = PackBoard(board);
        ASSERT_EQ(UnpackBoard(code), board);
        ASSERT_EQ(CodeRank(code), rank);
        ASSERT_EQ(CodeBlankCell(code), BlankCell(board));
        for (int target : kNeighbours[BlankCell(board)]) {
            if (target == kNoCell) continue;
            Board moved = board;
            std::swap(moved.cells[BlankCell(board)], moved.cells[target]);
            ASSERT_EQ(SlideBlank(code, target), PackBoard(moved));
        }
    }
}

}  // namespace

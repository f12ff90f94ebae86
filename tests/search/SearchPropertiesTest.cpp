// The searches that order one open list, every row with every estimate it takes, on many boards
// drawn with fixed seeds against goals of both inversion parities: the rows that promise a
// shortest path find one, measured against a breadth-first table of distances from the goal
// built here, and weighted A* stays within W times it; every path is a sequence of blank moves;
// the searcher agrees with the plain model of the rule (SearchModel.h) expansion by expansion,
// with or without a trace, and its counts alone agree with its whole result, however often it
// is reused, and alongside another searcher in another thread.

#include "search/board/BoardGeometry.h"
#include "search/board/BoardIndex.h"
#include "search/board/PackedBoard.h"
#include "search/searches/Searcher.h"
#include "search/searches/StepRecorder.h"

#include "tests/search/SearchModel.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Two goals whose tiles differ in the parity of their inversions: every board lies in the
// class of one of them.
const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kOddGoal = B("2 1 3/4 5 6/7 8 0");

// Weighted A* with a weight counted in halves and one counted in whole moves.
const std::vector<SearchWeight> kWeights{SearchWeight{15}, SearchWeight{30}};

// A search promises a shortest path with an estimate that never overstates, or with none.
bool PromisesShortest(const SearchCombo& combo) {
    return combo.search->shortest &&
           (combo.estimate == nullptr || combo.estimate->info.admissible);
}

struct PathCase {
    std::string name;
    SearchCombo combo;
    int boards;  // breadth-first searches most of the boards every time: fewer of them
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<PathCase> PathCases() {
    std::vector<PathCase> cases;
    for (const SearchCombo& combo : BestFirstCombos({SearchWeight{15}, SearchWeight{30},
                                                     SearchWeight{100}})) {
        cases.push_back({combo.name, combo, combo.estimate == nullptr ? 20 : 200});
    }
    return cases;
}

class SearchPaths : public ::testing::TestWithParam<PathCase> {
protected:
    static void SetUpTestSuite() {
        s_distance = DistancesTo(kGoal);
        s_oddDistance = DistancesTo(kOddGoal);
    }

    static std::vector<std::int32_t> s_distance;
    static std::vector<std::int32_t> s_oddDistance;
};

std::vector<std::int32_t> SearchPaths::s_distance;
std::vector<std::int32_t> SearchPaths::s_oddDistance;

TEST_P(SearchPaths, AreShortestWhereTheRowPromisesItAndGoMoveByMove) {
    const SearchCombo& combo = GetParam().combo;
    std::mt19937 random(20240517);
    CSearcher searcher;
    for (int i = 0; i < GetParam().boards; ++i) {
        const bool odd = i % 2 == 1;
        const Board& goal = odd ? kOddGoal : kGoal;
        const Board start = SolvableBoard(random, goal);
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        const SearchResult result = searcher.Solve(combo.For(start, goal));
        ASSERT_EQ(result.outcome, SearchEnd::Found);
        ASSERT_EQ(result.path.size(), static_cast<std::size_t>(result.moves) + 1);
        ASSERT_TRUE(IsMoveByMove(result.path, start, goal));
        const std::int32_t shortest = (odd ? s_oddDistance : s_distance)[PermutationRank(start)];
        if (PromisesShortest(combo)) {
            EXPECT_EQ(result.moves, shortest);
        } else {
            EXPECT_GE(result.moves, shortest);
        }
        // With an estimate that changes by at most one a move, a closed board never needs
        // opening again for the path to stay within W times the shortest.
        if (combo.search->takesWeight && combo.estimate->info.consistent) {
            EXPECT_LE(result.moves * 10, combo.weight.tenths * shortest);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchPaths, ::testing::ValuesIn(PathCases()), NameOfCase());

// Boards on which a search finds a shorter way to a board already added: greedy with Manhattan
// distances, greedy with misplaced tiles, A* with Manhattan distances, A* with misplaced tiles,
// greedy with linear conflict, then weighted A* with W = 1.5 and W = 3, each with Manhattan
// distances and with linear conflict; greedy with the pattern database and with the larger of
// it and linear conflict, then A* and weighted A* with W = 1.5 and W = 3 with each of those two
// (with Gaschnig's estimate, each finds one among them or the random boards below). Every
// search runs every one of them.
const char* const kAddedAgainStarts[] = {
    "1 2 3/8 5 6/4 0 7", "1 5 2/4 8 0/7 6 3", "1 2 3/7 0 8/5 6 4", "1 2 3/0 6 8/5 4 7",
    "0 1 2/3 4 5/7 8 6", "1 6 2/4 0 8/7 3 5", "1 6 2/0 4 8/7 3 5", "1 6 0/4 5 2/7 8 3",
    "4 1 2/0 7 3/5 6 8", "1 3 4/7 2 5/8 6 0", "1 2 3/0 6 7/4 5 8",
};

class AgreesWithTheModel : public ::testing::TestWithParam<SearchCombo> {};

void ExpectSameRun(CSearcher& searcher, const SearchCombo& combo, const Board& start,
                   const Board& goal, std::int32_t& addedAgain) {
    SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
    const SearchRequest request = combo.For(start, goal);
    const ModelRun model = ModelSearch(request);
    CStepRecorder recorder;
    const SearchResult traced = searcher.Solve(request, &recorder);
    EXPECT_EQ(traced, model.result);
    EXPECT_EQ(recorder.Goal(), model.goal);
    const std::vector<ExpansionStep> steps = recorder.Take();
    ASSERT_EQ(steps.size(), model.steps.size());
    for (std::size_t i = 0; i < model.steps.size(); ++i) {
        ASSERT_EQ(steps[i], model.steps[i]) << "expansion " << i + 1;
        for (const TracedChild& child : model.steps[i].children) {
            if (child.fate == ChildFate::AddedAgain) ++addedAgain;
        }
    }
    EXPECT_EQ(searcher.Solve(request), traced);
    EXPECT_EQ(searcher.Count(request),
              CountsOf(traced));
}

// The pinned boards, then boards up to 16 random moves from random goals of both parities,
// with one searcher for them all.
TEST_P(AgreesWithTheModel, ExpansionByExpansion) {
    const SearchCombo& combo = GetParam();
    std::mt19937 random(77);
    CSearcher searcher;
    std::int32_t addedAgain = 0;
    for (const char* start : kAddedAgainStarts) {
        ExpectSameRun(searcher, combo, B(start), kGoal, addedAgain);
    }
    for (int i = 0; i < 40; ++i) {
        const Board goal = SolvableBoard(random, i % 2 == 0 ? kGoal : kOddGoal);
        const Board start = Walk(random, goal, 4 + i % 13);
        ExpectSameRun(searcher, combo, start, goal, addedAgain);
    }
    // Breadth-first takes boards off by g, so it never finds a shorter way to one.
    if (combo.estimate != nullptr) {
        EXPECT_GT(addedAgain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, AgreesWithTheModel,
                         ::testing::ValuesIn(BestFirstCombos(kWeights)), NameOfCase());

class CountsAlone : public ::testing::TestWithParam<SearchCombo> {};

// Boards anywhere in their class, too far for the model: the counts alone are the whole
// result's, with the searcher reused between the two.
TEST_P(CountsAlone, AreTheCountsOfTheWholeSearch) {
    const SearchCombo& combo = GetParam();
    std::mt19937 random(31);
    CSearcher searcher;
    const int boards = combo.estimate == nullptr ? 6 : 60;
    for (int i = 0; i < boards; ++i) {
        const Board& goal = i % 2 == 0 ? kGoal : kOddGoal;
        const Board start = SolvableBoard(random, goal);
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        const SearchRequest request = combo.For(start, goal);
        const SearchResult result = searcher.Solve(request);
        ASSERT_EQ(result.outcome, SearchEnd::Found);
        EXPECT_EQ(searcher.Count(request),
                  CountsOf(result));
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, CountsAlone, ::testing::ValuesIn(BestFirstCombos(kWeights)),
                         NameOfCase());

TEST(SearcherReuse, GivesWhatAFreshSearcherGives) {
    const Board start = B("8 6 7/2 5 4/3 0 1");
    const SearchRequest asked = Request("astar", "misplaced", start, kGoal);
    CSearcher fresh;
    const SearchResult expected = fresh.Solve(asked);
    CSearcher reused;
    reused.Solve(Request("bfs", "", start, kGoal));
    reused.Solve(Request("greedy", "manhattan", kGoal, start));
    reused.Solve(Request("wastar", "linear", B("2 1 3/4 5 6/0 7 8"), kOddGoal, SearchWeight{25}));
    EXPECT_EQ(reused.Solve(asked), expected);
    reused.Count(Request("astar", "linear", kGoal, start));
    EXPECT_EQ(reused.Solve(asked), expected);
}

// A searcher per thread: what each finds does not depend on what the other does meanwhile.
TEST(SearcherPerThread, FindsWhatOneThreadAloneFinds) {
    std::mt19937 random(5);
    std::vector<Board> starts;
    for (int i = 0; i < 12; ++i) starts.push_back(SolvableBoard(random, kGoal));
    auto searchAll = [&starts](const char* search, std::vector<SearchResult>& results) {
        CSearcher searcher;
        for (const Board& start : starts) {
            results.push_back(searcher.Solve(Request(search, "manhattan", start, kGoal)));
        }
    };
    std::vector<SearchResult> alone;
    searchAll("astar", alone);
    std::vector<SearchResult> together;
    std::vector<SearchResult> other;
    std::thread first([&] { searchAll("astar", together); });
    std::thread second([&] { searchAll("greedy", other); });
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

// Over every permutation board: the index lies in its class's range, no two boards of one
// class (one parity) share it, and the index after a move is the child's own.
TEST(BoardIndex, NamesEachBoardOfAClassOnceAndFollowsEveryMove) {
    std::vector<std::vector<bool>> seen(2, std::vector<bool>(kClassSize, false));
    for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
        const Board board = PermutationAt(rank);
        const BoardCode code = PackBoard(board);
        const std::int32_t index = BoardIndex(code);
        ASSERT_GE(index, 0) << ::testing::PrintToString(board);
        ASSERT_LT(index, kClassSize) << ::testing::PrintToString(board);
        std::vector<bool>::reference taken = seen[InversionParity(board)][index];
        ASSERT_FALSE(taken) << ::testing::PrintToString(board);
        taken = true;
        for (int target : kNeighbours[CodeBlankCell(code)]) {
            if (target == kNoCell) continue;
            const BoardCode child = SlideBlank(code, target);
            ASSERT_EQ(IndexAfterMove(index, code, target, child), BoardIndex(child))
                << ::testing::PrintToString(board) << " to " << target;
        }
    }
}

}  // namespace

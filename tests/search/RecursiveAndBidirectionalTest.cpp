// Recursive best-first and bidirectional search (search/searches/RecursiveBestFirstCore.h,
// BidirectionalCore.h), every row of the kind with every estimate and every check of repeated
// boards it takes: a row that promises a shortest path finds one with an estimate that never overstates,
// on boards of each layer of distance up to 20 moves and on the farthest; a budget of the boards
// a search expands lets it find what it finds without one, and one board fewer stops it there
// with nothing to show; and a searcher reused after searches that stopped finds what a fresh one
// finds.

#include "search/board/DistanceLayers.h"
#include "search/searches/Searcher.h"

#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kFarthest[] = {B("8 6 7/2 5 4/3 0 1"), B("6 4 7/8 5 0/3 2 1")};

bool PromisesShortest(const SearchCombo& combo) {
    return combo.search->shortest &&
           (combo.estimate == nullptr || combo.estimate->info.admissible);
}

std::vector<SearchCombo> ShortestCombos() {
    std::vector<SearchCombo> combos;
    for (const SearchCombo& combo : RecursiveAndBothEndsCombos()) {
        if (PromisesShortest(combo)) combos.push_back(combo);
    }
    return combos;
}

class RbfsBidirShortest : public ::testing::TestWithParam<SearchCombo> {};

// A tree search that makes every child, the board it came from included, takes too long on the
// farthest boards with the poorer estimates: it has the boards up to 20 moves alone.
TEST_P(RbfsBidirShortest, IsTheLayersDistance) {
    const SearchCombo& combo = GetParam();
    const DistanceLayers layers(kGoal);
    std::mt19937_64 random(20260105);
    std::vector<std::pair<Board, std::int32_t>> boards;
    for (int i = 0; i < 40; ++i) {
        const std::int32_t moves = 1 + i % 20;
        boards.emplace_back(*layers.BoardAt(moves, random()), moves);
    }
    if (combo.repeats != RepeatCheck::None) {
        for (const Board& board : kFarthest) boards.emplace_back(board, layers.Farthest());
    }
    CSearcher searcher;
    for (const auto& [start, moves] : boards) {
        SCOPED_TRACE(::testing::PrintToString(start));
        const SearchResult result = searcher.Solve(combo.For(start, kGoal));
        ASSERT_EQ(result.outcome, SearchEnd::Found);
        EXPECT_EQ(result.moves, moves);
        EXPECT_TRUE(IsMoveByMove(result.path, start, kGoal));
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, RbfsBidirShortest, ::testing::ValuesIn(ShortestCombos()),
                         NameOfCase());

class RbfsBidirBudget : public ::testing::TestWithParam<SearchCombo> {};

// On boards 4 to 14 moves from the goal: with a budget of exactly the boards it expands, the
// search is the one without a budget; with one fewer it stops there, OverBudget, no path, no
// goal taken, no counts alone.
TEST_P(RbfsBidirBudget, OfTheBoardsExpandedIsJustEnough) {
    const SearchCombo& combo = GetParam();
    const DistanceLayers layers(kGoal);
    std::mt19937_64 random(606);
    CSearcher searcher;
    for (std::int32_t moves = 4; moves <= 14; moves += 2) {
        const Board start = *layers.BoardAt(moves, random());
        SCOPED_TRACE(::testing::PrintToString(start));
        SearchRequest request = combo.For(start, kGoal);
        const SearchResult whole = searcher.Solve(request);
        ASSERT_EQ(whole.outcome, SearchEnd::Found);
        ASSERT_GT(whole.expanded, 0);
        request.budget = whole.expanded;
        EXPECT_EQ(searcher.Solve(request), whole);
        request.budget = whole.expanded - 1;
        RecordingTrace trace;
        const SearchResult stopped = searcher.Solve(request, &trace);
        EXPECT_EQ(stopped.outcome, SearchEnd::OverBudget);
        EXPECT_EQ(stopped.expanded, whole.expanded - 1);
        EXPECT_EQ(trace.steps.size(), static_cast<std::size_t>(stopped.expanded));
        EXPECT_EQ(stopped.order.size(), static_cast<std::size_t>(stopped.expanded));
        EXPECT_TRUE(stopped.path.empty());
        EXPECT_EQ(stopped.moves, 0);
        EXPECT_FALSE(trace.goal.has_value());
        EXPECT_FALSE(searcher.Count(request).has_value());
    }
}

// No budget at all: the start that is the goal is found, any other board stops at once.
TEST_P(RbfsBidirBudget, OfNoneStillFindsTheStartThatIsTheGoal) {
    const SearchCombo& combo = GetParam();
    CSearcher searcher;
    for (const std::int32_t budget : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SearchRequest request = combo.For(kGoal, kGoal);
        request.budget = budget;
        const SearchResult found = searcher.Solve(request);
        EXPECT_EQ(found.outcome, SearchEnd::Found);
        EXPECT_EQ(found.path, std::vector<Board>{kGoal});
        request.start = B("1 2 3/4 5 6/7 0 8");
        const SearchResult stopped = searcher.Solve(request);
        EXPECT_EQ(stopped.outcome, SearchEnd::OverBudget);
        EXPECT_EQ(stopped.expanded, 0);
        EXPECT_TRUE(stopped.path.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, RbfsBidirBudget,
                         ::testing::ValuesIn(RecursiveAndBothEndsCombos()), NameOfCase());

// Each search stopped part way on a farthest board, by a budget, then each search of a board
// 16 moves away: what a fresh searcher gives.
TEST(RbfsBidirSearcher, ReusedAfterSearchesThatStoppedFindsWhatAFreshOneFinds) {
    const DistanceLayers layers(kGoal);
    const Board start = *layers.BoardAt(16, 77);
    CSearcher reused;
    for (const SearchCombo& stopped : DriverCombos({SearchWeight{20}})) {
        SearchRequest request = stopped.For(kFarthest[0], kGoal);
        request.budget = 300;
        reused.Solve(request);
        for (const SearchCombo& combo : RecursiveAndBothEndsCombos()) {
            SCOPED_TRACE(stopped.name + " then " + combo.name);
            const SearchRequest request = combo.For(start, kGoal);
            ASSERT_EQ(reused.Solve(request), CSearcher().Solve(request));
        }
    }
}

}  // namespace

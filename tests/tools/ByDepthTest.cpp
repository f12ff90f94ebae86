// The searches by shortest length: the counting searches held against the engine's, the
// grouping against the shortest-length table, the sums against the engine's counts, b*
// against its equation, and the breadth-first sample against its seed.

#include "search/BoardGeometry.h"
#include "search/SearchKind.h"
#include "tools/analysis/ByDepth.h"
#include "tools/analysis/CountingSearch.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/ByDepthWriter.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// GoogleTest finds this function by argument-dependent lookup when a comparison fails, so it has
// to stay outside the anonymous namespace below.
void PrintTo(const SearchCounts& c, std::ostream* os) {
    *os << "{expanded " << c.expanded << ", generated " << c.generated << ", moves " << c.moves
        << "}";
}

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kOtherGoal{{2, 8, 3, 1, 6, 4, 7, 0, 5}};  // blank on an edge, the other parity

// Starts that can reach the goal, drawn with a fixed seed.
std::vector<Board> SolvableSample(const Board& goal, std::size_t count, std::uint64_t seed) {
    // The raw output of the generator is reduced by a remainder instead of a standard
    // distribution, whose results may differ between libraries, so a seed gives the same boards
    // everywhere. Boards may repeat in the sample. Half of all permutations cannot reach a given
    // goal, so about every second draw is dropped.
    std::mt19937_64 draws(seed);
    std::vector<Board> sample;
    while (sample.size() < count) {
        const Board start = PermutationAt(static_cast<std::int32_t>(draws() % kPermutationCount));
        if (IsSolvable(start, goal)) sample.push_back(start);
    }
    return sample;
}

struct EngineCase {
    const char* name;
    SearchKind kind;
    Heuristic heuristic;
    Board goal;
    std::size_t boards;  // breadth-first and A* with misplaced tiles are slow in the engine
};

class CountingAgreesWithEngine : public ::testing::TestWithParam<EngineCase> {};

TEST_P(CountingAgreesWithEngine, OnEveryBoardOfASample) {
    const EngineCase& c = GetParam();
    // One counting searcher and one engine serve the whole sample, so anything left over from an
    // earlier start would show as a difference in a later one.
    CountingSearcher counting(c.goal);
    CBoardSearcher engine;
    // The seed is the same for each case, so among cases with one goal the smaller sample is the
    // beginning of the larger.
    for (const Board& start : SolvableSample(c.goal, c.boards, 27)) {
        const SearchResult expected = RunSearch(engine, c.kind, start, c.goal, c.heuristic);
        const std::optional<SearchCounts> got = counting.Run(c.kind, c.heuristic, start);
        ASSERT_TRUE(got.has_value()) << ::testing::PrintToString(start.cells);
        EXPECT_EQ(*got, (SearchCounts{expected.expanded, expected.generated, expected.moves}))
            << ::testing::PrintToString(start.cells);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, CountingAgreesWithEngine,
    ::testing::ValuesIn(std::vector<EngineCase>{
        {"AStarManhattan", SearchKind::AStar, Heuristic::Manhattan, kGoal, 300},
        {"AStarMisplaced", SearchKind::AStar, Heuristic::Misplaced, kGoal, 60},
        {"GreedyManhattan", SearchKind::Greedy, Heuristic::Manhattan, kGoal, 300},
        {"GreedyMisplaced", SearchKind::Greedy, Heuristic::Misplaced, kGoal, 300},
        {"BreadthFirst", SearchKind::BreadthFirst, Heuristic::Manhattan, kGoal, 20},
        {"AStarManhattanOtherGoal", SearchKind::AStar, Heuristic::Manhattan, kOtherGoal, 300},
        {"AStarMisplacedOtherGoal", SearchKind::AStar, Heuristic::Misplaced, kOtherGoal, 60},
        {"GreedyManhattanOtherGoal", SearchKind::Greedy, Heuristic::Manhattan, kOtherGoal, 300},
        {"GreedyMisplacedOtherGoal", SearchKind::Greedy, Heuristic::Misplaced, kOtherGoal, 300},
        {"BreadthFirstOtherGoal", SearchKind::BreadthFirst, Heuristic::Manhattan, kOtherGoal,
         20},
    }),
    NameOfCase());

TEST(CountingSearch, TheStartThatIsTheGoalIsFoundWithoutAnExpansion) {
    CountingSearcher counting(kGoal);
    // The start itself counts as generated, which gives 1 with no expansion and no move.
    EXPECT_EQ(counting.Run(SearchKind::AStar, Heuristic::Manhattan, kGoal),
              (SearchCounts{0, 1, 0}));
}

TEST(CountingSearch, AStartThatCannotReachTheGoalFindsNothing) {
    CountingSearcher counting(kGoal);
    // Swapping two tiles with the blank in place changes the parity of the board, and no series of
    // moves can undo that.
    const Board swapped{{2, 1, 3, 4, 5, 6, 7, 8, 0}};
    EXPECT_FALSE(counting.Run(SearchKind::Greedy, Heuristic::Manhattan, swapped).has_value());
    // The searcher is whole again for the next start.
    const Board oneMove{{1, 2, 3, 4, 5, 6, 7, 0, 8}};
    // The blank in the middle of the bottom row has three neighbours, so one expansion adds three
    // boards to the start: 4 generated, the goal among them.
    EXPECT_EQ(counting.Run(SearchKind::AStar, Heuristic::Manhattan, oneMove),
              (SearchCounts{1, 4, 1}));
}

// Each class of 9!/2 boards fills the places 0 to 9!/2 - 1 once each.
TEST(ReachableIndex, NumbersEachClassWithoutAGapOrATwin) {
    // The two goals have opposite parity, so the two rounds together visit all 9! boards, each in
    // its own class.
    for (const Board& goal : {kGoal, kOtherGoal}) {
        std::vector<bool> taken(kReachableCount);
        for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
            const Board board = PermutationAt(rank);
            if (!IsSolvable(board, goal)) continue;
            const std::int32_t index = ReachableIndex(PackBoard(board));
            ASSERT_GE(index, 0);
            ASSERT_LT(index, kReachableCount);
            // A missing place needs no check of its own: 9!/2 boards in as many places without a
            // repeat must fill them all.
            ASSERT_FALSE(taken[index]) << ::testing::PrintToString(board.cells);
            taken[index] = true;
        }
    }
}

// The number of boards at each distance from 1 2 3/4 5 6/7 8 0, as every breadth-first
// search of the puzzle finds them.
const std::vector<std::size_t> kBoardsAtDepth{
    1,     2,     4,     8,     16,    20,    39,    62,    116,  152,  286,
    396,   748,   1024,  1893,  2512,  4485,  5638,  9529,  10878, 16993, 17110,
    23952, 20224, 24047, 15578, 14560, 6274,  3910,  760,   221,  2};

// The sizes are compared as a whole list, so the number of lengths is checked too: 32 entries, for
// lengths 0 to 31.
TEST(GroupStartsByDepth, EveryReachableStartOnceAtItsShortestLength) {
    const StartsByDepth starts = GroupStartsByDepth(kGoal);
    const DistanceTable table(kGoal);
    std::vector<std::size_t> sizes;
    std::set<std::int32_t> all;
    for (std::size_t d = 0; d < starts.size(); ++d) {
        sizes.push_back(starts[d].size());
        for (std::int32_t rank : starts[d]) {
            // The position of a group is its length, checked here against a table built separately
            // from the grouping.
            ASSERT_EQ(table.Distance(PermutationAt(rank)), static_cast<std::int32_t>(d));
            all.insert(rank);
        }
    }
    EXPECT_EQ(sizes, kBoardsAtDepth);
    // The group sizes above add up to 9!/2, so a start listed twice would leave this set smaller.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kReachableCount));
}

// A few starts of each of the first lengths, so that the engine can count them too.
StartsByDepth FewStarts(const StartsByDepth& all, std::size_t depths, std::size_t each) {
    StartsByDepth few;
    for (std::size_t d = 0; d < depths; ++d) {
        // Takes the front of each group. The minimum matters at the shortest lengths, where length
        // 0 has one start and length 1 has two. The number of depths must not exceed the groups in
        // the full list.
        few.emplace_back(all[d].begin(), all[d].begin() + std::min(each, all[d].size()));
    }
    return few;
}

// The reference for the table: plain totals from the engine on one thread, always towards kGoal.
CountSums EngineSums(const std::vector<std::int32_t>& ranks, SearchKind kind,
                     Heuristic heuristic) {
    CBoardSearcher engine;
    CountSums sums;
    for (std::int32_t rank : ranks) {
        const SearchResult r = RunSearch(engine, kind, PermutationAt(rank), kGoal, heuristic);
        // The values follow the field order of CountSums: starts, expanded, generated, moves.
        sums = {sums.starts + 1, sums.expanded + r.expanded, sums.generated + r.generated,
                sums.moves + r.moves};
    }
    return sums;
}

struct JobsCase {
    const char* name;
    unsigned jobs;
};

class TabulateByDepthJobs : public ::testing::TestWithParam<JobsCase> {};

TEST_P(TabulateByDepthJobs, SumsTheEnginesCountsAtEachLength) {
    // Lengths 0 to 13 with at most five starts each, 62 in all. The sample takes the first two of
    // each of these groups, so the engine has few breadth-first searches to run.
    const StartsByDepth few = FewStarts(GroupStartsByDepth(kGoal), 14, 5);
    const StartsByDepth sample = FewStarts(few, 14, 2);
    const std::optional<DepthTable> table = TabulateByDepth(kGoal, few, sample, GetParam().jobs);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), few.size());
    for (std::size_t d = 0; d < few.size(); ++d) {
        for (std::size_t i = 0; i < kExactSearches.size(); ++i) {
            EXPECT_EQ((*table)[d].exact[i],
                      EngineSums(few[d], kExactSearches[i].kind, kExactSearches[i].heuristic))
                << "length " << d << ", search " << i;
        }
        // Breadth-first totals cover the sample alone, so they are held against sample[d] and not
        // few[d].
        EXPECT_EQ((*table)[d].breadthFirst,
                  EngineSums(sample[d], SearchKind::BreadthFirst, Heuristic::Manhattan))
            << "length " << d;
    }
}

// The expected sums do not depend on the number of threads, so a lost or doubled start would show.
// The 64 threads of the last case outnumber the 62 starts.
INSTANTIATE_TEST_SUITE_P(Threads, TabulateByDepthJobs,
                         ::testing::ValuesIn(std::vector<JobsCase>{
                             {"OneThread", 1}, {"ThreeThreads", 3}, {"MoreThreadsThanWork", 64}}),
                         NameOfCase());

TEST(TabulateByDepth, AStartThatCannotReachTheGoalGivesNoTable) {
    const Board swapped{{2, 1, 3, 4, 5, 6, 7, 8, 0}};
    // The goal at length 0 could be counted, yet the one unreachable start at length 1 leaves the
    // whole result empty.
    const StartsByDepth starts{{PermutationRank(kGoal)}, {PermutationRank(swapped)}};
    EXPECT_FALSE(TabulateByDepth(kGoal, starts, {}, 2).has_value());
}

TEST(RunByDepth, AGoalThatIsNoPermutationIsRefusedAtOnce) {
    // The goal holds 0 twice and lacks 8.
    EXPECT_FALSE(RunByDepth(Board{{1, 2, 3, 4, 5, 6, 7, 0, 0}}, 2).has_value());
}

struct BranchingCase {
    const char* name;
    double generated;
    std::int32_t depth;
    double expected;  // to within `within`
    double within;
};

class EffectiveBranchingSolves : public ::testing::TestWithParam<BranchingCase> {};

// Checks the root twice: against a known value, and by putting it back into b + b^2 + ... +
// b^depth = generated.
TEST_P(EffectiveBranchingSolves, ItsEquation) {
    const BranchingCase& c = GetParam();
    const std::optional<double> b = EffectiveBranching(c.generated, c.depth);
    ASSERT_TRUE(b.has_value());
    EXPECT_NEAR(*b, c.expected, c.within);
    // The sum starts at 1 for the start board, hence the 1 added to generated on the other side.
    // The tolerance grows with the count: for 146154 it is about 0.00015.
    double sum = 1.0;
    for (std::int32_t i = 1; i <= c.depth; ++i) sum += std::pow(*b, i);
    EXPECT_NEAR(sum, c.generated + 1.0, 1e-9 * (c.generated + 1.0));
}

// When the count equals the depth, each power is 1 and so is b. With 2 boards over 4 levels the
// powers must average one half, which takes a b below 1.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectiveBranchingSolves,
    ::testing::ValuesIn(std::vector<BranchingCase>{
        {"OneMoveIsTheCountItself", 5.0, 1, 5.0, 1e-9},
        {"TwoMovesSquare", 6.0, 2, 2.0, 1e-9},          // 2 + 4
        {"ThreeMovesCube", 14.0, 3, 2.0, 1e-9},         // 2 + 4 + 8
        {"AChainIsOne", 20.0, 20, 1.0, 1e-9},            // one board a level
        {"FewerThanAChainIsBelowOne", 2.0, 4, 0.741271, 1e-6},
        {"FractionalMean", 44.38, 12, 1.190431, 1e-6},
        {"DeepAndLarge", 146154.0, 31, 1.410295, 1e-6},
    }),
    NameOfCase());

TEST(EffectiveBranching, NoneAtLengthZeroOrForNothingGenerated) {
    // At length 0 the equation has no power of b left to solve for, even with the start counted as
    // generated.
    EXPECT_FALSE(EffectiveBranching(1.0, 0).has_value());
    EXPECT_FALSE(EffectiveBranching(0.0, 0).has_value());
    EXPECT_FALSE(EffectiveBranching(0.0, 3).has_value());
}

TEST(SampleByDepth, TheSameSeedDrawsTheSameStarts) {
    const StartsByDepth starts = GroupStartsByDepth(kGoal);
    const StartsByDepth first = SampleByDepth(starts, kBreadthFirstSeed);
    EXPECT_EQ(SampleByDepth(starts, kBreadthFirstSeed), first);
    EXPECT_NE(SampleByDepth(starts, kBreadthFirstSeed + 1), first);
    ASSERT_EQ(first.size(), starts.size());
    for (std::size_t d = 0; d < starts.size(); ++d) {
        // A group smaller than the sample size is taken whole, such as the two starts at length
        // 31.
        EXPECT_EQ(first[d].size(), std::min(kBreadthFirstSample, starts[d].size()));
        // A set drops repeats, so equal sizes mean that no start was drawn twice.
        const std::set<std::int32_t> distinct(first[d].begin(), first[d].end());
        EXPECT_EQ(distinct.size(), first[d].size()) << "length " << d;
        for (std::int32_t rank : first[d]) {
            // binary_search needs ascending ranks, so this check also relies on the order in which
            // GroupStartsByDepth lists each group.
            EXPECT_TRUE(std::binary_search(starts[d].begin(), starts[d].end(), rank));
        }
    }
}

// The draws are the generator's, fully specified by the standard, and the shuffle is ours, so
// the documented seed picks these starts everywhere.
TEST(SampleByDepth, TheDocumentedSeedPicksTheseStarts) {
    // Length 20 has 16993 starts, so the sample there is a real choice. The first three are
    // compared in order, which means a change to the shuffle or to the order inside the groups can
    // break this test even if the samples stay valid.
    const StartsByDepth sample = SampleByDepth(GroupStartsByDepth(kGoal), kBreadthFirstSeed);
    EXPECT_EQ(std::vector<std::int32_t>(sample[20].begin(), sample[20].begin() + 3),
              (std::vector<std::int32_t>{76962, 191911, 157822}));
}

TEST(SampleStarts, TakesAllWhenThereAreNoMore) {
    std::mt19937_64 draws(1);
    const std::vector<std::int32_t> few{4, 8, 15};
    // The comparison includes the order, so a list shorter than the requested 100 must come back
    // unshuffled.
    EXPECT_EQ(SampleStarts(few, 100, draws), few);
}

TEST(ByDepthWriter, JsonGivesEachLengthItsMeansAndNoBranchingAtZero) {
    // The table is filled by hand, so no search runs. At length 1 the sums 2, 8 and 2 over two
    // starts give means of 1 expanded, 4 generated and 1 move, and with a single level b* equals
    // the 4 generated. The breadth-first sums 3 and 10 give 1.5 and 5.
    DepthTable table(2);
    for (CountSums& sums : table[0].exact) sums = {1, 0, 1, 0};
    table[0].breadthFirst = {1, 0, 1, 0};
    for (CountSums& sums : table[1].exact) sums = {2, 2, 8, 2};
    table[1].breadthFirst = {2, 3, 10, 2};
    std::ostringstream out;
    WriteByDepthJson(out, kGoal, table);
    const std::string json = out.str();
    // Each piece is looked up on its own, so their order and the text between them are not
    // checked. The last piece includes the closing brackets and the final newline.
    for (const char* piece :
         {"{\"goal\":\"1 2 3/4 5 6/7 8 0\",\"breadth_first_sample\":100,",
          "\"depths\":[{\"depth\":0,\"starts\":1,\"astar_manhattan\":{\"starts\":1,"
          "\"expanded\":0,\"generated\":1,\"b_star\":null}",
          "{\"depth\":1,\"starts\":2,\"astar_manhattan\":{\"starts\":2,\"expanded\":1,"
          "\"generated\":4,\"b_star\":4}",
          "\"greedy_misplaced\":{\"starts\":2,\"expanded\":1,\"generated\":4,\"moves\":1}",
          "\"breadth_first_sampled\":{\"starts\":2,\"expanded\":1.5,\"generated\":5}}]}\n"}) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\nin " << json;
    }
}

TEST(ByDepthWriter, TextMarksTheMissingBranchingAndTheSample) {
    DepthTable table(2);
    for (CountSums& sums : table[0].exact) sums = {1, 0, 1, 0};
    for (CountSums& sums : table[1].exact) sums = {2, 2, 8, 2};
    std::ostringstream out;
    WriteByDepthText(out, kGoal, table);
    const std::string text = out.str();
    EXPECT_NE(text.find("breadth-first, sampled"), std::string::npos) << text;
    EXPECT_NE(text.find("seed " + std::to_string(kBreadthFirstSeed)), std::string::npos);
    // The blanks are part of the check: two columns of width 10 and one of width 8, with the dash
    // right-aligned where b* is missing.
    EXPECT_NE(text.find("      1.00      4.00  4.0000"), std::string::npos) << text;
    EXPECT_NE(text.find("      0.00      1.00       -"), std::string::npos) << text;
}

}  // namespace

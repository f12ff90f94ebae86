// The searches by shortest length: the core's counting form of every column held against its
// solving form, the columns against the tables of searches and estimates, the grouping against
// the shortest-length table, the sums against the solved counts, b* against its equation, and
// the breadth-first sample against its seed.

#include "search/board/BoardGeometry.h"
#include "search/board/BoardIndex.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ByDepth.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/ByDepthWriter.h"
#include "tests/support/CaseName.h"
#include "tests/tools/SearchRequestOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
static_assert(!IsSolvable(kGoal, kOtherGoal));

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

SearchRequest ColumnRequest(const DepthColumn& column, const Board& start, const Board& goal) {
    return {column.search, column.estimate, SearchWeight{}, start, goal};
}

// "astar_manhattan", "bfs": a column in words, for a case's name.
std::string ColumnWords(const DepthColumn& column) {
    std::string words(column.search->word);
    if (column.estimate) words += "_" + std::string(column.estimate->info.word);
    return words;
}

struct CountCase {
    std::string name;
    DepthColumn column;
    Board goal;
    std::size_t boards;
};

// Every column of the table, exact, budgeted and sampled, for both goals; a costly column runs
// on fewer boards.
std::vector<CountCase> CountCases() {
    std::vector<CountCase> cases;
    for (const auto& [goalName, goal] :
         {std::pair{"Goal", kGoal}, std::pair{"OtherGoal", kOtherGoal}}) {
        for (const DepthColumn& column : ExactColumns()) {
            cases.push_back({ColumnWords(column) + "_" + goalName, column, goal, 300});
        }
        // Iterative deepening alone takes about a second from ten random starts.
        for (const DepthColumn& column : BudgetedColumns()) {
            cases.push_back({ColumnWords(column) + "_" + goalName, column, goal, 10});
        }
        for (const DepthColumn& column : SampledColumns()) {
            cases.push_back({ColumnWords(column) + "_" + goalName, column, goal, 20});
        }
    }
    return cases;
}

// Told of each expansion, which keeps the search from the narrow slots that a search without a
// trace may take: the counts are held against a search that keeps its tables otherwise.
class ExpansionCount final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep&) override { ++expansions; }

    std::int32_t expansions = 0;
};

class CountAgreesWithSolve : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountAgreesWithSolve, OnEveryBoardOfASample) {
    const CountCase& c = GetParam();
    CSearcher counting;
    CSearcher solving;
    for (const Board& start : SolvableSample(c.goal, c.boards, 27)) {
        const std::string cells = ::testing::PrintToString(start.cells);
        const SearchRequest request = ColumnRequest(c.column, start, c.goal);
        ExpansionCount trace;
        const SearchResult traced = solving.Solve(request, &trace);
        ASSERT_EQ(traced.outcome, SearchEnd::Found) << cells;
        EXPECT_EQ(trace.expansions, traced.expanded) << cells;
        EXPECT_EQ(CountsOf(solving.Solve(request)), CountsOf(traced)) << cells;
        const std::optional<SearchCounts> got = counting.Count(request);
        ASSERT_TRUE(got.has_value()) << cells;
        EXPECT_EQ(*got, CountsOf(traced)) << cells;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, CountAgreesWithSolve, ::testing::ValuesIn(CountCases()),
                         NameOfCase());

TEST(CountingSearch, TheStartThatIsTheGoalIsFoundWithoutAnExpansion) {
    CSearcher counting;
    EXPECT_EQ(counting.Count(RequestOf("astar", "manhattan", kGoal, kGoal)),
              (SearchCounts{0, 1, 0, 0}));
}

TEST(CountingSearch, AStartThatCannotReachTheGoalFindsNothing) {
    CSearcher counting;
    const Board swapped{{2, 1, 3, 4, 5, 6, 7, 8, 0}};
    EXPECT_FALSE(counting.Count(RequestOf("greedy", "manhattan", swapped, kGoal)).has_value());
    // The searcher is whole again for the next start.
    const Board oneMove{{1, 2, 3, 4, 5, 6, 7, 0, 8}};
    EXPECT_EQ(counting.Count(RequestOf("astar", "manhattan", oneMove, kGoal)),
              (SearchCounts{1, 4, 1, 3}));
}

// A searcher keeps its tables from one search to the next: a search after another, of any
// column and towards another goal, counts as one on a searcher of its own.
TEST(CountingSearch, CountsTheSameAfterAnyOtherSearch) {
    const std::vector<Board> starts = SolvableSample(kOtherGoal, 4, 5);
    CSearcher shared;
    for (const DepthColumn& column : ExactColumns()) {
        for (const Board& start : SolvableSample(kGoal, 2, 3)) {
            ASSERT_TRUE(shared.Count(ColumnRequest(column, start, kGoal)).has_value());
        }
        for (const Board& start : starts) {
            const SearchRequest request = ColumnRequest(column, start, kOtherGoal);
            CSearcher fresh;
            EXPECT_EQ(shared.Count(request), fresh.Count(request)) << ColumnWords(column);
        }
    }
}

// Each class of 9!/2 boards fills the places 0 to 9!/2 - 1 once each.
TEST(BoardIndex, NumbersEachClassWithoutAGapOrATwin) {
    for (const Board& goal : {kGoal, kOtherGoal}) {
        std::vector<bool> taken(kClassSize);
        for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
            const Board board = PermutationAt(rank);
            if (!IsSolvable(board, goal)) continue;
            const std::int32_t index = BoardIndex(PackBoard(board));
            ASSERT_GE(index, 0);
            ASSERT_LT(index, kClassSize);
            ASSERT_FALSE(taken[index]) << ::testing::PrintToString(board.cells);
            taken[index] = true;
        }
    }
}

// The exact columns are every search that takes an estimate with every estimate, in the
// tables' order; the sampled ones every other search but the program's own. The searches the
// table runs nowhere (one that needs a depth limit) or not yet (one to run within a budget:
// the depth-first searches that run in iterations) have no column.
TEST(DepthColumns, AreEverySearchOfTheTableWithEveryEstimate) {
    // Each run of the table by its rows: a search with each estimate it takes, or alone.
    std::map<DepthRun, std::vector<std::string>> wanted;
    for (const SearchRow& search : Searches()) {
        if (!search.takesEstimate) {
            wanted[search.byDepth].push_back(std::string(search.word));
            continue;
        }
        for (const EstimateRow& estimate : kEstimates) {
            wanted[search.byDepth].push_back(std::string(search.word) + "_" +
                                             std::string(estimate.info.word));
        }
    }
    const auto words = [](std::span<const DepthColumn> columns) {
        std::vector<std::string> got;
        for (const DepthColumn& column : columns) got.push_back(ColumnWords(column));
        return got;
    };
    EXPECT_EQ(words(ExactColumns()), wanted[DepthRun::EveryStart]);
    EXPECT_EQ(words(BudgetedColumns()), wanted[DepthRun::WithinBudget]);
    EXPECT_EQ(words(SampledColumns()), wanted[DepthRun::Sample]);
    // The searches named in the tables today, so that a table that lost a row is seen too.
    const std::vector<std::string> budgeted = words(BudgetedColumns());
    for (const char* word : {"astar_misplaced", "astar_linear", "wastar_manhattan", "ids",
                             "idastar_pdb", "rbfs_gaschnig", "bidir"}) {
        EXPECT_NE(std::find(budgeted.begin(), budgeted.end(), word), budgeted.end()) << word;
    }
    EXPECT_EQ(words(ExactColumns()).front(), "greedy_manhattan");
    EXPECT_EQ(words(SampledColumns()), std::vector<std::string>{"bfs"});
}

// The number of boards at each distance from 1 2 3/4 5 6/7 8 0, as every breadth-first
// search of the puzzle finds them.
const std::vector<std::size_t> kBoardsAtDepth{
    1,     2,     4,     8,     16,    20,    39,    62,    116,  152,  286,
    396,   748,   1024,  1893,  2512,  4485,  5638,  9529,  10878, 16993, 17110,
    23952, 20224, 24047, 15578, 14560, 6274,  3910,  760,   221,  2};

TEST(GroupStartsByDepth, EveryReachableStartOnceAtItsShortestLength) {
    const StartsByDepth starts = GroupStartsByDepth(kGoal);
    const DistanceTable table(kGoal);
    std::vector<std::size_t> sizes;
    std::set<std::int32_t> all;
    for (std::size_t d = 0; d < starts.size(); ++d) {
        sizes.push_back(starts[d].size());
        for (std::int32_t rank : starts[d]) {
            ASSERT_EQ(table.Distance(PermutationAt(rank)), static_cast<std::int32_t>(d));
            all.insert(rank);
        }
    }
    EXPECT_EQ(sizes, kBoardsAtDepth);
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kClassSize));
}

// A few starts of each of the first lengths, so that the solving searches can count them too.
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

// The sums of the column's counts over the starts, from the solving form of its search.
CountSums SolvedSums(const std::vector<std::int32_t>& ranks, const DepthColumn& column) {
    CSearcher searcher;
    CountSums sums;
    for (std::int32_t rank : ranks) {
        const SearchResult r = searcher.Solve(ColumnRequest(column, PermutationAt(rank), kGoal));
        sums = {sums.starts + 1, sums.expanded + r.expanded, sums.generated + r.generated,
                sums.moves + r.moves, sums.childrenMade + r.childrenMade};
    }
    return sums;
}

struct JobsCase {
    const char* name;
    unsigned jobs;
};

class TabulateByDepthJobs : public ::testing::TestWithParam<JobsCase> {};

TEST_P(TabulateByDepthJobs, SumsTheSolvedCountsAtEachLength) {
    const StartsByDepth few = FewStarts(GroupStartsByDepth(kGoal), 14, 5);
    const StartsByDepth sample = FewStarts(few, 14, 2);
    const std::optional<DepthTable> table = TabulateByDepth(kGoal, few, sample, GetParam().jobs);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), few.size());
    for (std::size_t d = 0; d < few.size(); ++d) {
        ASSERT_EQ((*table)[d].exact.size(), ExactColumns().size());
        for (std::size_t i = 0; i < ExactColumns().size(); ++i) {
            EXPECT_EQ((*table)[d].exact[i], SolvedSums(few[d], ExactColumns()[i]))
                << "length " << d << ", " << ColumnWords(ExactColumns()[i]);
        }
        ASSERT_EQ((*table)[d].sampled.size(), SampledColumns().size());
        for (std::size_t i = 0; i < SampledColumns().size(); ++i) {
            EXPECT_EQ((*table)[d].sampled[i], SolvedSums(sample[d], SampledColumns()[i]))
                << "length " << d << ", " << ColumnWords(SampledColumns()[i]);
        }
        // Five starts a length fit every budget: each budgeted search ran from all of them.
        ASSERT_EQ((*table)[d].budgeted.size(), BudgetedColumns().size());
        for (std::size_t i = 0; i < BudgetedColumns().size(); ++i) {
            const BudgetedCell& cell = (*table)[d].budgeted[i];
            EXPECT_EQ(cell.run, CellRun::EveryStart) << d << ", " << ColumnWords(BudgetedColumns()[i]);
            EXPECT_EQ(cell.sums, SolvedSums(few[d], BudgetedColumns()[i]))
                << "length " << d << ", " << ColumnWords(BudgetedColumns()[i]);
        }
    }
}

// Each length of a budgeted column runs from every start, from the sample, or not at all, by
// the expansions it counts: the sample's sum against one budget, its mean times the starts
// against the other. Length 0 expands nothing and fits any budget; length 1 has two starts,
// both in the sample of two.
struct BudgetCase {
    const char* name;
    DepthBudgets budgets;
    CellRun deeper;  // how every length from 2 runs
};

class BudgetedLengths : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(BudgetedLengths, RunAsTheirCountsAllow) {
    const StartsByDepth few = FewStarts(GroupStartsByDepth(kGoal), 6, 5);
    const StartsByDepth sample = FewStarts(few, 6, 2);
    const std::optional<DepthTable> table =
        TabulateByDepth(kGoal, few, sample, 2, {}, GetParam().budgets);
    ASSERT_TRUE(table.has_value());
    for (std::size_t i = 0; i < BudgetedColumns().size(); ++i) {
        const std::string column = ColumnWords(BudgetedColumns()[i]);
        EXPECT_EQ((*table)[0].budgeted[i].run, CellRun::EveryStart) << column;
        for (std::size_t d = 2; d < few.size(); ++d) {
            const BudgetedCell& cell = (*table)[d].budgeted[i];
            EXPECT_EQ(cell.run, GetParam().deeper) << d << ", " << column;
            if (cell.run == CellRun::Sample) {
                EXPECT_EQ(cell.sums, SolvedSums(sample[d], BudgetedColumns()[i])) << d << ", " << column;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, BudgetedLengths,
    ::testing::ValuesIn(std::vector<BudgetCase>{
        {"NoExpansionForTheSample", {0, kEveryStartBudget}, CellRun::None},
        {"NoneForEveryStart", {kSampleBudget, 0}, CellRun::Sample},
        {"EnoughForBoth", {kSampleBudget, kEveryStartBudget}, CellRun::EveryStart},
    }),
    NameOfCase());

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

// Two rows of made-up sums: every exact column of length 1 expanded 1, generated 4 and made 3
// children on the mean, so an A* column's b* is 4 and its b* of the children 3, and a greedy
// one's moves 1.
DepthTable TwoRows() {
    DepthTable table(2);
    for (CountSums& sums : table[0].exact) sums = {1, 0, 1, 0, 0};
    for (CountSums& sums : table[0].sampled) sums = {1, 0, 1, 0, 0};
    for (CountSums& sums : table[1].exact) sums = {2, 2, 8, 2, 6};
    for (CountSums& sums : table[1].sampled) sums = {2, 3, 10, 2, 8};
    for (std::size_t d = 0; d < table.size(); ++d) {
        for (BudgetedCell& cell : table[d].budgeted) cell = {CellRun::EveryStart, table[d].exact[0]};
    }
    return table;
}

TEST(ByDepthWriter, JsonGivesEachLengthItsMeansAndNoBranchingAtZero) {
    std::ostringstream out;
    WriteByDepthJson(out, kGoal, TwoRows());
    const std::string json = out.str();
    for (const char* piece :
         {"{\"goal\":\"1 2 3/4 5 6/7 8 0\",\"breadth_first_sample\":100,",
          "\"depths\":[{\"depth\":0,\"starts\":1,\"greedy_manhattan\":{\"starts\":1,"
          "\"expanded\":0,\"generated\":1,\"children_made\":0,\"moves\":0}",
          "\"astar_manhattan\":{\"run\":\"every_start\",\"starts\":1,\"expanded\":0,\"generated\":1,\"children_made\":0,"
          "\"b_star\":null,\"b_star_children\":null}",
          "{\"depth\":1,\"starts\":2,\"greedy_manhattan\":{\"starts\":2,\"expanded\":1,"
          "\"generated\":4,\"children_made\":3,\"moves\":1}",
          "\"astar_linear\":{\"run\":\"every_start\",\"starts\":2,\"expanded\":1,\"generated\":4,\"children_made\":3,"
          "\"b_star\":4,\"b_star_children\":3}",
          "\"greedy_misplaced\":{\"starts\":2,\"expanded\":1,\"generated\":4,\"children_made\":3,"
          "\"moves\":1}",
          "\"wastar_manhattan\":{\"run\":\"every_start\",\"starts\":2,\"expanded\":1,\"generated\":4,\"children_made\":3,"
          "\"moves\":1}",
          "\"breadth_first_sampled\":{\"starts\":2,\"expanded\":1.5,\"generated\":5,"
          "\"children_made\":4}}]}\n"}) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\nin " << json;
    }
}

// Each exact column once in each row, named by its search's and its estimate's words, with b*
// where its search's path is a shortest one and the mean moves otherwise.
TEST(ByDepthWriter, JsonNamesEveryColumnOfTheTables) {
    std::ostringstream out;
    WriteByDepthJson(out, kGoal, TwoRows());
    const std::string json = out.str();
    const std::string lastRow = json.substr(json.find("{\"depth\":1,"));
    for (const DepthColumn& column : ExactColumns()) {
        const std::string name = "\"" + std::string(column.search->word) + "_" +
                                 std::string(column.estimate->info.word) + "\":{";
        const std::size_t at = lastRow.find(name);
        ASSERT_NE(at, std::string::npos) << name << " in " << lastRow;
        EXPECT_EQ(lastRow.find(name, at + 1), std::string::npos) << name;
        const std::string object = lastRow.substr(at, lastRow.find('}', at) - at);
        EXPECT_EQ(object.find(column.search->shortest ? "\"b_star\":4" : "\"moves\":1") !=
                      std::string::npos,
                  true)
            << object;
    }
}

TEST(ByDepthWriter, TextMarksTheMissingBranchingAndTheSample) {
    std::ostringstream out;
    WriteByDepthText(out, kGoal, TwoRows());
    const std::string text = out.str();
    EXPECT_NE(text.find("breadth-first, sampled"), std::string::npos) << text;
    EXPECT_NE(text.find("seed " + std::to_string(kBreadthFirstSeed)), std::string::npos);
    EXPECT_NE(text.find("       1.00       4.00       3.00  4.0000  3.0000"), std::string::npos)
        << text;
    EXPECT_NE(text.find("       0.00       1.00       0.00       -       -"), std::string::npos)
        << text;
}

// The header names each exact column by its search's name in the table and its estimate's
// word, in the order of the columns.
TEST(ByDepthWriter, TextHeadsEveryColumnInTheirOrder) {
    std::ostringstream out;
    WriteByDepthText(out, kGoal, TwoRows());
    const std::string text = out.str();
    std::size_t after = 0;
    for (const DepthColumn& column : ExactColumns()) {
        const std::string name = "  " + std::string(column.search->display) + " " +
                                 std::string(column.estimate->info.word) + " ";
        const std::size_t at = text.find(name, after);
        ASSERT_NE(at, std::string::npos) << name << " after " << after << " in\n" << text;
        after = at + name.size();
    }
}

}  // namespace

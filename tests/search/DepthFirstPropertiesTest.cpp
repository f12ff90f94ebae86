// The depth-first searches, every row with every estimate it takes under every check of
// repeated boards, on boards drawn with fixed seeds: the searcher agrees with the plain model
// of the rule (DepthFirstModel.h) in its counts, passes, order, path and every step, with or
// without a trace, and its counts alone with its whole result; iterative deepening and IDA*
// find a shortest path, measured against the layers of boards by distance; every step's
// branch is a path of single moves down to the board it expands; a trace that wants one step
// or a few boards still to visit gets that part of the whole record; and a searcher that
// stopped a search at its budget leaves nothing behind for the next.

#include "search/board/DistanceLayers.h"
#include "search/estimates/Estimates.h"
#include "search/searches/DepthFirstDriver.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include "tests/search/DepthFirstModel.h"
#include "tests/search/SearchTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
const Board kOddGoal = B("2 1 3/4 5 6/7 8 0");

// One depth-first row with one estimate it takes (or none) under one check.
struct DepthFirstCombo {
    std::string name;  // "ids_graph", "idastar_linear_parent"
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;
    RepeatCheck repeats = RepeatCheck::Graph;
    ModelPasses passes = ModelPasses::One;

    SearchRequest For(const Board& start, const Board& goal, std::int32_t limit = 0) const {
        SearchRequest request{search, estimate, {}, start, goal};
        request.limit = limit;
        request.repeats = repeats;
        return request;
    }
};

void PrintTo(const DepthFirstCombo& combo, std::ostream* os) {
    *os << combo.name;
}

std::optional<ModelPasses> PassesOf(const SearchRow& row) {
    if (row.driver == &kDepthLimitedDriver) return ModelPasses::One;
    if (row.driver == &kIterativeDeepeningDriver) return ModelPasses::Deepening;
    if (row.driver == &kIdaStarDriver) return ModelPasses::Thresholds;
    return std::nullopt;
}

struct CheckWord {
    RepeatCheck repeats;
    const char* word;
};
constexpr CheckWord kChecks[] = {{RepeatCheck::Graph, "graph"},
                                 {RepeatCheck::Parent, "parent"},
                                 {RepeatCheck::None, "tree"}};

// Every depth-first row of Searches(), with each estimate where it takes one, under each check.
std::vector<DepthFirstCombo> DepthFirstCombos() {
    std::vector<DepthFirstCombo> combos;
    for (const SearchRow& row : Searches()) {
        const std::optional<ModelPasses> passes = PassesOf(row);
        if (!passes) continue;
        std::vector<const EstimateRow*> estimates{nullptr};
        if (row.takesEstimate) {
            estimates.clear();
            for (const EstimateRow& estimate : kEstimates) estimates.push_back(&estimate);
        }
        for (const EstimateRow* estimate : estimates) {
            for (const CheckWord& check : kChecks) {
                std::string name(row.word);
                if (estimate != nullptr) name += "_" + std::string(estimate->info.word);
                name += "_" + std::string(check.word);
                combos.push_back({name, &row, estimate, check.repeats, *passes});
            }
        }
    }
    return combos;
}

// A trace that keeps every expansion with its branch.
class BranchTrace : public RecordingTrace {
public:
    bool WantsBranch() const override { return true; }
};

// Without a check the tree grows threefold a move: shallower boards keep the model quick.
int DeepestWalk(const DepthFirstCombo& combo) {
    return combo.repeats == RepeatCheck::None ? 8 : 12;
}

class DepthFirstAgreesWithTheModel : public ::testing::TestWithParam<DepthFirstCombo> {};

void ExpectSameRun(CSearcher& searcher, const DepthFirstCombo& combo,
                   const SearchRequest& request) {
    SCOPED_TRACE(::testing::PrintToString(request.start) + " to " +
                 ::testing::PrintToString(request.goal) + ", limit " +
                 std::to_string(request.limit));
    const DepthFirstModelRun model = ModelDepthFirst(request, combo.passes);
    BranchTrace trace;
    const SearchResult traced = searcher.Solve(request, &trace);
    EXPECT_EQ(traced, model.result);
    EXPECT_EQ(trace.goal, model.goal);
    ASSERT_EQ(trace.steps.size(), model.steps.size());
    for (std::size_t i = 0; i < model.steps.size(); ++i) {
        ASSERT_EQ(trace.steps[i], model.steps[i]) << "expansion " << i + 1;
    }
    EXPECT_EQ(searcher.Solve(request), traced);
    const std::optional<SearchCounts> counts = searcher.Count(request);
    if (traced.outcome == SearchEnd::Found) {
        EXPECT_EQ(counts, CountsOf(traced));
    } else {
        EXPECT_FALSE(counts.has_value());
    }
}

// Boards up to 12 random moves (8 without a check) from random goals of both parities, with
// one searcher for them all; a depth-limited search under a limit below, at and above the
// walk's length.
TEST_P(DepthFirstAgreesWithTheModel, InCountsPassesOrderPathAndSteps) {
    const DepthFirstCombo& combo = GetParam();
    std::mt19937 random(91);
    CSearcher searcher;
    for (int i = 0; i < 26; ++i) {
        const Board goal = SolvableBoard(random, i % 2 == 0 ? kGoal : kOddGoal);
        const int walk = i % (DeepestWalk(combo) + 1);
        const Board start = Walk(random, goal, walk);
        if (combo.passes != ModelPasses::One) {
            ExpectSameRun(searcher, combo, combo.For(start, goal));
            continue;
        }
        for (int limit : {walk - 1, walk, walk + 2}) {
            ExpectSameRun(searcher, combo, combo.For(start, goal, std::max(limit, 0)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, DepthFirstAgreesWithTheModel,
                         ::testing::ValuesIn(DepthFirstCombos()), NameOfCase());

// The rows that promise a shortest path, with each estimate that never overstates.
std::vector<DepthFirstCombo> ShortestCombos() {
    std::vector<DepthFirstCombo> combos;
    for (const DepthFirstCombo& combo : DepthFirstCombos()) {
        if (!combo.search->shortest) continue;
        if (combo.estimate != nullptr && !combo.estimate->info.admissible) continue;
        combos.push_back(combo);
    }
    return combos;
}

class ShortestPaths : public ::testing::TestWithParam<DepthFirstCombo> {};

// 40 boards drawn from the layers at 0 to 20 moves (12 for iterative deepening without a
// check, whose tree grows threefold a move), against both goals.
TEST_P(ShortestPaths, AreFoundUnderEveryCheck) {
    const DepthFirstCombo& combo = GetParam();
    EXPECT_TRUE(combo.search->iterates);
    const bool narrow = combo.repeats == RepeatCheck::None && combo.estimate == nullptr;
    const int farthest = narrow ? 12 : 20;
    const DistanceLayers layers[] = {DistanceLayers(kGoal), DistanceLayers(kOddGoal)};
    std::mt19937_64 random(17);
    CSearcher searcher;
    for (int i = 0; i < 40; ++i) {
        const int moves = i % (farthest + 1);
        const Board& goal = i % 2 == 0 ? kGoal : kOddGoal;
        const Board start = *layers[i % 2].BoardAt(moves, random());
        SCOPED_TRACE(::testing::PrintToString(start) + " to " + ::testing::PrintToString(goal));
        const SearchRequest request = combo.For(start, goal);
        const SearchResult result = searcher.Solve(request);
        ASSERT_EQ(result.outcome, SearchEnd::Found);
        EXPECT_EQ(result.moves, moves);
        EXPECT_TRUE(IsMoveByMove(result.path, start, goal));
        EXPECT_EQ(searcher.Count(request), CountsOf(result));
        // Each pass but the last cut a branch, and the bounds grow.
        for (std::size_t p = 1; p < result.iterations.size(); ++p) {
            EXPECT_GT(result.iterations[p].bound, result.iterations[p - 1].bound);
        }
        EXPECT_LE(result.iterations.back().bound, moves);
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, ShortestPaths, ::testing::ValuesIn(ShortestCombos()),
                         NameOfCase());

// Whether `next` is `board` with its blank moved once.
bool OneMoveOn(const Board& board, const Board& next) {
    const std::vector<Board> moves = BoardsOneMoveAway(board);
    return std::find(moves.begin(), moves.end(), next) != moves.end();
}

::testing::AssertionResult IsBranchDownTo(const ExpansionStep& step, const Board& start) {
    if (step.branch.size() != static_cast<std::size_t>(step.taken.g)) {
        return ::testing::AssertionFailure() << "a branch of " << step.branch.size()
                                             << " levels above g " << step.taken.g;
    }
    for (std::size_t d = 0; d < step.branch.size(); ++d) {
        const BranchLevel& level = step.branch[d];
        const ScoredBoard& below =
            d + 1 < step.branch.size() ? step.branch[d + 1].board : step.taken;
        if (level.board.g != static_cast<std::int32_t>(d)) {
            return ::testing::AssertionFailure() << "level " << d << " has g " << level.board.g;
        }
        if (d == 0 && level.board.board != start) {
            return ::testing::AssertionFailure() << "the branch begins elsewhere";
        }
        if (!OneMoveOn(level.board.board, below.board)) {
            return ::testing::AssertionFailure() << "level " << d + 1 << " is not one move on";
        }
        const auto on = std::find(level.children.begin(), level.children.end(),
                                  TreeBoard{below, TreeState::Open});
        if (on == level.children.end()) {
            return ::testing::AssertionFailure() << "level " << d << " holds no open child below";
        }
        for (const TreeBoard& child : level.children) {
            if (!OneMoveOn(level.board.board, child.board.board)) {
                return ::testing::AssertionFailure() << "a child of level " << d << " is far";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class TraceOfTheResult : public ::testing::TestWithParam<DepthFirstCombo> {};

// Boards up to 16 moves (10 without a check): a step an expansion, the last one's counts the
// result's, every branch a path of single moves, each step's bound its pass's.
TEST_P(TraceOfTheResult, AgreesWithItStepByStep) {
    const DepthFirstCombo& combo = GetParam();
    std::mt19937 random(23);
    CSearcher searcher;
    const int deepest = combo.repeats == RepeatCheck::None ? 10 : 16;
    for (int i = 0; i < 12; ++i) {
        const int walk = 2 + i % (deepest - 1);
        const Board start = Walk(random, kGoal, walk);
        SCOPED_TRACE(::testing::PrintToString(start));
        BranchTrace trace;
        const SearchResult result = searcher.Solve(combo.For(start, kGoal, walk), &trace);
        ASSERT_EQ(trace.steps.size(), static_cast<std::size_t>(result.expanded));
        if (trace.steps.empty()) continue;
        EXPECT_EQ(trace.steps.back().expanded, result.expanded);
        EXPECT_EQ(trace.steps.back().generated, result.generated);
        for (std::size_t k = 0; k < trace.steps.size(); ++k) {
            const ExpansionStep& step = trace.steps[k];
            ASSERT_TRUE(IsBranchDownTo(step, start)) << "expansion " << k + 1;
            EXPECT_EQ(step.expanded, static_cast<std::int32_t>(k) + 1);
            EXPECT_EQ(step.side, SearchSide::FromStart);
            if (combo.search->iterates) {
                ASSERT_LT(static_cast<std::size_t>(step.iteration), result.iterations.size());
                EXPECT_EQ(step.bound, result.iterations[step.iteration].bound);
            } else {
                EXPECT_EQ(step.iteration, 0);
                EXPECT_EQ(step.bound, walk);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, TraceOfTheResult, ::testing::ValuesIn(DepthFirstCombos()),
                         NameOfCase());

// Told of expansion `wanted` alone, with `front` boards still to visit and no branch.
class OneStepTrace : public SearchTrace {
public:
    OneStepTrace(std::int32_t wanted, std::size_t front) : m_wanted(wanted), m_front(front) {}

    void OnExpansion(const ExpansionStep& step) override { steps.push_back(step); }
    bool Wants(std::int32_t expanded) const override { return expanded == m_wanted; }
    std::size_t FrontEntries(std::int32_t) const override { return m_front; }

    std::vector<ExpansionStep> steps;

private:
    std::int32_t m_wanted;
    std::size_t m_front;
};

TEST(OneStep, IsThatStepOfTheWholeRecordWithTheBoardsAskedFor) {
    CSearcher searcher;
    const SearchRequest request =
        Request("idastar", "misplaced", B("1 3 5/4 0 6/7 2 8"), kGoal);
    BranchTrace whole;
    const SearchResult result = searcher.Solve(request, &whole);
    ASSERT_GT(result.iterations.size(), 1u);
    for (std::int32_t k = 1; k <= result.expanded; ++k) {
        for (std::size_t front : {std::size_t{0}, std::size_t{2}}) {
            OneStepTrace one(k, front);
            EXPECT_EQ(searcher.Solve(request, &one), result);
            ASSERT_EQ(one.steps.size(), 1u) << k;
            ExpansionStep expected = whole.steps[static_cast<std::size_t>(k - 1)];
            expected.branch.clear();
            expected.openFront.resize(std::min(front, expected.openFront.size()));
            EXPECT_EQ(one.steps.front(), expected) << k;
        }
    }
}

// A search stopped at its budget or at its goal leaves no board on its path behind: each
// later search gives what a fresh searcher gives.
TEST(DepthFirstSearcherReuse, AfterABudgetSpentGivesWhatAFreshSearcherGives) {
    const Board start = B("8 6 7/2 5 4/3 0 1");
    const SearchRequest asked = Request("ids", "", B("4 1 3/7 2 6/0 5 8"), kGoal);
    CSearcher fresh;
    const SearchResult expected = fresh.Solve(asked);
    ASSERT_EQ(expected.outcome, SearchEnd::Found);
    CSearcher reused;
    SearchRequest spent = Request("ids", "", start, kGoal);
    spent.budget = 5000;
    EXPECT_EQ(reused.Solve(spent).outcome, SearchEnd::OverBudget);
    EXPECT_EQ(reused.Solve(asked), expected);
    reused.Solve(Request("idastar", "linear", start, kGoal));
    reused.Solve(Request("astar", "manhattan", start, kGoal));
    EXPECT_EQ(reused.Solve(asked), expected);
    EXPECT_EQ(reused.Count(asked), CountsOf(expected));
}

}  // namespace

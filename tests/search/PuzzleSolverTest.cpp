#include "search/described/PuzzleSolver.h"

#include "tests/search/FakeEngineHost.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");

struct Searched {
    std::optional<NodeList> list;
    std::vector<SearchOutcome> posted;
    std::optional<SearchOutcome> outcome;
};

Searched Search(const Board& start, const Board& goal = kGoal) {
    FakeEngineHost host;
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    Searched result;
    result.list = solver.Run();
    result.outcome = solver.Outcome();
    result.posted = host.posted;
    return result;
}

struct ExpectedNode {
    std::int32_t depth;
    std::int32_t index;
    const char* board;
    NodeState state;
    bool onPath;
};

constexpr auto D = NodeState::Duplicate;
constexpr auto G = NodeState::Generated;
constexpr auto C = NodeState::Chosen;

void ExpectNodes(const NodeList& nodes, const std::vector<ExpectedNode>& expected) {
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i + 1));
        EXPECT_EQ(nodes[i]->GetDepth(), expected[i].depth);
        EXPECT_EQ(nodes[i]->GetIndex(), expected[i].index);
        EXPECT_EQ(nodes[i]->GetBoard(), B(expected[i].board));
        EXPECT_EQ(nodes[i]->GetState(), expected[i].state);
        EXPECT_EQ(nodes[i]->IsOnPath(), expected[i].onPath ? 1 : 0);
    }
}

TEST(PuzzleSolver, WorkedExampleGivesSixteenNodesFieldByField) {
    Searched s = Search(B("1 2 3/5 7 6/4 0 8"));
    ASSERT_TRUE(s.list);
    EXPECT_EQ(s.posted, std::vector<SearchOutcome>{SearchOutcome::Found});
    ExpectNodes(*s.list, {
                             {0, 0, "1 2 3/5 7 6/4 0 8", C, true},
                             {1, 0, "1 2 3/5 0 6/4 7 8", C, true},
                             {1, 1, "1 2 3/5 7 6/4 8 0", G, false},
                             {1, 2, "1 2 3/5 7 6/0 4 8", G, false},
                             {2, 2, "1 2 3/5 7 6/4 0 8", D, false},
                             {2, 0, "1 0 3/5 2 6/4 7 8", G, false},
                             {2, 1, "1 2 3/5 6 0/4 7 8", G, false},
                             {2, 3, "1 2 3/0 5 6/4 7 8", C, true},
                             {3, 1, "1 2 3/5 0 6/4 7 8", D, false},
                             {3, 0, "0 2 3/1 5 6/4 7 8", G, false},
                             {3, 2, "1 2 3/4 5 6/0 7 8", C, true},
                             {4, 0, "1 2 3/0 5 6/4 7 8", D, false},
                             {4, 1, "1 2 3/4 5 6/7 0 8", C, true},
                             {5, 2, "1 2 3/4 5 6/0 7 8", D, false},
                             {5, 0, "1 2 3/4 0 6/7 5 8", G, false},
                             {5, 1, "1 2 3/4 5 6/7 8 0", C, true},
                         });
}

TEST(PuzzleSolver, ShortSearchesGiveTheirWholeLists) {
    {
        SCOPED_TRACE("start equals goal");
        Searched s = Search(kGoal);
        ASSERT_TRUE(s.list);
        ExpectNodes(*s.list, {{0, 0, "1 2 3/4 5 6/7 8 0", C, true}});
    }
    {
        SCOPED_TRACE("one move away: Right is chosen over Up and Left");
        Searched s = Search(B("1 2 3/4 5 6/7 0 8"));
        ASSERT_TRUE(s.list);
        ExpectNodes(*s.list, {
                                 {0, 0, "1 2 3/4 5 6/7 0 8", C, true},
                                 {1, 0, "1 2 3/4 0 6/7 5 8", G, false},
                                 {1, 1, "1 2 3/4 5 6/7 8 0", C, true},
                                 {1, 2, "1 2 3/4 5 6/0 7 8", G, false},
                             });
    }
    {
        SCOPED_TRACE("the undoing move is a duplicate appended before its siblings");
        Searched s = Search(B("1 2 3/4 5 6/0 7 8"));
        ASSERT_TRUE(s.list);
        ExpectNodes(*s.list, {
                                 {0, 0, "1 2 3/4 5 6/0 7 8", C, true},
                                 {1, 0, "1 2 3/0 5 6/4 7 8", G, false},
                                 {1, 1, "1 2 3/4 5 6/7 0 8", C, true},
                                 {2, 2, "1 2 3/4 5 6/0 7 8", D, false},
                                 {2, 0, "1 2 3/4 0 6/7 5 8", G, false},
                                 {2, 1, "1 2 3/4 5 6/7 8 0", C, true},
                             });
    }
}

// How each search ends, as a table.
struct EndCase {
    const char* name;
    const char* start;
    const char* goal;
    SearchOutcome outcome;
    std::size_t nodes;  // in the returned list, or kept by the solver after Exhausted
    const char* last;   // board of the last node of the list, "" to skip
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SearchEnd, PostsOneOutcomeAndHandsOverOnlyOnFoundOrGaveUp) {
    const EndCase& c = GetParam();
    FakeEngineHost host;
    CPuzzleSolver solver;
    solver.CreateRoot(B(c.start), B(c.goal));
    std::optional<NodeList> list = solver.Run();

    // Exactly one post of the whole run: the outcome.
    EXPECT_EQ(host.posted, std::vector<SearchOutcome>{c.outcome});
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(solver.Outcome(), c.outcome);
    const bool handsOver = c.outcome != SearchOutcome::Exhausted;
    ASSERT_EQ(list.has_value(), handsOver);
    const NodeList& nodes = handsOver ? *list : solver.Nodes();
    if (handsOver) {
        EXPECT_TRUE(solver.Nodes().empty());
    }
    ASSERT_EQ(nodes.size(), c.nodes);
    if (*c.last != '\0') {
        EXPECT_EQ(nodes.back()->GetBoard(), B(c.last));
        EXPECT_EQ(nodes.back()->IsOnPath(), 1);
    }
}

const std::vector<EndCase> kEndCases{
        {"AtOnce", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", SearchOutcome::Found, 1, ""},
        {"WorkedExample", "1 2 3/5 7 6/4 0 8", "1 2 3/4 5 6/7 8 0", SearchOutcome::Found, 16,
         "1 2 3/4 5 6/7 8 0"},
        // Both children of the eleventh expansion are duplicates.
        {"CornerOfDuplicates", "4 2 8/6 0 1/3 5 7", "1 2 3/4 5 6/7 8 0",
         SearchOutcome::Exhausted, 34, ""},
        // The limit is tested before the goal: the goal board ends the list, unreported.
        {"LimitBeforeGoal", "5 0 1/7 3 2/8 6 4", "1 2 3/4 5 6/7 8 0", SearchOutcome::GaveUp, 286,
         "1 2 3/4 5 6/7 8 0"},
        {"Unsolvable", "2 1 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", SearchOutcome::GaveUp, 284, ""},
        // A value the goal lacks: no child can ever be chosen.
        {"ValueMissingFromGoal", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 8 0",
         SearchOutcome::Exhausted, 1, ""},
        // The goal test ignores the blank's cell and compares non-zero cells only.
        {"ZeroCellsAreNotCompared", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 9", SearchOutcome::Found,
         1, ""},
        // No blank at all: nothing can move, so the first expansion chooses nothing.
        {"NoBlankIsExhausted", "1 2 3/4 5 6/7 8 9", "1 2 3/4 5 6/7 9 8", SearchOutcome::Exhausted,
         1, ""},
        {"NoBlankAlreadyAtGoal", "1 2 3/4 5 6/7 8 9", "1 2 3/4 5 6/7 8 9", SearchOutcome::Found, 1,
         ""},
        // A tile on its goal cell adds nothing, even when its value is repeated elsewhere.
        {"RepeatedTileOnItsGoalCell", "1 2 3/4 5 6/7 1 0", "1 2 3/4 5 6/7 1 0",
         SearchOutcome::Found, 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Ends, SearchEnd, ::testing::ValuesIn(kEndCases), NameOfCase());

// The core without posting: the same ends, every node kept by the solver, nothing posted.
class SearchCore : public ::testing::TestWithParam<EndCase> {};

TEST_P(SearchCore, KeepsEveryNodeWhateverTheOutcomeAndPostsNothing) {
    const EndCase& c = GetParam();
    FakeEngineHost host;
    CPuzzleSolver solver;
    solver.CreateRoot(B(c.start), B(c.goal));
    EXPECT_EQ(solver.Search(), c.outcome);
    EXPECT_EQ(solver.Outcome(), c.outcome);
    EXPECT_TRUE(host.posted.empty());
    const NodeList& nodes = solver.Nodes();
    ASSERT_EQ(nodes.size(), c.nodes);
    if (*c.last != '\0') {
        EXPECT_EQ(nodes.back()->GetBoard(), B(c.last));
    }

    // Searching again neither searches further nor posts.
    EXPECT_EQ(solver.Search(), c.outcome);
    EXPECT_EQ(solver.Nodes().size(), c.nodes);
    EXPECT_TRUE(host.posted.empty());
}

INSTANTIATE_TEST_SUITE_P(Ends, SearchCore, ::testing::ValuesIn(kEndCases), NameOfCase());

TEST(PuzzleSolver, RunAfterSearchPostsTheSameOutcomeAndHandsOverTheSameNodes) {
    FakeEngineHost host;
    CPuzzleSolver solver;
    solver.CreateRoot(B("1 2 3/5 7 6/4 0 8"), kGoal);
    ASSERT_EQ(solver.Search(), SearchOutcome::Found);
    const CPuzzleNode* first = solver.Nodes().front().get();
    std::optional<NodeList> list = solver.Run();
    EXPECT_EQ(host.posted, std::vector<SearchOutcome>{SearchOutcome::Found});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 16u);
    EXPECT_EQ(list->front().get(), first);
}

TEST(PuzzleSolver, SearchWithoutARootEndsExhaustedWithNoNode) {
    CPuzzleSolver solver;
    EXPECT_EQ(solver.Search(), SearchOutcome::Exhausted);
    EXPECT_TRUE(solver.Nodes().empty());
}

TEST(PuzzleSolver, ExhaustedSearchKeepsItsNodesWithTheFinalDuplicatesLast) {
    CPuzzleSolver solver;
    solver.CreateRoot(B("4 2 8/6 0 1/3 5 7"), kGoal);
    ASSERT_FALSE(solver.Run().has_value());
    const NodeList& kept = solver.Nodes();
    ASSERT_GE(kept.size(), 3u);
    // The final expansion appended only its two duplicates; its current node was chosen.
    EXPECT_EQ(kept[kept.size() - 1]->GetState(), NodeState::Duplicate);
    EXPECT_EQ(kept[kept.size() - 2]->GetState(), NodeState::Duplicate);
    EXPECT_EQ(kept[kept.size() - 1]->GetDepth(), kept[kept.size() - 2]->GetDepth());
}

TEST(PuzzleSolver, TwoZerosMoveTheLaterOne) {
    // With the later zero at (2, 2) only Up and Left are allowed.
    Searched s = Search(B("0 2 3/4 5 6/7 8 0"), B("0 2 3/4 5 0/7 8 6"));
    ASSERT_TRUE(s.list);
    ExpectNodes(*s.list, {
                             {0, 0, "0 2 3/4 5 6/7 8 0", C, true},
                             {1, 0, "0 2 3/4 5 0/7 8 6", C, true},
                             {1, 1, "0 2 3/4 5 6/7 0 8", G, false},
                         });
}

struct HeuristicCase {
    const char* name;
    const char* board;
    const char* goal;
    std::int32_t expected;
};

void PrintTo(const HeuristicCase& c, std::ostream* os) {
    *os << c.name << ": " << c.board << " -> " << c.goal;
}

class Heuristic : public ::testing::TestWithParam<HeuristicCase> {};

TEST_P(Heuristic, SumsManhattanDistancesOfTiles) {
    CPuzzleSolver solver;
    solver.CreateRoot(B(GetParam().board), B(GetParam().goal));
    CPuzzleNode node;
    node.SetBoard(B(GetParam().board));
    EXPECT_EQ(solver.Heuristic(node), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Heuristic,
    ::testing::ValuesIn(std::vector<HeuristicCase>{
        {"AtGoal", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 8 0", 0},
        {"WorkedExample", "1 2 3/5 7 6/4 0 8", "1 2 3/4 5 6/7 8 0", 5},
        {"WorkedExampleUp", "1 2 3/5 0 6/4 7 8", "1 2 3/4 5 6/7 8 0", 4},
        {"WorkedExampleLeft", "1 2 3/5 7 6/0 4 8", "1 2 3/4 5 6/7 8 0", 6},
        {"AllShiftedByOne", "0 1 2/3 4 5/6 7 8", "1 2 3/4 5 6/7 8 0", 12},
        {"Reversed", "8 7 6/5 4 3/2 1 0", "1 2 3/4 5 6/7 8 0", 16},
        // A value the goal lacks makes the whole heuristic kNoDistance.
        {"ValueMissingFromGoal", "1 2 3/4 5 6/7 9 0", "1 2 3/4 5 6/7 8 0",
         CPuzzleSolver::kNoDistance},
        // A repeated goal value: only its first occurrence counts.
        {"RepeatedGoalValueFirstCounts", "0 0 0/0 0 0/0 0 1", "1 1 0/0 0 0/0 0 0", 4},
        // Negative and large values are ordinary tiles.
        {"NegativeAndLargeValues", "-5 0 0/0 0 0/0 0 2147483647", "2147483647 0 0/0 0 0/0 0 -5", 8},
    }),
    NameOfCase());

// The invariants of every ending, over many random starts.
TEST(PuzzleSolver, RandomStartsKeepTheInvariants) {
    std::mt19937 rng(20261215);
    Board start = kGoal;
    for (int round = 0; round < 300; ++round) {
        std::shuffle(start.cells.begin(), start.cells.end(), rng);
        CPuzzleSolver solver;
        solver.CreateRoot(start, kGoal);
        std::optional<NodeList> list = solver.Run();
        const NodeList& nodes = list ? *list : solver.Nodes();
        SCOPED_TRACE(::testing::PrintToString(start));
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front()->GetBoard(), start);
        EXPECT_LE(nodes.size(), 287u);
        if (solver.Outcome() == SearchOutcome::GaveUp) {
            EXPECT_GE(nodes.size(), 284u);
        }

        std::int32_t depth = 0;
        const CPuzzleNode* previous = nullptr;
        for (const auto& node : nodes) {
            if (!node->IsOnPath()) continue;
            EXPECT_EQ(node->GetState(), NodeState::Chosen);
            EXPECT_EQ(node->GetDepth(), depth++);
            if (previous != nullptr) {
                int differing = 0;
                for (int i = 0; i < kBoardCells; ++i) {
                    differing += previous->GetBoard().cells[i] != node->GetBoard().cells[i];
                }
                EXPECT_EQ(differing, 2);
            }
            previous = node.get();
        }
        if (solver.Outcome() == SearchOutcome::Found) {
            EXPECT_EQ(solver.Heuristic(*previous), 0);
        }
    }
}

TEST(PuzzleSolver, SolverDestroyedWithoutRunFreesItsRoot) {
    // The sanitizer build reports a leak if the root is not freed.
    CPuzzleSolver solver;
    solver.CreateRoot(kGoal, kGoal);
    EXPECT_EQ(solver.Nodes().size(), 1u);
}

}  // namespace

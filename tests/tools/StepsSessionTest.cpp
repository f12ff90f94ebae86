// A search replayed a step at a time from the search itself (tools/replay/StepsSession.h):
// every step the same as the record of a whole run with a recorder, the frontier whole or in
// windows, and the sentence of each step on the boards worked out by hand in
// SearchStepsTest.cpp (T = 1 2 3/4 6 8/7 5 0, S = 1 2 3/4 5 6/7 0 8; goal 1 2 3/4 5 6/7 8 0).

#include "tools/replay/SearchStepSentence.h"
#include "tools/replay/StepsSession.h"

#include "search/searches/Searcher.h"
#include "search/searches/StepRecorder.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/SearchRequestOf.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const Board kGoal = B("1 2 3/4 5 6/7 8 0");
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

struct RunCase {
    std::string name;
    std::string search;
    std::string estimate;
    std::string start;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

SearchRequest RequestOfCase(const RunCase& c) {
    return RequestOf(c.search, c.estimate, B(c.start), kGoal, SearchWeight{15});
}

// Every step of one run of the search with a recorder.
std::vector<ExpansionStep> Recorded(CSearcher& searcher, SearchRequest request) {
    CStepRecorder recorder;
    request.order = ExpansionOrder::Dropped;
    searcher.Solve(request, &recorder);
    return recorder.Take();
}

// The row's search, run once with a recorder and once by a session.
class StepsAgainstTheRecord : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        request = RequestOfCase(GetParam());
        steps = Recorded(searcher, request);
        session.Run(searcher, request);
    }

    SearchRequest request;
    CSearcher searcher;
    std::vector<ExpansionStep> steps;
    CStepsSession session;
};

// Each step, run again alone, is what the recorder kept of it in one run.
TEST_P(StepsAgainstTheRecord, EveryStepAsRecorded) {
    const auto expanded = static_cast<std::int32_t>(steps.size());
    ASSERT_EQ(session.Result().expanded, expanded);
    ASSERT_EQ(session.LastStep(), expanded + 1);
    for (std::int32_t k = 1; k <= expanded; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const std::optional<StepView> view = session.Step(searcher, k, 0, kTracedOpenEntries);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->kind, StepKind::Expansion);
        ExpansionStep recorded = steps[static_cast<std::size_t>(k - 1)];
        // The branch is the session's alone; the next test holds it to the record.
        recorded.branch = view->step.branch;
        EXPECT_EQ(view->step, recorded);
    }
}

// The boards closed by each step are those the record took off before it and at it, in order.
TEST_P(StepsAgainstTheRecord, ClosedByEachStepInTheOrderTakenOff) {
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const auto part = session.Closed(searcher, static_cast<std::int32_t>(k), 1, 3);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->size, k);
        std::vector<ScoredBoard> expected;
        for (std::size_t i = 1; i < std::min<std::size_t>(k, 4); ++i) expected.push_back(steps[i].taken);
        EXPECT_EQ(part->boards, expected);
    }
    EXPECT_FALSE(session.Closed(searcher, session.LastStep() + 1, 0, 1));
}

// The whole frontier holds every live entry, and a window of it is that part of the whole.
TEST_P(StepsAgainstTheRecord, FrontierWholeAndInWindows) {
    for (std::int32_t k = 1; k < session.LastStep(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const StepView whole = *session.Step(searcher, k, 0, kWhole);
        ASSERT_EQ(whole.step.openFront.size(), static_cast<std::size_t>(whole.step.open));
        const std::size_t from = whole.step.openFront.size() / 2;
        const StepView window = *session.Step(searcher, k, from, 3);
        const auto begin = whole.step.openFront.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = whole.step.openFront.begin() +
                         static_cast<std::ptrdiff_t>(std::min(from + 3, whole.step.openFront.size()));
        EXPECT_EQ(window.frontFrom, from);
        EXPECT_EQ(window.step.openFront, std::vector<ScoredBoard>(begin, end));
    }
}

struct BoardLess {
    bool operator()(const Board& a, const Board& b) const { return a.cells < b.cells; }
};

// The branch of step k's board worked out from the record of the steps before it: each board's
// parent is the board whose expansion added it last, and the boards taken off are closed, step
// k's own among them.
std::vector<BranchLevel> BranchFromTheRecord(const std::vector<ExpansionStep>& steps,
                                             std::size_t k) {
    std::map<Board, Board, BoardLess> parent;
    std::map<Board, ScoredBoard, BoardLess> scored;
    std::set<Board, BoardLess> closed;
    std::map<Board, std::vector<Board>, BoardLess> made;  // each board's children in move order
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const ExpansionStep& step = steps[i];
        closed.insert(step.taken.board);
        scored[step.taken.board] = step.taken;
        for (const TracedChild& child : step.children) {
            made[step.taken.board].push_back(child.child.board);
            if (child.fate != ChildFate::Added && child.fate != ChildFate::AddedAgain) continue;
            parent[child.child.board] = step.taken.board;
            scored[child.child.board] = child.child;
        }
    }
    closed.insert(steps[k - 1].taken.board);
    std::vector<Board> chain;
    for (auto up = parent.find(steps[k - 1].taken.board); up != parent.end();
         up = parent.find(up->second)) {
        chain.insert(chain.begin(), up->second);
    }
    std::vector<BranchLevel> branch;
    for (const Board& board : chain) {
        BranchLevel level{scored[board], {}};
        for (const Board& child : made[board]) {
            const auto up = parent.find(child);
            if (up == parent.end() || up->second != board) continue;
            level.children.push_back(
                {scored[child], closed.count(child) ? TreeState::Closed : TreeState::Open});
        }
        branch.push_back(level);
    }
    return branch;
}

// The branch of each step, from the search itself, is the one its record before it gives.
TEST_P(StepsAgainstTheRecord, BranchOfTheTreeAsTheRecordBuildsIt) {
    for (std::size_t k = 1; k <= steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const StepView view = *session.Step(searcher, static_cast<std::int32_t>(k), 0, 0);
        EXPECT_EQ(view.step.branch, BranchFromTheRecord(steps, k));
    }
}

const RunCase kRunCases[] = {
    {"AStarMisplaced", "astar", "misplaced", "1 2 3/4 6 8/7 5 0"},
    {"AStarManhattan", "astar", "manhattan", "5 1 3/4 0 2/7 8 6"},
    {"GreedyLinear", "greedy", "linear", "5 1 3/4 0 2/7 8 6"},
    {"WeightedAStar", "wastar", "misplaced", "5 1 3/4 0 2/7 8 6"},
    {"BreadthFirst", "bfs", "", "1 3 6/5 0 2/4 7 8"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StepsAgainstTheRecord, ::testing::ValuesIn(kRunCases),
                         NameOfCase());

// Keeps every step with its branch.
class CBranchRecorder final : public SearchTrace {
public:
    void OnExpansion(const ExpansionStep& step) override { steps.push_back(step); }
    bool WantsBranch() const override { return true; }

    std::vector<ExpansionStep> steps;
};

// The searches with drivers of their own: each step, run again alone, is what a recorder of
// every step with its branch kept of it in one run, boards expanded again and both ends'
// frontiers included, and the whole frontier is as long as the step says.
class OwnDriverSteps : public ::testing::TestWithParam<RunCase> {};

TEST_P(OwnDriverSteps, EachAsRecordedInOneRun) {
    const SearchRequest request = RequestOfCase(GetParam());
    CSearcher searcher;
    CBranchRecorder recorder;
    searcher.Solve(request, &recorder);
    CStepsSession session;
    session.Run(searcher, request);
    const auto expanded = static_cast<std::int32_t>(recorder.steps.size());
    ASSERT_EQ(session.LastStep(), expanded + 1);
    for (std::int32_t k = 1; k <= expanded; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const StepView view = *session.Step(searcher, k, 0, kTracedOpenEntries);
        EXPECT_EQ(view.step, recorder.steps[static_cast<std::size_t>(k - 1)]);
        const StepView whole = *session.Step(searcher, k, 0, kWhole);
        EXPECT_EQ(whole.step.openFront.size(), static_cast<std::size_t>(whole.step.open));
    }
    EXPECT_EQ(session.Path().back().board, kGoal);
}

const RunCase kOwnDriverCases[] = {
    {"RecursiveBestFirstMisplaced", "rbfs", "misplaced", "5 1 3/4 0 2/7 8 6"},
    {"RecursiveBestFirstManhattan", "rbfs", "manhattan", "5 1 3/4 0 2/7 8 6"},
    {"Bidirectional", "bidir", "", "1 3 6/5 0 2/4 7 8"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OwnDriverSteps, ::testing::ValuesIn(kOwnDriverCases),
                         NameOfCase());

// A dead end's f of infinity, as recursive best-first search backs it up, is said as such.
TEST(StepScore, SaysAnInfiniteKey) {
    const SearchRequest request = RequestOf("rbfs", "misplaced", kGoal, kGoal);
    EXPECT_EQ(ScoreText({kGoal, 7, 3, kInfiniteKey}, request), "g=7，h=3，f=∞");
    EXPECT_EQ(ScoreText({kGoal, 7, 3, 10}, request), "g=7，h=3，f=10");
}

TEST(StepsSession, StartAndEndOfAFoundSearch) {
    CSearcher searcher;
    CStepsSession session;
    session.Run(searcher, RequestOf("astar", "misplaced", B("1 2 3/4 6 8/7 5 0"), kGoal));
    const StepView start = *session.Step(searcher, 0, 0, kWhole);
    EXPECT_EQ(start.kind, StepKind::Start);
    EXPECT_EQ(start.step.openFront, (std::vector<ScoredBoard>{{B("1 2 3/4 6 8/7 5 0"), 0, 3, 3}}));
    EXPECT_EQ(start.step.generated, 1);
    const StepView end = *session.Step(searcher, session.LastStep(), 0, kWhole);
    EXPECT_EQ(end.kind, StepKind::End);
    EXPECT_EQ(end.step.taken, (ScoredBoard{kGoal, 4, 0, 4}));
    EXPECT_EQ(end.step.expanded, 4);
    EXPECT_EQ(end.step.generated, 10);
    EXPECT_FALSE(session.Step(searcher, session.LastStep() + 1, 0, 1));
    EXPECT_FALSE(session.Step(searcher, -1, 0, 1));
}

TEST(StepsSession, NoStepsWithoutAGoal) {
    CSearcher searcher;
    CStepsSession session;
    session.Run(searcher, RequestOf("astar", "manhattan", B("2 1 3/4 5 6/7 8 0"), kGoal));
    EXPECT_EQ(session.LastStep(), -1);
    EXPECT_FALSE(session.Step(searcher, 0, 0, 1));
}

struct SentenceCase {
    std::string name;
    std::string search;
    std::string estimate;
    std::string start;
    std::int32_t step;  // -1: the last
    std::string said;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

class StepSaid : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(StepSaid, FromTheSearchsRecord) {
    const SentenceCase& c = GetParam();
    const SearchRequest request = RequestOf(c.search, c.estimate, B(c.start), kGoal);
    CSearcher searcher;
    CStepsSession session;
    session.Run(searcher, request);
    const std::int32_t k = c.step < 0 ? session.LastStep() : c.step;
    const StepView view = *session.Step(searcher, k, 0, 0);
    EXPECT_EQ(SentenceOfStep(request, view, session.Result().moves), c.said);
}

const SentenceCase kSentenceCases[] = {
    {"StartPutOnTheList", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", 0,
     "把初状态放入 OPEN 表（g=0，h=3，f=3），还没有展开任何节点。"},
    {"LeastKeyAlone", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", 1,
     "取出 OPEN 表中 f 最小的节点（g=0，h=3，f=3）。"
     "子节点：上移（g=1，h=3，f=4）加入 OPEN 表；左移（g=1，h=3，f=4）加入 OPEN 表。"},
    // Up and Left tie on f and on h: the one added first is taken; T comes back closed.
    {"TieOnKeyAndHGoesToTheFirstAdded", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", 2,
     "取出 OPEN 表中 f 最小的节点（g=1，h=3，f=4），有 2 个 f=4 的节点并列，"
     "其中 h=3 的仍有 2 个，取最早加入的。"
     "子节点：上移（g=2，h=4，f=6）加入 OPEN 表；下移（g=2，h=3，f=5）已展开过，不加入；"
     "左移（g=2，h=2，f=4）加入 OPEN 表。"},
    // U (h 2) ties Left (h 3) on f: the smaller h breaks it.
    {"TieOnKeyBrokenByH", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", 3,
     "取出 OPEN 表中 f 最小的节点（g=2，h=2，f=4），有 2 个 f=4 的节点并列，取其中 h 最小的（h=2）。"
     "子节点：上移（g=3，h=3，f=6）加入 OPEN 表；右移（g=3，h=3，f=6）已展开过，不加入；"
     "下移（g=3，h=1，f=4）加入 OPEN 表；左移（g=3，h=3，f=6）加入 OPEN 表。"},
    {"GoalTakenOff", "astar", "misplaced", "1 2 3/4 6 8/7 5 0", -1,
     "取出末状态（g=4，h=0，f=4）：末状态在取出时检验，搜索结束，路径 4 步。"},
    // Greedy orders by h alone: it shows h, not f, and a tie goes by the order added.
    {"GreedyTieByTheOrderAdded", "greedy", "misplaced", "1 2 3/4 6 8/7 5 0", 2,
     "取出 OPEN 表中 h 最小的节点（g=1，h=3），有 2 个 h=3 的节点并列，取最早加入的。"
     "子节点：上移（g=2，h=4）加入 OPEN 表；下移（g=2，h=3）已展开过，不加入；"
     "左移（g=2，h=2）加入 OPEN 表。"},
    {"BreadthFirstByTheOrderAdded", "bfs", "", "1 2 3/4 5 6/7 0 8", 1,
     "取出 OPEN 表中最早加入的节点（g=0）。"
     "子节点：上移（g=1）加入 OPEN 表；右移（g=1）加入 OPEN 表；左移（g=1）加入 OPEN 表。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StepSaid, ::testing::ValuesIn(kSentenceCases), NameOfCase());

}  // namespace

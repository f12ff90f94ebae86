// The replay page's sentences: what each expansion made and why the search chose as it did,
// from hand-built steps; the steps read off the engine's node list; and whether the start can
// reach the goal.

#include "search/described/PuzzleSolver.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tools/replay/DescentSteps.h"
#include "tools/replay/StepSentences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using enum Direction;

// A new child that the search did not pick. The two flags mean, in order, that the board repeats
// an earlier node and that the search picked it.
constexpr DescentChild Kept(Direction move, std::int32_t h) {
    return {move, h, false, false};
}
// A child whose board is already among the nodes. Its h still matters: the sentence lists it with
// 重复 and compares it with the h of the picked child.
constexpr DescentChild Dropped(Direction move, std::int32_t h) {
    return {move, h, true, false};
}
// The child the search goes on from. A step whose children are all dropped, or that has no
// children, contains none of these.
constexpr DescentChild Chosen(Direction move, std::int32_t h) {
    return {move, h, false, true};
}

// One hand-built step and the text expected for it. No search runs here, so outcome and nodeCount
// have to fit the step by hand: the GaveUp rows use counts of 284 or more, the limit their
// sentences quote.
struct SentenceCase {
    std::string name;
    DescentStep step;  // the last step of a search that ended so
    SearchOutcome outcome;
    std::size_t nodeCount;
    StepSentence said;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row by its
// name; without it the parameter would be dumped as raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

class LastStepSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(LastStepSentence, SaysWhatTheExpansionMadeAndWhatTheSearchDid) {
    const SentenceCase& c = GetParam();
    // The start h of 9 shows up only in the opening sentence, which is not compared here.
    // endsOnGoal is not given and keeps its default, and the rows that pick a child with h=0
    // expect the wording for the goal itself.
    const DescentSteps steps{9, {c.step}, c.outcome, c.nodeCount};
    const std::vector<StepSentence> sentences = SentencesOfSearch(steps);
    // One sentence for the start plus one for the single step. The assertion stops the test before
    // index 1 is read from a shorter list.
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[1].seen, c.said.seen);
    EXPECT_EQ(sentences[1].choice, c.said.choice);
}

// A tie counts only new children: in HRises, Down and the repeated Left both have h=4, yet no tie
// is mentioned. A duplicate gets its own remark only if it would have won, either with a smaller h
// (10 against 12) or with the same h but made earlier. A later duplicate with the same h would
// have lost the tie anyway, so nothing is said of it.
const SentenceCase kSentenceCases[] = {
    {"OneSmallest", {5, {Kept(Up, 6), Chosen(Right, 4), Kept(Left, 6)}}, SearchOutcome::GaveUp, 300,
     {"展开 h=5 的节点；子节点：上移 h=6、右移 h=4、左移 h=6。",
      "选 h 最小的 4：右移；节点已有 300 个，达到 284 个的上限，搜索放弃。"}},
    {"TieGoesToTheFirstMade",
     {5, {Chosen(Up, 4), Kept(Right, 4), Dropped(Down, 6)}}, SearchOutcome::GaveUp, 290,
     {"展开 h=5 的节点；子节点：上移 h=4、右移 h=4、下移 h=6（重复）；1 个与已有节点重复，舍去。",
      "选 h 最小的 4：上移（2 个并列，取先生成的）；节点已有 290 个，达到 284 个的上限，搜索放弃。"}},
    {"HRises", {3, {Chosen(Down, 4), Dropped(Left, 4)}}, SearchOutcome::GaveUp, 285,
     {"展开 h=3 的节点；子节点：下移 h=4、左移 h=4（重复）；1 个与已有节点重复，舍去。",
      "选 h 最小的 4：下移；h 由 3 升到 4：只能在这些子节点中选，不回头；节点已有 285 个，达到 284 "
      "个的上限，搜索放弃。"}},
    {"SmallerDuplicateWouldHaveBeenChosen",
     {11, {Dropped(Up, 10), Chosen(Down, 12), Kept(Left, 12)}}, SearchOutcome::GaveUp, 284,
     {"展开 h=11 的节点；子节点：上移 h=10（重复）、下移 h=12、左移 h=12；1 个与已有节点重复，舍去。",
      "选 h 最小的 12：下移（2 个并列，取先生成的）；h 由 11 升到 12：只能在这些子节点中选，不回头；"
      "重复的上移 h=10 本会被选中，但它已出现过，不再考虑；节点已有 284 个，达到 284 个的上限，"
      "搜索放弃。"}},
    {"EarlierDuplicateOfTheSameHWouldHaveBeenChosen",
     {13, {Kept(Up, 14), Dropped(Right, 12), Chosen(Left, 12)}}, SearchOutcome::GaveUp, 286,
     {"展开 h=13 的节点；子节点：上移 h=14、右移 h=12（重复）、左移 h=12；1 个与已有节点重复，舍去。",
      "选 h 最小的 12：左移；重复的右移 h=12 本会被选中，但它已出现过，不再考虑；节点已有 286 个，"
      "达到 284 个的上限，搜索放弃。"}},
    {"LaterDuplicateOfTheSameHWouldNot",
     {13, {Chosen(Up, 12), Dropped(Left, 12)}}, SearchOutcome::GaveUp, 286,
     {"展开 h=13 的节点；子节点：上移 h=12、左移 h=12（重复）；1 个与已有节点重复，舍去。",
      "选 h 最小的 12：上移；节点已有 286 个，达到 284 个的上限，搜索放弃。"}},
    {"GoalReached", {1, {Kept(Up, 2), Chosen(Right, 0)}}, SearchOutcome::Found, 7,
     {"展开 h=1 的节点；子节点：上移 h=2、右移 h=0。", "选 h 最小的 0：右移；h=0：到达末状态，搜索完成。"}},
    {"LimitCheckedBeforeTheGoal", {1, {Chosen(Down, 0)}}, SearchOutcome::GaveUp, 286,
     {"展开 h=1 的节点；子节点：下移 h=0。",
      "选 h 最小的 0：下移；这个子节点已是末状态，但搜索先查节点数；节点已有 286 个，达到 284 个的上限，"
      "搜索放弃。"}},
    {"EveryChildSeenBefore", {12, {Dropped(Down, 13), Dropped(Left, 13)}}, SearchOutcome::Exhausted,
     54,
     {"展开 h=12 的节点；子节点：下移 h=13（重复）、左移 h=13（重复）；2 个与已有节点重复，舍去。",
      "所有子节点都已出现过，无路可走，搜索停止。"}},
    {"NoChildAtAll", {7, {}}, SearchOutcome::Exhausted, 1,
     {"展开 h=7 的节点；没有可走的子节点。", "没有可选的子节点，搜索停止。"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LastStepSentence, ::testing::ValuesIn(kSentenceCases),
                         NameOfCase());

TEST(StepSentences, StartAloneWhenTheStartIsTheGoal) {
    // With no steps, the start's own sentence has to carry the ending, so its choice is filled in
    // here.
    const std::vector<StepSentence> sentences =
        SentencesOfSearch(DescentSteps{0, {}, SearchOutcome::Found, 1});
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0].seen, "从初状态开始，h=0。");
    EXPECT_EQ(sentences[0].choice, "初状态就是末状态，无需展开。");
}

TEST(StepSentences, OnlyTheLastStepSaysHowTheSearchEnded) {
    // The same step is used twice, so the two step sentences can differ only by their place in the
    // list.
    const DescentStep step{5, {Chosen(Up, 4)}};
    const std::vector<StepSentence> sentences =
        SentencesOfSearch(DescentSteps{5, {step, step}, SearchOutcome::GaveUp, 290});
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_EQ(sentences[0].seen, "从初状态开始，h=5。");
    // The start chooses nothing when steps follow it, so this half stays empty.
    EXPECT_EQ(sentences[0].choice, "");
    EXPECT_EQ(sentences[1].choice, "选 h 最小的 4：上移。");
    EXPECT_NE(sentences[2].choice.find("上限"), std::string::npos);
}

// The engine's own search, read back as steps; the moves and h worked out by hand.
struct StepsCase {
    std::string name;
    std::string start;
    SearchOutcome outcome;
    // The h of the start board, kept apart from the steps because a start that is already the goal
    // has no step to read it from.
    std::int32_t startH;
    std::vector<DescentStep> steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(EngineSteps, ReadOffTheNodeList) {
    const StepsCase& c = GetParam();
    const Board goal = B("1 2 3/4 5 6/7 8 0");
    CPuzzleSolver solver;
    // The root has to exist before Search runs, since the search grows the node list from it.
    solver.CreateRoot(B(c.start), goal);
    // This both runs the search and checks its outcome, so the c.outcome passed on below is the
    // real one.
    ASSERT_EQ(solver.Search(), c.outcome);
    const DescentSteps steps = StepsOfDescent(solver.Nodes(), goal, c.outcome);
    EXPECT_EQ(steps.startH, c.startH);
    EXPECT_EQ(steps.nodeCount, solver.Nodes().size());
    ASSERT_EQ(steps.steps.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        EXPECT_EQ(steps.steps[k].expandedH, c.steps[k].expandedH);
        // Order and flags count as well as h: children are listed as made (up, right, down, left),
        // which is what decides ties.
        EXPECT_EQ(steps.steps[k].children, c.steps[k].children);
    }
}

// The moves are the blank's, and h adds up each tile's distance to its goal cell, leaving the
// blank out. In TieThenDuplicates, tiles 5, 4 and 8 are one cell off and 7 is two, giving 5. Up
// brings 7 one cell closer and Right puts 8 in place, so both give 4; Up is made first and is
// chosen.
const StepsCase kStepsCases[] = {
    // The blank in the middle moves all four ways; then from the bottom edge three.
    {"FoundInTwo", "1 2 3/4 0 6/7 5 8", SearchOutcome::Found, 2,
     {{2, {Kept(Up, 3), Kept(Right, 3), Chosen(Down, 1), Kept(Left, 3)}},
      {1, {Dropped(Up, 2), Chosen(Right, 0), Kept(Left, 2)}}}},
    {"StartIsGoal", "1 2 3/4 5 6/7 8 0", SearchOutcome::Found, 0, {}},
    // A tie first, then a duplicate at every step: the blank's way back.
    {"TieThenDuplicates", "1 2 3/5 7 6/4 0 8", SearchOutcome::Found, 5,
     {{5, {Chosen(Up, 4), Kept(Right, 4), Kept(Left, 6)}},
      {4, {Kept(Up, 5), Kept(Right, 5), Dropped(Down, 5), Chosen(Left, 3)}},
      {3, {Kept(Up, 4), Dropped(Right, 4), Chosen(Down, 2)}},
      {2, {Dropped(Up, 3), Chosen(Right, 1)}},
      {1, {Kept(Up, 2), Chosen(Right, 0), Dropped(Left, 2)}}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EngineSteps, ::testing::ValuesIn(kStepsCases), NameOfCase());

// How the engine's own search ended, said as it is: the box's words are the box's, and a board
// with h = 0 is not taken for the goal when it differs from it.
struct EndCase {
    std::string name;
    std::string start;
    SearchOutcome outcome;
    // Independent of the outcome: a search can be Found on a board that differs from the goal, and
    // can give up with the goal as its last pick.
    bool endsOnGoal;
    std::string meaning;
    std::string lastSaid;  // the last step's choice, or the start's where nothing was expanded
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchEndSaid : public ::testing::TestWithParam<EndCase> {};

TEST_P(SearchEndSaid, AsItIs) {
    const EndCase& c = GetParam();
    const Board goal = B("1 2 3/4 5 6/7 8 0");
    CPuzzleSolver solver;
    solver.CreateRoot(B(c.start), goal);
    ASSERT_EQ(solver.Search(), c.outcome);
    const DescentSteps steps = StepsOfDescent(solver.Nodes(), goal, c.outcome);
    EXPECT_EQ(steps.endsOnGoal, c.endsOnGoal);
    EXPECT_EQ(OutcomeMeaning(steps), c.meaning);
    const std::vector<StepSentence> sentences = SentencesOfSearch(steps);
    // The list holds at least the start's sentence, so back() also works when nothing was
    // expanded.
    const std::string& last = sentences.back().choice;
    // Only a part is searched for, because the full sentence begins with the pick and its h.
    EXPECT_NE(last.find(c.lastSaid), std::string::npos) << last;
}

const EndCase kEndCases[] = {
    {"GoalReached", "1 2 3/4 0 6/7 5 8", SearchOutcome::Found, true, "本程序的搜索到达了末状态",
     "h=0：到达末状态，搜索完成。"},
    {"StartIsTheGoal", "1 2 3/4 5 6/7 8 0", SearchOutcome::Found, true, "本程序的搜索到达了末状态",
     "初状态就是末状态，无需展开。"},
    // Every tile in its goal cell, three blanks more: h = 0 on a board that is not the goal.
    {"ZeroOnABoardOfBlanks", "0 0 0/4 5 6/0 7 8", SearchOutcome::Found, false,
     "本程序的搜索在 h=0 的节点停止，提示框说找到了结果；但这个节点与末状态并不相同："
     "各数字（不算空格）都已在末状态中的位置上，而盘面有重复的数字或不止一个空格",
     "h=0：本程序的搜索就此停止；但这个节点与末状态并不相同。"},
    {"StartAtZeroNotTheGoal", "0 0 0/4 5 6/7 8 0", SearchOutcome::Found, false,
     "本程序的搜索在 h=0 的节点停止，提示框说找到了结果；但这个节点与末状态并不相同："
     "各数字（不算空格）都已在末状态中的位置上，而盘面有重复的数字或不止一个空格",
     "h=0，本程序的搜索就此停止，不再展开；但初状态与末状态并不相同。"},
    // Stuck: the box says everything was searched; the search only ran out of unseen children.
    {"StuckIsNotExhaustive", "0 1 2/3 4 5/6 7 8", SearchOutcome::Exhausted, false,
     "本程序的搜索展开一个节点时，它的子节点都已出现过，没有未访问的子节点可选，就此停止；"
     "它并没有搜索全部可能性，能否到达见下一行",
     "所有子节点都已出现过，无路可走，搜索停止。"},
    // The node count is checked before the goal: the last choice is the goal itself.
    {"GaveUpOnTheGoal", "5 0 1/7 3 2/8 6 4", SearchOutcome::GaveUp, true,
     "节点数达到上限，本程序的搜索放弃；它最后选中的子节点已是末状态，但搜索先查节点数",
     "这个子节点已是末状态，但搜索先查节点数"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SearchEndSaid, ::testing::ValuesIn(kEndCases), NameOfCase());

struct MovesCase {
    std::string name;
    std::int32_t moves;
    // Empty when the fewest number of moves is not known; the line then gives the path's length
    // alone.
    std::optional<std::int32_t> fewest;
    std::string said;
};

void PrintTo(const MovesCase& c, std::ostream* os) {
    *os << c.name;
}

class MovesSaid : public ::testing::TestWithParam<MovesCase> {};

TEST_P(MovesSaid, WithTheFewestBeside) {
    const MovesCase& c = GetParam();
    EXPECT_EQ(MovesLine(c.moves, c.fewest), c.said);
}

// 47 against 31 shows both numbers, while 31 against 31 says the path is already the shortest
// instead of repeating the number.
const MovesCase kMovesCases[] = {
    {"LongerThanTheFewest", 47, 31, "步数：47，最少 31 步"},
    {"TheFewest", 31, 31, "步数：31，已是最少步数"},
    {"FewestUnknown", 5, std::nullopt, "步数：5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MovesSaid, ::testing::ValuesIn(kMovesCases), NameOfCase());

struct ReachCase {
    std::string name;
    std::string start;
    std::string goal;
    std::optional<std::int32_t> fewest;
    std::string said;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

// With the blank left out, a sideways move keeps the tile order and an up or down move carries one
// tile past two others, so the parity of inversions never changes on a board three wide. 1 2 3/4 0
// 6/7 5 8 has two inversions (6 and 7 before 5) and the goal none, so it can be reached; swapping
// 7 and 8 gives one, so it cannot.
TEST_P(Reach, ByTheParityOfInversions) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(ReachSentence(B(c.start), B(c.goal), c.fewest), c.said);
}

// The rule needs both boards to hold 0 to 8 once each. A start with two 7s or a goal with a 9
// therefore gets "cannot tell" rather than a yes or no.
const ReachCase kReachCases[] = {
    {"SameParityWithTheFewestMoves", "1 2 3/4 0 6/7 5 8", "1 2 3/4 5 6/7 8 0", 2,
     "能，初状态与末状态的逆序数奇偶性相同，最少 2 步"},
    {"SameParityFewestUnknown", "1 2 3/4 0 6/7 5 8", "1 2 3/4 5 6/7 8 0", std::nullopt,
     "能，初状态与末状态的逆序数奇偶性相同"},
    {"TwoTilesSwapped", "1 2 3/4 5 6/8 7 0", "1 2 3/4 5 6/7 8 0", std::nullopt,
     "不能，初状态与末状态的逆序数奇偶性不同，怎样移动都到不了"},
    {"StartRepeatsATile", "1 2 3/4 5 6/7 7 0", "1 2 3/4 5 6/7 8 0", std::nullopt,
     "无法判断，初状态和末状态不都是 0 到 8 各出现一次的排列，逆序数奇偶性的规则不适用"},
    {"GoalOutOfRange", "1 2 3/4 5 6/7 8 0", "1 2 3/4 5 6/7 9 0", std::nullopt,
     "无法判断，初状态和末状态不都是 0 到 8 各出现一次的排列，逆序数奇偶性的规则不适用"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Reach, ::testing::ValuesIn(kReachCases), NameOfCase());

}  // namespace

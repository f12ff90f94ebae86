// ravo-solve --sweep --estimates as a user runs it: the table, its JSON (the keys of every
// estimate, and the values of the Manhattan sum against the plain reimplementation of
// OwnEstimates.h), the options it refuses in one clear line with status 2, and a row whose
// words the figures disprove, said loudly with status 1.

#include "search/estimates/Estimates.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/OwnEstimates.h"
#include "tools/analysis/EstimateSweep.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/EstimatesCli.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two runs of the command, one for the text and one for the JSON, are each made once and shared by
// the tests that read them. What they say of the Manhattan sum is compared with figures that
// OwnFiguresOf computes for the same goal. Refused command lines each get a run of their own. To
// see a row contradicted, MadeUpResult fills a sweep result by hand and WriteEstimatesOutputs gets
// it directly, with no sweep behind it.
constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

// The static local is filled at the first call and returned from then on, so the sweep over the
// boards is paid for once, whichever test comes first. It is const, so one test cannot change what
// the next one reads.
const CliRun& TextRun() {
    static const CliRun run = RunCli({"--sweep", "--estimates"});
    return run;
}

const CliRun& JsonRun() {
    static const CliRun run = RunCli({"--sweep", "--estimates", "--json"});
    return run;
}

// The line of the text that starts with the words and a blank, split at its blanks.
std::vector<std::string> LineOf(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The blank after the start keeps a word from matching a longer word that begins with it,
        // and rfind at position 0 looks only at the beginning of the line. A start that itself
        // begins with blanks therefore finds only indented lines.
        if (line.rfind(start + " ", 0) != 0) continue;
        std::istringstream words(line);
        std::vector<std::string> split;
        // Runs of blanks count as one, so the padding of the columns does not matter. A cell that
        // holds blanks, such as "NO (row: yes)", would come out as three pieces and shift the
        // indexes after it.
        for (std::string word; words >> word;) split.push_back(word);
        return split;
    }
    // Empty when no line matches, so a caller must check the size before it takes an element.
    return {};
}

TEST(EstimatesCliText, HasALineForEveryEstimateInEachTable) {
    const CliRun& run = TextRun();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("goal 1 2 3/4 5 6/7 8 0\n181440 boards can reach the goal", 0), 0u);
    const std::vector<std::string> head = LineOf(run.out, "h*-h");
    // The label "h*-h" is the first piece, hence one more than the estimates and i + 1 below. This
    // has to be an ASSERT, since the loop indexes head up to that size.
    ASSERT_EQ(head.size(), kEstimates.size() + 1);
    for (std::size_t i = 0; i < kEstimates.size(); ++i) {
        const std::string word(kEstimates[i].info.word);
        EXPECT_EQ(head[i + 1], word);
        // The word itself and nine cells of one piece each. A row that its figures contradict
        // would give more pieces and fail here too.
        EXPECT_EQ(LineOf(run.out, word).size(), 10u) << word;
        // Where its largest h - h* and its largest step are first reached, indented.
        EXPECT_FALSE(LineOf(run.out, "  " + word).empty()) << word;
    }
}

// The Manhattan sum's figures as the plain reimplementation has them: admissible and
// consistent, 0 at most over h*, 1 at most over a move, 14 on the mean over the 181440 boards.
TEST(EstimatesCliText, GivesTheManhattanSumItsFigures) {
    const OwnFigures own = OwnFiguresOf(kGoal.cells, &OwnManhattan);
    const std::vector<std::string> line = LineOf(TextRun().out, "manhattan");
    ASSERT_EQ(line.size(), 10u);
    EXPECT_EQ(line[1], "yes");
    EXPECT_EQ(line[2], "yes");
    EXPECT_EQ(line[3], std::to_string(own.mostOver));
    EXPECT_EQ(line[4], std::to_string(own.mostStep));
    EXPECT_EQ(line[5], "0");
    EXPECT_EQ(line[6], "14.0000");
    EXPECT_EQ(line[8], std::to_string(own.exact));
    // The line feeds on both sides ask for the whole line, not for these words inside a longer
    // one.
    EXPECT_NE(TextRun().out.find("\n  manhattan dominates misplaced\n"), std::string::npos);
    EXPECT_EQ(TextRun().out.find("MISMATCH"), std::string::npos);
}

const std::set<std::string> kEstimateKeys{
    "admissible", "row_admissible", "most_over",  "most_over_at", "consistent",
    "row_consistent", "most_step", "most_step_from", "most_step_to", "goal_h",
    "h_sum",      "mean_h",         "mean_ratio", "exact",        "exact_share",
    "gap_hist",   "dominates"};

// A set forgets the order, so comparing two of them finds a missing or an extra key but not a
// moved one.
std::set<std::string> KeysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

TEST(EstimatesCliJson, HasAnObjectForEveryEstimateWithTheDocumentedKeys) {
    const CliRun& run = JsonRun();
    ASSERT_EQ(run.status, 0) << run.err;
    // ordered_json keeps the keys as they were written. The plain json type sorts them by name,
    // and the comparison of words with rows at the end could then not see the order of the output.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(KeysOf(json), (std::set<std::string>{"goal", "boards", "ratio_boards", "estimates"}));
    EXPECT_EQ(json["goal"], "1 2 3/4 5 6/7 8 0");
    std::vector<std::string> words;
    for (const auto& [word, object] : json["estimates"].items()) {
        words.push_back(word);
        EXPECT_EQ(KeysOf(object), kEstimateKeys) << word;
        for (const char* board : {"most_over_at", "most_step_from", "most_step_to"}) {
            EXPECT_EQ(KeysOf(object[board]), (std::set<std::string>{"board", "h", "h_star"}));
        }
    }
    std::vector<std::string> rows;
    for (const EstimateRow& row : kEstimates) rows.emplace_back(row.info.word);
    EXPECT_EQ(words, rows);
}

std::string BoardJson(const OwnCells& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // No separator before the first cell, a slash before cells 3 and 6, a blank before the
        // others: 1 to 8 and then 0 become "1 2 3/4 5 6/7 8 0".
        text += (i == 0 ? "" : i % 3 == 0 ? "/" : " ") + std::to_string(cells[i]);
    }
    return text;
}

TEST(EstimatesCliJson, GivesTheManhattanSumTheFiguresOfAPlainReimplementation) {
    const OwnFigures own = OwnFiguresOf(kGoal.cells, &OwnManhattan);
    const nlohmann::json json = nlohmann::json::parse(JsonRun().out);
    const nlohmann::json& m = json["estimates"]["manhattan"];
    EXPECT_EQ(json["boards"], own.boards);
    // One board fewer, because the goal's h* is 0 and a ratio to it has no value.
    EXPECT_EQ(json["ratio_boards"], own.boards - 1);
    EXPECT_EQ(m["admissible"], true);
    EXPECT_EQ(m["row_admissible"], true);
    EXPECT_EQ(m["most_over"], own.mostOver);
    // The largest h - h* is 0 here and every exact board reaches it, so this also fixes which of
    // the tied boards is named as the first.
    EXPECT_EQ(m["most_over_at"]["board"], BoardJson(own.overAt));
    EXPECT_EQ(m["most_over_at"]["h"], OwnManhattan(own.overAt, kGoal.cells));
    EXPECT_EQ(m["consistent"], true);
    EXPECT_EQ(m["most_step"], own.mostStep);
    EXPECT_EQ(m["most_step_from"]["board"], BoardJson(own.stepFrom));
    EXPECT_EQ(m["most_step_to"]["board"], BoardJson(own.stepTo));
    EXPECT_EQ(m["goal_h"], 0);
    EXPECT_EQ(m["h_sum"], own.valueSum);
    // Exact: the double the sum over the boards gives, not a rounded one.
    EXPECT_EQ(m["mean_h"].get<double>(), static_cast<double>(own.valueSum) / own.boards);
    // A sum of many fractions is rounded at each step and depends on the order of adding, hence a
    // tolerance. The mean and the share compared exactly are each one division of whole numbers.
    EXPECT_NEAR(m["mean_ratio"].get<double>(), own.ratioSum / (own.boards - 1), 1e-12);
    EXPECT_EQ(m["exact"], own.exact);
    EXPECT_EQ(m["exact_share"].get<double>(), static_cast<double>(own.exact) / own.boards);
    std::map<std::string, std::int64_t> gaps;
    // JSON keys are text, so the gaps are turned into text as well. Both maps then sort "10"
    // before "2", which does no harm to the comparison.
    for (const auto& [gap, boards] : own.gaps) gaps[std::to_string(gap)] = boards;
    EXPECT_EQ(m["gap_hist"].get<decltype(gaps)>(), gaps);
    EXPECT_NE(std::find(m["dominates"].begin(), m["dominates"].end(), "misplaced"),
              m["dominates"].end());
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // the first line on standard error
};

class EstimatesCliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EstimatesCliErrors, ExitTwoWithOneClearLineAndNothingPrinted) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the first line is compared, so more help may follow it. Without a line feed, find gives
    // npos and substr takes the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "ravo-solve: " + std::string(GetParam().message));
}

// '--by-depth' stands once after --estimates and once before it, since the refusal must not depend
// on the order. The render cases cover a picture's name, standard output and an ending that tells
// no format, each with its own words.
INSTANTIATE_TEST_SUITE_P(
    Usage, EstimatesCliErrors,
    ::testing::ValuesIn(std::vector<ErrorCase>{
        {"WithoutSweep", {"--estimates"}, "--estimates goes only with --sweep"},
        {"WithoutSweepBeforeABoard", {"--estimates", "123456708"},
         "--estimates goes only with --sweep"},
        {"WithByDepth", {"--sweep", "--estimates", "--by-depth"},
         "'--by-depth' does not go with --sweep --estimates"},
        {"AfterByDepth", {"--sweep", "--by-depth", "--estimates", "--json"},
         "'--by-depth' does not go with --sweep --estimates"},
        {"WithJobs", {"--sweep", "--jobs", "2", "--estimates"},
         "'--jobs' does not go with --sweep --estimates"},
        {"WithAHeuristic", {"--sweep", "--estimates", "--heuristic", "linear"},
         "'--heuristic' does not go with --sweep"},
        {"WithABoard", {"--sweep", "--estimates", "123456780"},
         "'123456780' does not go with --sweep"},
        {"AsAPicture", {"--sweep", "--estimates", "--render", "t.png"},
         "--sweep --estimates writes its table only as a page (FILE.html or FILE.htm), not as "
         "a PNG picture"},
        {"PageOnStandardOutput", {"--sweep", "--estimates", "--render", "-"},
         "--sweep --estimates writes its table only as a page (FILE.html or FILE.htm), not as "
         "a PNG picture on standard output, where the table goes"},
        {"InAnUnknownFormat", {"--sweep", "--estimates", "--render=t.txt"},
         "cannot tell the format of 't.txt': --sweep --estimates writes its table as a page "
         "(name it FILE.html or FILE.htm)"},
        {"GoalWithTwoBlanks", {"--sweep", "--estimates", "--goal", "1 2 3/4 5 6/7 0 0"},
         "--sweep needs a goal that holds each of 0 to 8 once; the goal board is "
         "1 2 3/4 5 6/7 0 0"},
    }),
    NameOfCase());

// A row of the table, made up, that says what the figures below disprove or bear out.
struct MismatchCase {
    const char* name;
    bool saysAdmissible;
    bool saysConsistent;
    // The largest h - h*: 0 or less bears out "admissible", so -1 does and 2 does not.
    std::int32_t mostOver;
    std::int32_t mostStep;
    // Consistency takes both a mostStep of at most 1 and a value of 0 here: a step of 1 with a
    // goal value of 1 still disproves it.
    std::int32_t goalValue;
    // Without the prefix "ravo-solve: MISMATCH: ". Empty when the row agrees with its figures, and
    // then the expected status is 0.
    std::vector<std::string> lines;  // on standard error
    const char* cells;               // the row's two cells in the text
};

class EstimatesRowMismatch : public ::testing::TestWithParam<MismatchCase> {};

// Two boards, the goal and one a move away. The result keeps a pointer to the row, so the row must
// outlive it. The figures need not fit each other: with mostOver 0 and mostStep 2, stepTo has h 2
// against h* 1, and the row still counts as admissible because mostOver says so.
EstimateSweepResult MadeUpResult(const EstimateRow& row, const MismatchCase& c) {
    EstimateSweepResult result;
    result.goal = kGoal;
    result.boards = 2;
    result.ratioBoards = 1;
    EstimateFigures figures;
    figures.estimate = &row;
    figures.mostOver = c.mostOver;
    // With h* at 1, h is 1 + mostOver, so that their difference is the figure itself: 2 gives "h
    // 3, h* 1" in the message, and -1 gives "h 0, h* 1".
    figures.overAt = {Board{{1, 2, 3, 4, 5, 6, 7, 0, 8}}, 1 + c.mostOver, 1};
    figures.mostStep = c.mostStep;
    figures.stepFrom = {kGoal, c.goalValue, 0};
    figures.stepTo = {Board{{1, 2, 3, 4, 5, 0, 7, 8, 6}}, c.goalValue + c.mostStep, 1};
    figures.goalValue = c.goalValue;
    // The key is h* - h, the other way round from mostOver: an overstatement by 2 is the gap -2.
    figures.gaps = {{-c.mostOver, 1}, {0, 1}};
    result.estimates = {figures};
    result.larger = {{0}};
    return result;
}

TEST_P(EstimatesRowMismatch, IsSaidOnStandardErrorAndInTheTableWithStatusOne) {
    const MismatchCase& c = GetParam();
    const EstimateRow row{{"madeup", "made up", "编造", "", c.saysAdmissible, c.saysConsistent},
                          9, nullptr};
    const EstimateSweepResult result = MadeUpResult(row, c);
    CommandLine options;
    std::ostringstream out;
    std::ostringstream err;
    // Options left at their defaults choose the text table, which goes to out.
    EXPECT_EQ(WriteEstimatesOutputs(options, result, out, err), c.lines.empty() ? 0 : 1);
    std::string expected;
    for (const std::string& line : c.lines) expected += "ravo-solve: MISMATCH: " + line + "\n";
    // The whole of standard error, so an extra line fails as well, and the line on admissibility
    // must come before the one on consistency.
    EXPECT_EQ(err.str(), expected);
    // The name is padded to ten characters, six letters and four blanks, and the blanks between
    // the two cells are compared too.
    EXPECT_NE(out.str().find("madeup    " + std::string(c.cells)), std::string::npos) << out.str();
    for (const std::string& line : c.lines) {
        EXPECT_NE(out.str().find("\nMISMATCH: " + line + "\n"), std::string::npos) << line;
    }
}

// A row that claims too little is a mismatch like one that claims too much: the last case says no
// twice, its figures bear out both, and it gets two lines. In the second case only admissibility
// is contradicted, since the row admits it is not consistent.
INSTANTIATE_TEST_SUITE_P(
    Rows, EstimatesRowMismatch,
    ::testing::ValuesIn(std::vector<MismatchCase>{
        {"AgreesWithItsRow", true, true, 0, 1, 0, {}, "yes         yes"},
        {"SaysAdmissibleButOverstates", true, false, 2, 3, 0,
         {"the row of 'madeup' says it is admissible, but the largest h - h* is 2, first on "
          "1 2 3/4 5 6/7 0 8 (h 3, h* 1)"},
         "NO (row: yes)  no"},
        {"SaysConsistentButStepsByTwo", true, true, 0, 2, 0,
         {"the row of 'madeup' says it is consistent, but the largest change of h over one move "
          "is 2, first from 1 2 3/4 5 6/7 8 0 (h 0, h* 0) to 1 2 3/4 5 0/7 8 6 (h 2, h* 1), and "
          "h(goal) = 0"},
         "yes         NO (row: yes)"},
        {"SaysConsistentButTheGoalIsNotZero", true, true, 0, 1, 1,
         {"the row of 'madeup' says it is consistent, but the largest change of h over one move "
          "is 1, first from 1 2 3/4 5 6/7 8 0 (h 1, h* 0) to 1 2 3/4 5 0/7 8 6 (h 2, h* 1), and "
          "h(goal) = 1"},
         "yes         NO (row: yes)"},
        {"SaysNeitherButIsBoth", false, false, -1, 1, 0,
         {"the row of 'madeup' says it is not admissible, but the largest h - h* is -1, first "
          "on 1 2 3/4 5 6/7 0 8 (h 0, h* 1)",
          "the row of 'madeup' says it is not consistent, but the largest change of h over one "
          "move is 1, first from 1 2 3/4 5 6/7 8 0 (h 0, h* 0) to 1 2 3/4 5 0/7 8 6 (h 1, h* 1), "
          "and h(goal) = 0"},
         "YES (row: no)  YES (row: no)"},
    }),
    NameOfCase());

TEST(EstimatesRowMismatchJson, GivesWhatWasFoundBesideWhatTheRowSays) {
    // MadeUpResult reads only the three numbers, so the name, the lines and the cells stay empty.
    const MismatchCase c{"", true, true, 2, 1, 0, {}, ""};
    const EstimateRow row{{"madeup", "made up", "编造", "", true, true}, 9, nullptr};
    const std::vector<std::string_view> args{"--estimates", "--json"};
    CommandLine options;
    // The reader gets the arguments without --sweep itself, and an empty optional means that it
    // refused nothing.
    ASSERT_FALSE(ReadSweepLine(args, options).has_value());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(WriteEstimatesOutputs(options, MadeUpResult(row, c), out, err), 1);
    // parse throws on anything but JSON, so the mismatch may be told in words on err but not in
    // out.
    const nlohmann::json json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["estimates"]["madeup"]["admissible"], false);
    EXPECT_EQ(json["estimates"]["madeup"]["row_admissible"], true);
    EXPECT_EQ(json["estimates"]["madeup"]["consistent"], true);
    EXPECT_NE(err.str().find("MISMATCH: the row of 'madeup' says it is admissible"),
              std::string::npos);
}

}  // namespace

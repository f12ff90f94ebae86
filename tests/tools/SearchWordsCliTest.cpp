// The words that choose a search, its estimate and its weight, held against the tables of
// searches and estimates: a word the tables do not hold is refused with one line and status 2,
// never read as the default, and the help names every row of both tables.

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/cli/ExitStatus.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kOneMove = "1 2 3/4 5 6/7 0 8";

// "a, b or c", as a refusal lists the words it would take.
std::string Listed(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

std::vector<std::string> SearchWords(bool (*holds)(const SearchRow&)) {
    std::vector<std::string> words;
    for (const SearchRow& row : Searches()) {
        if (holds(row)) words.emplace_back(row.word);
    }
    return words;
}

std::vector<std::string> AllSearchWords() {
    return SearchWords([](const SearchRow&) { return true; });
}

std::vector<std::string> EstimateWords() {
    std::vector<std::string> words;
    for (const EstimateRow& row : kEstimates) words.emplace_back(row.info.word);
    return words;
}

std::string UnknownAlgorithm(const std::string& word) {
    return "unknown algorithm '" + word + "' (use " + Listed(AllSearchWords()) + ")";
}

std::string UnknownHeuristic(const std::string& word) {
    return "unknown heuristic '" + word + "' (use " + Listed(EstimateWords()) + ")";
}

std::string BadWeight(const std::string& value) {
    return "--weight takes a number from 1 to 10 with at most one digit after the point, not '" +
           value + "'";
}

// Refused with a search that takes no weight.
std::string WeightWithout(const std::string& search) {
    return "--weight goes only with --algorithm " +
           Listed(SearchWords([](const SearchRow& row) { return row.takesWeight; })) +
           " (the search '" + search + "' takes none)";
}

std::string HeuristicWithout(const std::string& search) {
    return "--heuristic goes only with --algorithm " +
           Listed(SearchWords([](const SearchRow& row) { return row.takesEstimate; })) +
           " (the search '" + search + "' takes none)";
}

std::string LimitWithout(const std::string& search) {
    return "--limit goes only with --algorithm " +
           Listed(SearchWords([](const SearchRow& row) { return row.takesLimit; })) +
           " (the search '" + search + "' takes none)";
}

const std::string kLimitRange = "--limit takes a whole number from 0 to 100, not ";

struct WordCase {
    const char* name;
    std::vector<std::string> args;  // before the start board
    std::string line;               // the first line on standard error, after the name
};

class WordNotInTheTables : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordNotInTheTables, IsRefusedWithOneLineAndStatusTwo) {
    const WordCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back(kOneMove);
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "ravo-solve: " + c.line + "\n");
    // Nothing was searched: no default stood in for the word.
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, WordNotInTheTables,
    ::testing::ValuesIn(std::vector<WordCase>{
        {"UnknownAlgorithm", {"--algorithm", "nosuch"}, UnknownAlgorithm("nosuch")},
        // The depth limit: only with the search that takes it, which needs it, from 0 to 100.
        {"LimitWithoutDepthLimitedSearch", {"--algorithm", "ids", "--limit", "5"},
         LimitWithout("ids")},
        {"LimitWithTheDefaultSearch", {"--limit", "5"}, LimitWithout("described")},
        {"DepthLimitedWithoutLimit", {"--algorithm", "dls"},
         "--algorithm dls needs --limit L, its depth limit"},
        {"NegativeLimit", {"--algorithm", "dls", "--limit=-1"}, kLimitRange + "'-1'"},
        {"HugeLimit", {"--algorithm", "dls", "--limit", "99999999999999999999"},
         kLimitRange + "'99999999999999999999'"},
        {"LimitAboveTheMost", {"--algorithm", "dls", "--limit", "101"}, kLimitRange + "'101'"},
        {"LimitNotANumber", {"--algorithm", "dls", "--limit", "deep"}, kLimitRange + "'deep'"},
        {"LimitWithCompare", {"--compare", "--limit", "5"},
         "--compare runs every search and prints only its table; it takes no --limit"},
        // An estimate goes only with a search that takes one.
        {"HeuristicWithIterativeDeepening", {"--algorithm", "ids", "--heuristic", "manhattan"},
         HeuristicWithout("ids")},
        {"HeuristicWithBidirectional", {"--algorithm", "bidir", "--heuristic", "pdb"},
         HeuristicWithout("bidir")},
        {"AlgorithmInCapitals", {"--algorithm", "ASTAR"}, UnknownAlgorithm("ASTAR")},
        {"AlgorithmByItsTableName", {"--algorithm=A*"}, UnknownAlgorithm("A*")},
        {"EmptyAlgorithm", {"--algorithm="}, "option '--algorithm' needs a value"},
        {"UnknownHeuristicAlone", {"--heuristic", "nosuch"}, UnknownHeuristic("nosuch")},
        {"UnknownHeuristicWithAStar",
         {"--algorithm", "astar", "--heuristic", "nosuch"},
         UnknownHeuristic("nosuch")},
        {"HeuristicByItsTableName",
         {"--algorithm", "greedy", "--heuristic", "Manhattan"},
         UnknownHeuristic("Manhattan")},
        {"EmptyHeuristic",
         {"--algorithm", "astar", "--heuristic", ""},
         "option '--heuristic' needs a value"},
        {"EmptyHeuristicJoined",
         {"--algorithm", "astar", "--heuristic="},
         "option '--heuristic' needs a value"},
        {"LinearWithBreadthFirst",
         {"--algorithm", "bfs", "--heuristic", "linear"},
         HeuristicWithout("bfs")},
        {"WeightBelowOne", {"--algorithm", "wastar", "--weight", "0.5"}, BadWeight("0.5")},
        {"WeightAboveTen", {"--algorithm", "wastar", "--weight", "11"}, BadWeight("11")},
        {"WeightJustAboveTen", {"--algorithm", "wastar", "--weight", "10.1"}, BadWeight("10.1")},
        {"WeightWithTwoDecimals", {"--algorithm", "wastar", "--weight", "1.55"}, BadWeight("1.55")},
        {"WeightNotANumber", {"--algorithm", "wastar", "--weight", "x"}, BadWeight("x")},
        {"WeightWithAPointAndNoDigit", {"--algorithm", "wastar", "--weight=2."}, BadWeight("2.")},
        {"WeightWithASign", {"--algorithm", "wastar", "--weight", "+2"}, BadWeight("+2")},
        {"EmptyWeight", {"--algorithm", "wastar", "--weight="}, "option '--weight' needs a value"},
        {"WeightWithAStar", {"--algorithm", "astar", "--weight", "2"}, WeightWithout("astar")},
        {"WeightWithGreedy", {"--weight", "2", "--algorithm", "greedy"}, WeightWithout("greedy")},
        {"WeightWithBreadthFirst", {"--algorithm", "bfs", "--weight", "2"}, WeightWithout("bfs")},
        {"WeightWithDescribed",
         {"--algorithm", "described", "--weight", "2"},
         WeightWithout("described")},
        {"WeightAlone", {"--weight", "2"}, WeightWithout("described")},
        {"WeightWithCompare",
         {"--compare", "--weight", "2"},
         "--compare runs every search and prints only its table; it takes no --weight"},
    }),
    NameOfCase());

// Each word of the tables is taken as it is written there. A search that needs a depth limit
// runs under the limit 0 first, which cuts the start and says so, then under the limit 1.
TEST(WordsOfTheTables, AreEachTaken) {
    for (const SearchRow& search : Searches()) {
        std::vector<std::string> args{"--algorithm", std::string(search.word)};
        if (search.takesLimit) {
            std::vector<std::string> cut = args;
            cut.insert(cut.end(), {"--limit", "0", kOneMove});
            const CliRun r = RunCli(cut);
            EXPECT_EQ(r.status, kExitNotFound) << search.word << ": " << r.err;
            EXPECT_EQ(r.out, "LimitReached 0\nexpanded 0\ngenerated 1\nchildren_made 0\n")
                << search.word;
            EXPECT_EQ(r.err, "") << search.word;
            args.insert(args.end(), {"--limit", "1"});
        }
        args.push_back(kOneMove);
        const CliRun r = RunCli(args);
        EXPECT_EQ(r.status, kExitFound) << search.word << ": " << r.err;
        if (!search.takesEstimate) continue;
        for (const EstimateRow& estimate : kEstimates) {
            const CliRun e = RunCli({"--algorithm", std::string(search.word), "--heuristic",
                                     std::string(estimate.info.word), kOneMove});
            EXPECT_EQ(e.status, kExitFound) << search.word << " " << estimate.info.word << ": "
                                            << e.err;
        }
    }
}

std::string Help() {
    return RunCli({"--help"}).out;
}

// The help's paragraph of the option, from the line that starts with `head` to the next
// option's.
std::string Paragraph(const std::string& help, const std::string& head) {
    const std::size_t at = help.find("\n  " + head);
    if (at == std::string::npos) return {};
    return help.substr(at + 1, help.find("\n  --", at + 1) - at);
}

// What the paragraph says of the word on the line that starts with it: the rest of that line,
// blanks left out; nothing without such a line.
std::optional<std::string> SaidOf(const std::string& paragraph, std::string_view word) {
    for (std::size_t begin = 0; begin < paragraph.size();) {
        std::size_t end = paragraph.find('\n', begin);
        if (end == std::string::npos) end = paragraph.size();
        const std::string line = paragraph.substr(begin, end - begin);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, word.size(), word) == 0 &&
            line.size() > first + word.size() && line[first + word.size()] == ' ') {
            const std::size_t said = line.find_first_not_of(' ', first + word.size());
            return said == std::string::npos ? std::string() : line.substr(said);
        }
        begin = end + 1;
    }
    return std::nullopt;
}

// The help lists each search's word in the option's choice and on a line of its own with what
// its row says of it (its beginning, which no wrapping moves).
TEST(HelpText, ListsEverySearchOfTheTable) {
    std::string choice;
    for (const SearchRow& search : Searches()) {
        choice += (choice.empty() ? "" : "|") + std::string(search.word);
    }
    const std::string paragraph = Paragraph(Help(), "--algorithm " + choice + "\n");
    ASSERT_FALSE(paragraph.empty()) << choice;
    for (const SearchRow& search : Searches()) {
        const std::optional<std::string> said = SaidOf(paragraph, search.word);
        ASSERT_TRUE(said) << search.word << " in\n" << paragraph;
        EXPECT_EQ(said->substr(0, 20), search.says.substr(0, 20)) << search.word;
    }
}

TEST(HelpText, ListsEveryEstimateOfTheTable) {
    std::string choice;
    for (const EstimateRow& estimate : kEstimates) {
        choice += (choice.empty() ? "" : "|") + std::string(estimate.info.word);
    }
    const std::string paragraph = Paragraph(Help(), "--heuristic " + choice + "\n");
    ASSERT_FALSE(paragraph.empty()) << choice;
    for (const EstimateRow& estimate : kEstimates) {
        const std::optional<std::string> said = SaidOf(paragraph, estimate.info.word);
        ASSERT_TRUE(said) << estimate.info.word << " in\n" << paragraph;
        EXPECT_EQ(said->substr(0, 20), estimate.info.says.substr(0, 20)) << estimate.info.word;
    }
}

// The weight's range and default as the searches' table has them.
TEST(HelpText, GivesTheWeightsRangeAndDefault) {
    const std::string text = Paragraph(Help(), "--weight W");
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(FormatWeight(kLeastWeight) + " to " + FormatWeight(kMostWeight)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("(default " + FormatWeight(SearchWeight{}) + ")"), std::string::npos)
        << text;
    const auto weighted = [](const SearchRow& row) { return row.takesWeight; };
    for (const std::string& word : SearchWords(weighted)) {
        EXPECT_NE(text.find("--algorithm " + word), std::string::npos) << text;
    }
}

}  // namespace

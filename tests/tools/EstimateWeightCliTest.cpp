// ravo-solve with the linear-conflict estimate and with weighted A*: the start's h by each
// estimate worked out by hand, the linear conflict's lead over Manhattan distances on the
// farthest board, weighted A* at W = 1 as A* itself, and every search's path held against the
// shortest length, from the tables of searches and estimates.

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/ExitStatus.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// 31 moves from 1 2 3/4 5 6/7 8 0, as far as a board can be.
constexpr const char* kFarthest = "8 6 7/2 5 4/3 0 1";
// Greedy by Manhattan distances ends 23 moves on; the shortest path has 21.
constexpr const char* kTwentyOne = "5 0 1/7 3 2/8 6 4";
constexpr const char* kFiveMoves = "1 2 3/5 7 6/4 0 8";

// The first three lines of a search's output: "Found M", "expanded E", "generated G".
struct Counts {
    std::string outcome;
    std::int32_t moves = -1;
    std::int32_t expanded = -1;
    std::int32_t generated = -1;
};

std::optional<Counts> CountsIn(const std::string& out) {
    Counts counts;
    char outcome[16] = {};
    if (std::sscanf(out.c_str(), "%15s %d\nexpanded %d\ngenerated %d\n", outcome, &counts.moves,
                    &counts.expanded, &counts.generated) != 4) {
        return std::nullopt;
    }
    counts.outcome = outcome;
    return counts;
}

CliRun Search(const std::string& search, const std::string& estimate, const char* start,
              const std::string& weight = {}, std::optional<std::int32_t> limit = {}) {
    std::vector<std::string> args{"--algorithm", search};
    if (!estimate.empty()) args.insert(args.end(), {"--heuristic", estimate});
    if (!weight.empty()) args.insert(args.end(), {"--weight", weight});
    if (limit) args.insert(args.end(), {"--limit", std::to_string(*limit)});
    args.push_back(start);
    return RunCli(args);
}

Counts CountsOf(const std::string& search, const std::string& estimate, const char* start,
                const std::string& weight = {}) {
    const CliRun r = Search(search, estimate, start, weight);
    EXPECT_EQ(r.status, kExitFound) << search << " " << estimate << ": " << r.err;
    const std::optional<Counts> counts = CountsIn(r.out);
    EXPECT_TRUE(counts) << r.out.substr(0, 80);
    return counts.value_or(Counts{});
}

TEST(AStarByLinearConflict, FindsTheFarthestBoardExpandingFewerThanByManhattan) {
    const Counts linear = CountsOf("astar", "linear", kFarthest);
    const Counts manhattan = CountsOf("astar", "manhattan", kFarthest);
    const Counts misplaced = CountsOf("astar", "misplaced", kFarthest);
    EXPECT_EQ(linear.outcome, "Found");
    EXPECT_EQ(linear.moves, 31);
    EXPECT_EQ(manhattan.moves, 31);
    // Manhattan distances plus the conflicts is never less, and here it is more: fewer
    // boards of f below 31 to expand. Neither of the other estimates' counts is printed.
    EXPECT_LT(linear.expanded, manhattan.expanded);
    EXPECT_LT(linear.generated, manhattan.generated);
    EXPECT_LT(manhattan.expanded, misplaced.expanded);
    EXPECT_NE(linear.expanded, misplaced.expanded);
}

// The start's h, the first entry of the JSON's order, by each estimate.
//   2 1 3/5 4 6/7 8 0: tiles 2, 1, 5 and 4 one cell off (Manhattan 4, misplaced 4); 2 and 1
//   block each other in the top row, 5 and 4 in the middle one: one tile of each pair must
//   leave its row, 2 moves each: linear 4 + 4 = 8.
//   3 2 1/6 5 4/7 8 0: 3, 1, 6 and 4 two cells off (Manhattan 8, misplaced 4); in each of the
//   top rows the three tiles stand reversed, and two of them must leave it for the three to
//   pass: linear 8 + 2 * 4 = 16 (not 8 + 2 * 6, which counts the three pairs of each row).
//   1 2 3/5 7 6/4 0 8: no two tiles of a line stand in each other's way: linear = Manhattan 5;
//   misplaced 4 (5, 7, 4 and 8).
struct StartHCase {
    const char* name;
    const char* estimate;
    const char* start;
    int h;
};

class StartH : public ::testing::TestWithParam<StartHCase> {};

TEST_P(StartH, IsTheEstimatesValue) {
    const StartHCase& c = GetParam();
    const CliRun r = RunCli({"--json", "--algorithm", "astar", "--heuristic", c.estimate, c.start});
    EXPECT_EQ(r.status, kExitFound) << r.err;
    const std::size_t order = r.out.find("\"order\":[{");
    ASSERT_NE(order, std::string::npos) << r.out.substr(0, 200);
    const std::size_t h = r.out.find(",\"h\":", order);
    ASSERT_NE(h, std::string::npos);
    EXPECT_EQ(std::stoi(r.out.substr(h + 5)), c.h) << r.out.substr(order, 80);
    EXPECT_NE(r.out.find("\"heuristic\":\"" + std::string(c.estimate) + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, StartH,
    ::testing::ValuesIn(std::vector<StartHCase>{
        {"ManhattanOfTwoSwappedPairs", "manhattan", "2 1 3/5 4 6/7 8 0", 4},
        {"MisplacedOfTwoSwappedPairs", "misplaced", "2 1 3/5 4 6/7 8 0", 4},
        {"LinearOfTwoSwappedPairs", "linear", "2 1 3/5 4 6/7 8 0", 8},
        {"ManhattanOfTwoReversedRows", "manhattan", "3 2 1/6 5 4/7 8 0", 8},
        {"MisplacedOfTwoReversedRows", "misplaced", "3 2 1/6 5 4/7 8 0", 4},
        {"LinearOfTwoReversedRows", "linear", "3 2 1/6 5 4/7 8 0", 16},
        {"LinearWithoutConflicts", "linear", kFiveMoves, 5},
        {"MisplacedWithoutConflicts", "misplaced", kFiveMoves, 4},
    }),
    NameOfCase());

TEST(WeightedAStar, AtTwoEndsTwoMovesAboveTheShortest) {
    const CliRun r = Search("wastar", "", kTwentyOne, "2");
    EXPECT_EQ(r.status, kExitFound);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "Found 23\n");
}

TEST(WeightedAStar, TakesTwoWhereNoWeightIsGiven) {
    for (const char* start : {kTwentyOne, kFiveMoves}) {
        const CliRun plain = Search("wastar", "", start);
        const CliRun two = Search("wastar", "", start, "2");
        EXPECT_EQ(plain.status, kExitFound);
        EXPECT_EQ(plain.out, two.out) << start;
    }
}

TEST(WeightedAStar, JsonGivesTheWeightAfterTheHeuristic) {
    const CliRun r = RunCli({"--json", "--algorithm", "wastar", "--weight=1.5", kFiveMoves});
    EXPECT_EQ(r.out.rfind("{\"algorithm\":\"wastar\",\"heuristic\":\"manhattan\",\"weight\":1.5,"
                          "\"outcome\":\"Found\",\"moves\":5,",
                          0),
              0u)
        << r.out.substr(0, 120);
    const CliRun astar = RunCli({"--json", "--algorithm", "astar", kFiveMoves});
    EXPECT_EQ(astar.out.find("\"weight\""), std::string::npos);
}

// f = g + 1 * h orders as A* does, ties by h and then by the order added alike: the same
// counts and the same path, with each estimate.
struct BoardCase {
    const char* name;
    const char* start;
};

class WeightOne : public ::testing::TestWithParam<BoardCase> {};

TEST_P(WeightOne, SearchesAsAStarDoes) {
    for (const EstimateRow& estimate : kEstimates) {
        const std::string word(estimate.info.word);
        const CliRun weighted = Search("wastar", word, GetParam().start, "1");
        const CliRun astar = Search("astar", word, GetParam().start);
        EXPECT_EQ(weighted.status, kExitFound) << word;
        EXPECT_EQ(weighted.out, astar.out) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, WeightOne,
                         ::testing::ValuesIn(std::vector<BoardCase>{
                             {"FiveMoves", kFiveMoves},
                             {"TwentyOneMoves", kTwentyOne},
                             {"ThirtyOneMoves", kFarthest},
                         }),
                         NameOfCase());

// Every search of the table with every estimate it takes (weighted A* at several weights)
// against the shortest length: a search whose row says its path is a shortest one finds one
// where the estimate never overstates; weighted A* with such an estimate stays within W times
// the shortest; every other search is at least as long. A search that needs a depth limit
// finds a shortest path under the limit of the shortest length, and none under one less.
class PathAgainstShortest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(PathAgainstShortest, KeepsToWhatTheSearchsRowPromises) {
    const std::optional<std::vector<Board>> path =
        ShortestPath(B(GetParam().start), B("1 2 3/4 5 6/7 8 0"));
    ASSERT_TRUE(path);
    const auto shortest = static_cast<std::int32_t>(path->size()) - 1;
    for (const SearchRow& search : Searches()) {
        if (search.IsDescribed()) continue;
        std::vector<const EstimateRow*> estimates{nullptr};
        if (search.takesEstimate) {
            estimates.clear();
            for (const EstimateRow& estimate : kEstimates) estimates.push_back(&estimate);
        }
        std::vector<std::string> weights{""};
        if (search.takesWeight) weights = {"1", "1.5", "2", "5", "10"};
        for (const EstimateRow* estimate : estimates) {
            const std::string word = estimate ? std::string(estimate->info.word) : "";
            const bool admissible = estimate == nullptr || estimate->info.admissible;
            if (search.takesLimit) {
                const std::string name(search.word);
                const Counts within =
                    CountsIn(Search(name, word, GetParam().start, {}, shortest).out)
                        .value_or(Counts{});
                EXPECT_EQ(within.outcome, "Found") << name;
                EXPECT_EQ(within.moves, shortest) << name;
                const CliRun below = Search(name, word, GetParam().start, {}, shortest - 1);
                EXPECT_EQ(below.status, kExitNotFound) << name;
                EXPECT_EQ(CountsIn(below.out).value_or(Counts{}).outcome, "LimitReached") << name;
                continue;
            }
            for (const std::string& weight : weights) {
                const Counts counts =
                    CountsOf(std::string(search.word), word, GetParam().start, weight);
                const std::string what =
                    std::string(search.word) + " " + word + (weight.empty() ? "" : " W=" + weight);
                EXPECT_EQ(counts.outcome, "Found") << what;
                EXPECT_GE(counts.moves, shortest) << what;
                if (search.shortest && admissible) {
                    EXPECT_EQ(counts.moves, shortest) << what;
                }
                if (search.takesWeight && admissible) {
                    EXPECT_LE(counts.moves, std::stod(weight) * shortest) << what;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PathAgainstShortest,
                         ::testing::ValuesIn(std::vector<BoardCase>{
                             {"FiveMoves", kFiveMoves},
                             {"TwentyOneMoves", kTwentyOne},
                             {"ThirtyOneMoves", kFarthest},
                         }),
                         NameOfCase());

}  // namespace

/*
 * Compares the fast search with the engine's board by board, then checks the totals of a sweep
 * over the starts of a goal and the command line that runs it. The comparison hands board indexes
 * to several threads and brings back a count plus the text of one mismatch for the failure
 * message. Two tests of the sweep's totals read one shared result, computed on first use. The
 * processor test narrows the CPU set of its own thread and must put it back, since later tests run
 * on that thread. The command-line tests give RunSweepCli arguments and two string streams, then
 * judge its status and text.
 */
#include "search/board/BoardGeometry.h"
#include "tools/analysis/FastSearch.h"
#include "tools/analysis/Sweep.h"
#include "tools/cli/SweepCli.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <atomic>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <sched.h>

// GoogleTest finds this overload by argument-dependent lookup, so it stays outside the unnamed
// namespace below. Without it, a mismatch would not be printed as these three readable fields.
void PrintTo(const SearchSummary& s, std::ostream* os) {
    *os << "{outcome " << static_cast<int>(s.outcome) << ", nodes " << s.nodes << ", path "
        << s.pathLength << "}";
}

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

// The sanitizer build checks every 16th board: it is there to find memory errors, and the
// normal build compares all of them.
#ifdef RAVO_SANITIZED_BUILD
constexpr std::int64_t kStride = 16;
#else
// The stride divides the count and multiplies the index: at 16, 362880 boards become 22680, and
// the last index, 22679, maps to board 362864, still in range.
constexpr std::int64_t kStride = 1;
#endif

// Compares the fast path with the engine on boards [0, count) of `startAt`, on every core.
// Returns how many boards disagreed and records the first.
std::int64_t CountDisagreements(const Board& goal, std::int64_t count,
                                const std::function<Board(std::int64_t)>& startAt,
                                std::string& first) {
    // Each fetch_add hands out an index once, so no board is compared twice. A thread stops on its
    // first index at or past the count: with count 3 and two threads, 0, 1 and 2 are worked on,
    // while 3 and 4 end the loops.
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> bad{0};
    std::mutex firstMutex;
    auto work = [&] {
        // One searcher per thread, reused for board after board, so the threads share no search
        // state and a result that depended on the previous board could show up as a disagreement.
        FastSearcher fast(goal);
        for (std::int64_t i; (i = next.fetch_add(1)) < count;) {
            // Several threads call startAt at the same time, so it must not change shared data;
            // the two lambdas passed below only read.
            const Board start = startAt(i);
            const SearchSummary expected = EngineSummary(start, goal);
            const SearchSummary got = fast.Search(start);
            if (got == expected) continue;
            // The post-increment returns 0 to just one thread, which alone writes the text. That
            // is the first mismatch counted, not necessarily the one with the lowest index.
            if (bad++ == 0) {
                std::lock_guard lock(firstMutex);
                first = "start " + ::testing::PrintToString(start.cells) + ": engine " +
                        ::testing::PrintToString(expected) + ", fast " +
                        ::testing::PrintToString(got);
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; at least one thread must run,
    // or no board would be compared and the result would be a false 0.
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& t : threads) t = std::thread(work);
    // The threads hold references to this function's locals and to the caller's string, so they
    // must end before it returns. Joining also makes their writes visible here.
    for (auto& t : threads) t.join();
    return bad;
}

TEST(FastSearch, AgreesWithTheEngineOnEveryStartForTheDefaultGoal) {
    std::string first;
    EXPECT_EQ(CountDisagreements(kGoal, kPermutationCount / kStride,
                                 [](std::int64_t i) { return PermutationAt(i * kStride); }, first),
              0)
        << first;
}

TEST(FastSearch, AgreesWithTheEngineOnASampleForOtherGoals) {
    // The fixed seed repeats the same goals and samples on each run, so a failure can be
    // reproduced with the same standard library.
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> pick(0, kPermutationCount - 1);
    for (int g = 0; g < 6; ++g) {
        const Board goal = PermutationAt(pick(rng));
        std::vector<std::int64_t> sample(3000);
        // Indexes are drawn independently and may repeat, which merely compares a board twice.
        for (auto& index : sample) index = pick(rng);
        std::string first;
        SCOPED_TRACE(::testing::PrintToString(goal.cells));
        EXPECT_EQ(CountDisagreements(goal, std::ssize(sample),
                                     [&](std::int64_t i) { return PermutationAt(sample[i]); },
                                     first),
                  0)
            << first;
    }
}

// The sweep towards the default goal, run once for every test that reads it.
const SweepResult& DefaultGoalSweep() {
    // The dereference needs a goal that RunSweep accepts; for one that is no permutation it
    // returns an empty optional.
    static const SweepResult result = *RunSweep(kGoal, 2);
    return result;
}

// Adds the counts and ignores the values: {2: 3, 6: 1} gives 4 boards.
std::int64_t Total(const Histogram& hist) {
    std::int64_t total = 0;
    for (const auto& [value, count] : hist) total += count;
    return total;
}

TEST(Sweep, DefaultGoalCountsAddUp) {
    const SweepResult& r = DefaultGoalSweep();
    EXPECT_EQ(r.boards, kPermutationCount);
    // Legal moves preserve a parity that splits the boards into two equal halves, and a goal can
    // be reached only from its own half.
    EXPECT_EQ(r.solvable, kPermutationCount / 2);
    EXPECT_EQ(r.found + r.exhausted + r.gaveUp, r.boards);
    const auto sum = [](const auto& hist) {
        std::int64_t total = 0;
        for (const auto& [value, count] : hist) total += count;
        return total;
    };
    EXPECT_EQ(sum(r.nodesHist), r.boards);
    EXPECT_EQ(sum(r.foundPathHist), r.found);
    // The histogram is ordered by value, so its last key is the largest node count.
    EXPECT_LE(r.nodesHist.rbegin()->first, 287);
    // The goal itself is Found with one node and a path of length 0.
    EXPECT_EQ(r.foundPathHist.begin()->first, 0);
    EXPECT_GE(r.found, 1);
    // Unsolvable boards can never be Found.
    EXPECT_LE(r.found, r.solvable);
}

TEST(Sweep, DefaultGoalComparesEverySolvableStartWithItsShortestSolution) {
    const SweepResult& r = DefaultGoalSweep();
    const Histogram& optimal = r.comparison.optimalHist;
    const Histogram& excess = r.comparison.excessHist;
    EXPECT_EQ(Total(optimal), 181440);
    // The goal alone is 0 moves away, two boards 1 move, and the farthest two are 31 moves away.
    EXPECT_EQ(optimal.begin()->first, 0);
    EXPECT_EQ(optimal.begin()->second, 1);
    // The goal's blank is in a corner, where it has two moves.
    EXPECT_EQ(optimal.at(1), 2);
    EXPECT_EQ(HistMax(optimal), 31);
    EXPECT_EQ(optimal.at(31), 2);
    EXPECT_EQ(Total(excess), r.found);
    // Greedy is never shorter than shortest, and both differ by an even number of moves.
    EXPECT_EQ(excess.begin()->first, 0);
    // Each move takes the blank to a cell of the other checkerboard colour, so the cells where it
    // starts and ends fix whether a path is odd or even.
    for (const auto& [extra, count] : excess) EXPECT_EQ(extra % 2, 0) << extra;
    EXPECT_LE(HistMax(excess), r.MaxFoundPath());
}

// --jobs defaults to the processors this process may run on, not to all the machine has: under
// a CPU set of one processor (as taskset -c 0 gives), one thread.
TEST(UsableProcessors, AreThoseOfTheCpuSetNotOfTheMachine) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    // Processor 0 may be outside the set this process was given, so the test takes the lowest one
    // that is allowed.
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const unsigned usable = UsableProcessors();
    // The old set is restored before the result is checked, so a wrong count cannot leave later
    // tests confined to one processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(usable, 1u);
    // Asking again after the restore also shows that the count follows the current set and is not
    // kept from the first call.
    EXPECT_EQ(UsableProcessors(), static_cast<unsigned>(CPU_COUNT(&before)));
}

TEST(Sweep, AGoalThatIsNoPermutationIsRefusedAtOnce) {
    bool progressed = false;
    const auto progress = [&progressed](std::int64_t) { progressed = true; };
    // The 9 stands where 8 belongs: nine distinct values, yet not those of 0 to 8.
    EXPECT_FALSE(RunSweep(Board{{1, 2, 3, 4, 5, 6, 7, 9, 0}}, 2, progress).has_value());
    EXPECT_FALSE(progressed);
}

TEST(HistMean, WeighsEachValueByItsBoards) {
    // (2*3 + 6*1) / 4 = 3, where an unweighted mean of the values would be 4. An empty histogram
    // gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(HistMean(Histogram{{2, 3}, {6, 1}}), 3.0);
    EXPECT_DOUBLE_EQ(HistMean(Histogram{}), 0.0);
    EXPECT_EQ(HistMax(Histogram{}), 0);
}

TEST(SweepCli, JsonHasTheAgreedKeys) {
    std::vector<std::string_view> args{"--sweep", "--json", "--jobs", "2"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSweepCli(args, out, err, false), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The fragments are matched as plain text, so spacing and the order of neighbouring keys count
    // too. The 4 boards at distance 2 come from the two at distance 1, each with two moves that do
    // not lead back.
    for (const char* key : {"\"boards\":362880", "\"solvable\":181440", "\"Found\":",
                            "\"Exhausted\":", "\"GaveUp\":", "\"nodes_hist\":{",
                            "\"found_path_hist\":{\"0\":1,",
                            "\"optimal_hist\":{\"0\":1,\"1\":2,\"2\":4,", "\"optimal_mean\":21.97",
                            "\"optimal_max\":31,", "\"excess_hist\":{\"0\":", "\"excess_mean\":",
                            "\"excess_max\":"}) {
        EXPECT_NE(out.str().find(key), std::string::npos) << key;
    }
}

struct SweepErrorCase {
    const char* name;
    // The views do not own their text; the cases below use string literals, which last for the
    // whole run.
    std::vector<std::string_view> args;
    const char* message;
};

class SweepCliErrors : public ::testing::TestWithParam<SweepErrorCase> {};

// The message may be any part of the error text; a case whose message ends in a newline also pins
// where the line ends.
TEST_P(SweepCliErrors, ExitTwoWithAClearLine) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSweepCli(GetParam().args, out, err, false), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Usage, SweepCliErrors,
    ::testing::ValuesIn(std::vector<SweepErrorCase>{
        {"JobsWithoutValue", {"--sweep", "--jobs"}, "'--jobs' needs a value"},
        {"ZeroJobs", {"--sweep", "--jobs", "0"}, "--jobs takes a whole number from 1 to 256"},
        {"JobsNotANumber", {"--sweep", "--jobs", "x"}, "not 'x'"},
        {"TooManyJobs", {"--sweep", "--jobs", "999"}, "from 1 to 256"},
        {"GoalWithoutValue", {"--sweep", "--goal"}, "'--goal' needs a value"},
        {"ShortGoal", {"--sweep", "--goal", "1 2 3"}, "goal board: expected 9 values"},
        {"BoardArgument", {"--sweep", "123456780"}, "'123456780' does not go with --sweep"},
        // Counted 39,040 Found starts once, though no start can equal this goal.
        {"GoalWithoutBlank", {"--sweep", "--goal", "1 2 3 4 5 6 7 8 9"},
         "ravo-solve: --sweep needs a goal that holds each of 0 to 8 once; the goal board is "
         "1 2 3/4 5 6/7 8 9\n"},
        {"GoalWithTwoBlanks", {"--sweep", "--goal=1 2 3/4 5 6/7 0 0"},
         "the goal board is 1 2 3/4 5 6/7 0 0\n"},
        {"GoalWithNegativeTile", {"--sweep", "--goal", "-1 2 3/4 5 6/7 8 0"},
         "the goal board is -1 2 3/4 5 6/7 8 0\n"},
        {"ByDepthGoalWithTwoBlanks", {"--sweep", "--by-depth", "--goal", "1 2 3/4 5 6/7 0 0"},
         "ravo-solve: --sweep needs a goal that holds each of 0 to 8 once; the goal board is "
         "1 2 3/4 5 6/7 0 0\n"},
        {"ByDepthWithABoard", {"--sweep", "--by-depth", "123456780"},
         "'123456780' does not go with --sweep"},
        // Refused before the sweep runs, which takes a minute.
        {"RenderWithoutByDepth", {"--sweep", "--render", "t.html"},
         "--render goes with --sweep only with --by-depth or --estimates, whose tables it "
         "writes as a page (FILE.html or FILE.htm)\n"},
        {"ByDepthAsAPicture", {"--sweep", "--by-depth", "--render", "t.png"},
         "--sweep --by-depth writes its table only as a page (FILE.html or FILE.htm), not as a "
         "PNG picture\n"},
        {"ByDepthAsAPdf", {"--sweep", "--by-depth", "--render=t.PDF"}, "not as a PDF picture"},
        {"ByDepthPageOnStandardOutput", {"--sweep", "--by-depth", "--json", "--render", "-"},
         "not as a PNG picture on standard output, where the table goes"},
        {"ByDepthInAnUnknownFormat", {"--sweep", "--by-depth", "--render", "t.txt"},
         "cannot tell the format of 't.txt': --sweep --by-depth writes its table as a page "
         "(name it FILE.html or FILE.htm)"},
        {"ByDepthPageWithoutAName", {"--sweep", "--by-depth", "--render", "depth"},
         "cannot tell the format of 'depth'"},
        {"ByDepthWithAPictureOption", {"--sweep", "--by-depth", "--render", "t.html", "--scale",
                                       "2"},
         "'--scale' does not go with --sweep"},
    }),
    NameOfCase());

// "--name=value" works for every option that takes a value.
TEST(SweepCli, OptionValuesMayFollowAnEqualsSign) {
    std::vector<std::string_view> args{"--sweep", "--jobs=2", "--goal=1 2 3/4 5 6/7 0 8",
                                       "--json"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSweepCli(args, out, err, false), 0) << err.str();
    // The goal differs from the default, so finding it in the output proves that the value after
    // the equals sign was used.
    EXPECT_NE(out.str().find("\"goal\":\"1 2 3/4 5 6/7 0 8\""), std::string::npos) << out.str();
}

TEST(SweepCli, OnlyASweepFlagBeforeDoubleDashCounts) {
    EXPECT_TRUE(WantsSweep(std::vector<std::string_view>{"--json", "--sweep"}));
    EXPECT_FALSE(WantsSweep(std::vector<std::string_view>{"--", "--sweep"}));
}

}  // namespace

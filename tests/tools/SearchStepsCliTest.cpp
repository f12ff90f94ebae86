// ravo-solve --algorithm greedy|astar|wastar|bfs --render FILE.html: the page of the search's
// steps is written whole, byte for byte the page of the same search's steps, beside the usual
// output; nothing is written for a pair the search refuses, and a file that cannot be written is
// one line and status 2.

#include "tools/cli/ExitStatus.h"
#include "tools/replay/ReplayEngine.h"
#include "tools/replay/ReplayPage.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/SearchRequestOf.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// This goal is never passed on the command line, so the pages match only while the program's own
// default goal is this board.
constexpr const char* kGoal = "1 2 3/4 5 6/7 8 0";

struct PageCase {
    const char* name;
    std::vector<std::string> options;
    const char* search;    // the search the options ask for
    const char* estimate;  // its estimate, "" for none
    SearchWeight weight;
    const char* start;
};

class StepsPageFile : public ::testing::TestWithParam<PageCase> {};

TEST_P(StepsPageFile, HoldsThePageOfTheSearchsSteps) {
    if (!EngineEmbedded()) GTEST_SKIP() << "the page runs its search on the engine it carries";
    const PageCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("steps.html").toStdString();
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--render", path, c.start});
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, kExitFound);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("Found ", 0), 0u) << r.out;
    std::string error;
    const std::optional<std::string> page = WriteSearchStepsPage(
        RequestOf(c.search, c.estimate, B(c.start), B(kGoal), c.weight), SearchEnd::Found,
        &error);
    ASSERT_TRUE(page) << error;
    EXPECT_EQ(ReadWholeFile(path), *page);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, StepsPageFile,
    ::testing::ValuesIn(std::vector<PageCase>{
        {"AStarManhattan", {"--algorithm", "astar"}, "astar", "manhattan", {},
         "1 2 3/5 7 6/4 0 8"},
        {"GreedyMisplaced", {"--algorithm", "greedy", "--heuristic", "misplaced"}, "greedy",
         "misplaced", {}, "1 2 3/4 6 8/7 5 0"},
        {"AStarLinearConflict", {"--algorithm", "astar", "--heuristic", "linear"}, "astar",
         "linear", {}, "1 2 3/5 7 6/4 0 8"},
        {"WeightedAStarByDefaultTwo", {"--algorithm", "wastar"}, "wastar", "manhattan",
         SearchWeight{20}, "1 2 3/5 7 6/4 0 8"},
        {"WeightedAStarOneAndAHalf", {"--algorithm", "wastar", "--weight", "1.5"}, "wastar",
         "manhattan", SearchWeight{15}, "5 0 1/7 3 2/8 6 4"},
        {"BreadthFirst", {"--algorithm", "bfs"}, "bfs", "", {}, "1 2 3/4 0 6/7 5 8"},
        {"StartIsTheGoal", {"--algorithm", "astar"}, "astar", "manhattan", {}, kGoal},
    }),
    NameOfCase());

struct NoPageCase {
    const char* name;
    std::string file;  // in the temporary folder
    const char* start;
    std::string err;   // after the program's name; {} for the path
    bool needsEngine = false;  // refused only where a page could be written at all
};

class NoStepsPage : public ::testing::TestWithParam<NoPageCase> {};

TEST_P(NoStepsPage, IsOneLineAndStatusTwo) {
    const NoPageCase& c = GetParam();
    if (!EngineEmbedded() && c.needsEngine) GTEST_SKIP() << "no page is written without the engine";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/" + c.file;
    const CliRun r = RunCli({"--algorithm", "astar", "--render", path, c.start});
    EXPECT_EQ(r.status, kExitUsage);
    const std::string line = r.err.substr(0, r.err.find('\n'));
    EXPECT_NE(line.find(c.err), std::string::npos) << r.err;
    EXPECT_TRUE(FileNames(folder.path().toStdString()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, NoStepsPage,
    ::testing::ValuesIn(std::vector<NoPageCase>{
        {"UnsolvablePair", "steps.html", "2 1 3/4 5 6/7 8 0", "cannot reach the goal board"},
        {"RefusedStart", "steps.html", "1 1 3/4 5 6/7 8 0", "needs boards that hold each of"},
        {"FolderThatIsNot", "missing/steps.html", "1 2 3/4 5 6/7 0 8",
         "cannot write page '", true},
    }),
    NameOfCase());

// A build without the engine for the page writes no page of these searches, which run their
// search in the page: one line, status 2, nothing written.
TEST(StepsPageWithoutTheEngine, IsOneLineAndStatusTwo) {
    if (EngineEmbedded()) GTEST_SKIP() << "this build carries the engine";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("steps.html").toStdString();
    const CliRun r = RunCli({"--algorithm", "astar", "--render", path, "1 2 3/4 5 6/7 0 8"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("without the engine for the page"), std::string::npos) << r.err;
    EXPECT_TRUE(FileNames(folder.path().toStdString()).empty());
}

}  // namespace

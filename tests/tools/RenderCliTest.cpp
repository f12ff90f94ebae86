// ravo-solve --render: the picture is the view's drawing of the result, exactly the scroll
// range in size; after Exhausted the nodes made until the search got stuck; clear errors for
// bad options and paths.

#include "tools/cli/SolveCli.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs ravo-solve with --render and compares the PNG it writes, pixel by pixel, with the drawing
// Render makes in the test process from the same search. Standard output and the exit status are
// checked alongside, since asking for a picture must not alter what the command reports. The last
// tests cover paths that cannot be written and options that are refused.
struct PictureCase {
    std::string name;
    std::string start;
    std::vector<std::string> modeArgs;
    ViewMode mode;
    QSize size;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderPicture : public ::testing::TestWithParam<PictureCase> {
protected:
    // GoogleTest builds a new fixture for each case, so every case writes into an empty folder
    // that is removed afterwards.
    QTemporaryDir m_dir;
};

// The size comes from the table and the pixels from Render: a wrong size shared by the command and
// Render would pass the image comparison alone.
TEST_P(RenderPicture, WritesTheViewsDrawingAtTheSizeOfItsScrollRange) {
    const PictureCase& c = GetParam();
    const std::string path = m_dir.filePath("result.png").toStdString();
    std::vector<std::string> args{"--render", path};
    args.insert(args.end(), c.modeArgs.begin(), c.modeArgs.end());
    args.push_back(c.start);
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, kExitFound) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, RunCli({c.start}).out) << "the same lines as without --render";
    const QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), c.size);
    const QImage expected = Render(Solve(c.start), c.mode);
    // QImage equality also compares the pixel format, and a PNG need not load as RGB32, hence the
    // conversion.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);
}

// Both spellings, "--mode tree" and "--mode=result", are covered, and an empty list tests the
// default. The worked example is 440 high in both modes, but its result is only 150 wide, the same
// as a root alone.
const PictureCase kPictureCases[] = {
    {"WorkedExampleTreeByDefault", std::string(kWorkedStart), {}, ViewMode::Tree, {360, 440}},
    {"WorkedExampleTree", std::string(kWorkedStart), {"--mode", "tree"}, ViewMode::Tree,
     {360, 440}},
    {"WorkedExampleResult", std::string(kWorkedStart), {"--mode=result"}, ViewMode::Result,
     {150, 440}},
    {"RootAloneTree", std::string(kGoal), {}, ViewMode::Tree, {150, 90}},
    {"RootAloneResult", std::string(kGoal), {"--mode", "result"}, ViewMode::Result, {150, 90}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderPicture, ::testing::ValuesIn(kPictureCases),
                         NameOfCase());

TEST(RenderCli, ExhaustedDrawsTheNodesMadeUntilTheSearchGotStuck) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("stuck.png").toStdString();
    const CliRun run = RunCli({"--render", path, std::string(kExhaustedStart)});
    EXPECT_EQ(run.status, kExitNotFound) << run.err;
    EXPECT_EQ(run.err, "");
    // The 13 characters include the newline, so a count such as 340 would not match.
    EXPECT_EQ(run.out.substr(0, 13), "Exhausted 34\n");
    CPuzzleSolver solver;
    solver.CreateRoot(B(kExhaustedStart), B(kGoal));
    // Run has to come before Nodes is read, as it makes the nodes to be drawn. No value means that
    // no goal was reached, which the comparison relies on.
    ASSERT_FALSE(solver.Run().has_value());
    EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
              Render(solver.Nodes(), ViewMode::Tree));
}

TEST(RenderCli, GaveUpStillDrawsTheListItWasGiven) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("gaveup.png").toStdString();
    // The goal with 1 and 2 swapped, which no sequence of moves can solve; a picture must be
    // written all the same.
    const CliRun run = RunCli({"--render", path, "2 1 3/4 5 6/7 8 0"});
    EXPECT_EQ(run.status, kExitNotFound);
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

TEST(RenderCli, OptimalPrintsItsLinesAndStillWritesThePicture) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("optimal.png").toStdString();
    const CliRun run = RunCli({"--optimal", "--render", path, std::string(kWorkedStart)});
    EXPECT_EQ(run.status, kExitFound) << run.err;
    EXPECT_EQ(run.out, RunCli({"--optimal", std::string(kWorkedStart)}).out);
    // The leading newline means the Optimal line comes after other output, not first.
    EXPECT_NE(run.out.find("\nOptimal "), std::string::npos);
    // The picture shows the ordinary search's tree, the same as without --optimal.
    EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
              Render(Solve(kWorkedStart), ViewMode::Tree));
}

TEST(RenderCli, UnwritablePictureIsAnErrorWithStatus2) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // The first path lacks its parent folders; the second exists but is itself a folder.
    for (const QString& path : {dir.filePath("missing/folder/x.png"), dir.filePath("folder.png")}) {
        // The start is already the goal, so the search succeeds and the status can only come from
        // the failed picture.
        const CliRun run = RunCli({"--render", path.toStdString(), std::string(kGoal)});
        EXPECT_EQ(run.status, kExitUsage) << path.toStdString();
        EXPECT_NE(run.err.find("cannot write picture"), std::string::npos) << run.err;
    }
}

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RenderUsage, IsRefusedWithStatus2AndAClearMessage) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Empty output shows that the refusal comes before any result is printed.
    EXPECT_EQ(run.out, "");
}

// These cases are refused before drawing, so the relative name x.png is never meant to be created.
// A --render at the end of the line and one with nothing after its equals sign must give the same
// message.
const UsageCase kUsageCases[] = {
    {"ModeWithoutRender", {"--mode", "result", "123456780"}, "needs '--render FILE'"},
    {"UnknownMode", {"--render", "x.png", "--mode", "diagonal", "123456780"}, "unknown mode"},
    {"RenderWithoutValue", {"123456780", "--render"}, "'--render' needs a value"},
    {"EmptyRenderValue", {"--render=", "123456780"}, "'--render' needs a value"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderUsage, ::testing::ValuesIn(kUsageCases),
                         NameOfCase());

}  // namespace

// A picture on standard output has it to itself: --json and --optimal, whose output would have
// no place there, are refused as a usage error instead of being dropped; with a picture file
// they print as usual.

#include "tools/cli/SolveCli.h"

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct OutputCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for a picture file in a temporary folder
    int status;
    const char* outStart;  // what standard output starts with
    const char* message;   // a part of standard error ("" when it stays empty)
};

class PictureOnStandardOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(PictureOnStandardOutput, LeavesNoOutputDroppedSilently) {
    const OutputCase& c = GetParam();
    QTemporaryDir dir;
    const std::string picture = dir.path().toStdString() + "/tree.png";
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(arg == "@" ? picture : arg);
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out.rfind(c.outStart, 0), 0u) << r.out.substr(0, 40);
    if (*c.message == '\0') {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "nothing is written before the refusal";
    }
}

constexpr const char* kStart = "1 2 3/4 5 6/0 7 8";

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureOnStandardOutput,
    ::testing::ValuesIn(std::vector<OutputCase>{
        {"JsonWithDash", {"--json", "--render", "-", kStart}, kExitUsage, "",
         "ravo-solve: --json prints to standard output, which --render '-' takes for the "
         "picture (give the picture a file name)\n"},
        {"OptimalWithDash", {"--optimal", "--render=-", kStart}, kExitUsage, "",
         "ravo-solve: --optimal prints to standard output, which --render '-' takes"},
        {"OptimalWithDevStdout", {"--render", "/dev/stdout", "--optimal", kStart}, kExitUsage,
         "", "--render '/dev/stdout' takes for the picture"},
        {"JsonAndOptimalWithDash", {"--json", "--optimal", "--render", "-", kStart},
         kExitUsage, "", "--json prints to standard output"},
        {"DashAloneGivesThePng", {"--render", "-", kStart}, kExitFound, "\x89PNG", ""},
        {"JsonWithAFile", {"--json", "--render", "@", kStart}, kExitFound, "{\"outcome\"", ""},
        {"OptimalWithAFile", {"--optimal", "--render", "@", kStart}, kExitFound, "Found 6\n",
         ""},
    }),
    NameOfCase());

}  // namespace

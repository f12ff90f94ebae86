// What the sweep by depth gives once its table is made, read from the command line as
// ravo-solve reads it: the table or its JSON on standard output, the page in its file beside
// them, and a page that cannot be written reported after the table, with status 2.

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/DepthFixture.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/SweepCli.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

struct OutputCase {
    const char* name;
    std::vector<std::string> options;  // after --sweep --by-depth; "{page}" is the page's path
    const char* file;                  // the page's name in a folder of the test's own
    const char* printed;               // how standard output starts
    bool page;                         // whether the page is written
};

class ByDepthPageCli : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ByDepthPageCli, PrintsTheTableAndWritesThePageBesideIt) {
    const OutputCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string page = folder.path().toStdString() + "/" + c.file;
    std::vector<std::string> words{"--sweep", "--by-depth"};
    for (std::string option : c.options) {
        const std::size_t at = option.find("{page}");
        if (at != std::string::npos) option.replace(at, 6, page);
        words.push_back(option);
    }
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    CommandLine options;
    ASSERT_FALSE(ReadSweepLine(args, options).has_value());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(WriteByDepthOutputs(options, kGoal, MadeUpTable(3), out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().rfind(c.printed, 0), 0u) << out.str().substr(0, 80);
    const std::string written = ReadWholeFile(page);
    EXPECT_EQ(!written.empty(), c.page);
    if (c.page) EXPECT_TRUE(ParsePage(written).wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ByDepthPageCli,
    ::testing::ValuesIn(std::vector<OutputCase>{
        {"TableAlone", {}, "depth.html", "goal 1 2 3/4 5 6/7 8 0\n", false},
        {"JsonAlone", {"--json"}, "depth.html", "{\"goal\":", false},
        {"TableAndPage", {"--render", "{page}"}, "depth.html", "goal 1 2 3/4 5 6/7 8 0\n", true},
        {"JsonAndPage", {"--json", "--render", "{page}"}, "depth.html", "{\"goal\":", true},
        {"PageNamedHtmAfterAnEqualsSign", {"--render={page}"}, "DEPTH.HTM", "goal ", true},
    }),
    NameOfCase());

// The table is printed whole before the page is tried: a page that cannot be written loses
// nothing of it, and the status says that something failed.
TEST(ByDepthPageCliFailure, APageThatCannotBeWrittenExitsTwoAfterTheTable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string page = folder.path().toStdString() + "/no such folder/depth.html";
    const std::vector<std::string_view> args{"--by-depth", "--json", "--render", page};
    CommandLine options;
    ASSERT_FALSE(ReadSweepLine(args, options).has_value());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(WriteByDepthOutputs(options, kGoal, MadeUpTable(3), out, err), 2);
    EXPECT_EQ(out.str().substr(out.str().size() - 3), "]}\n");
    EXPECT_NE(err.str().find("ravo-solve: cannot write page '" + page + "': "),
              std::string::npos)
        << err.str();
}

}  // namespace

// The options that dress a picture: each needs --render, and --scale and --paper need the one
// format they serve; a bad value is a usage error with a clear line and nothing written.

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tools/cli/ExitStatus.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct UsageCase {
    std::string name;
    std::vector<std::string> args;  // "FILE" stands for a file in a temporary folder
    // The first line expected on stderr, without the "ravo-solve: " that the test puts in front.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderOptionUsage : public ::testing::TestWithParam<UsageCase> {
protected:
    // GoogleTest builds a new fixture for each case, so each one gets its own empty folder,
    // removed when the fixture goes.
    QTemporaryDir m_dir;
};

TEST_P(RenderOptionUsage, IsRefusedWithStatus2AndOneClearLineAndWritesNothing) {
    std::vector<std::string> args = GetParam().args;
    std::string file;
    for (std::string& arg : args) {
        // Searching back from position 0 makes this a prefix test: "FILE.png" becomes a path in
        // the folder, while "--scale" and "2" stay as they are.
        if (arg.rfind("FILE", 0) != 0) continue;
        file = m_dir.filePath(QString::fromStdString(arg)).toStdString();
        arg = file;
    }
    // The board goes last, after the options. The case without a value therefore writes
    // "--scale=": after a bare "--scale" this board would be the next argument and could be taken
    // for the value.
    args.push_back("123576408");
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, kExitUsage);
    // Only the first line is compared; if there is no newline, find gives npos and substr keeps
    // the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "ravo-solve: " + GetParam().message);
    EXPECT_EQ(run.out, "");
    // Cases without --render name no file, so the string is still empty and there is no path to
    // look for.
    if (!file.empty()) {
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
    }
}

const UsageCase kUsageCases[] = {
    {"CaptionWithoutRender", {"--caption"}, "option '--caption' needs '--render FILE'"},
    {"ShowHWithoutRender", {"--show-h"}, "option '--show-h' needs '--render FILE'"},
    {"ScaleWithoutRender", {"--scale", "2"}, "option '--scale' needs '--render FILE'"},
    {"PaperWithoutRender", {"--paper=a4"}, "option '--paper' needs '--render FILE'"},
    {"ScaleZero", {"--render", "FILE.png", "--scale", "0"}, "bad scale '0' (use 1, 2, 3 or 4)"},
    {"ScaleFive", {"--render", "FILE.png", "--scale=5"}, "bad scale '5' (use 1, 2, 3 or 4)"},
    {"ScaleNotANumber", {"--render", "FILE.png", "--scale", "2x"},
     "bad scale '2x' (use 1, 2, 3 or 4)"},
    {"ScaleNegative", {"--render", "FILE.png", "--scale=-1"}, "bad scale '-1' (use 1, 2, 3 or 4)"},
    {"ScaleWithoutValue", {"--render", "FILE.png", "--scale="}, "option '--scale' needs a value"},
    {"ScaleOfAnSvg", {"--render", "FILE.svg", "--scale", "2"},
     "option '--scale' goes only with a PNG or HTML picture"},
    {"ScaleOfAPdf", {"--render", "FILE.pdf", "--scale", "2"},
     "option '--scale' goes only with a PNG or HTML picture"},
    {"UnknownPaper", {"--render", "FILE.pdf", "--paper", "a3"},
     "unknown paper 'a3' (use a4 or letter)"},
    {"PaperOfAPng", {"--render", "FILE.png", "--paper", "a4"},
     "option '--paper' goes only with a PDF picture"},
    {"PaperOfThePage", {"--render", "FILE.html", "--paper", "letter"},
     "option '--paper' goes only with a PDF picture"},
    {"ScaleValueThatLooksLikeHelp", {"--render", "FILE.png", "--scale", "--help"},
     "bad scale '--help' (use 1, 2, 3 or 4)"},
    {"PaperValueThatLooksLikeHelp", {"--render", "FILE.pdf", "--paper", "--help"},
     "unknown paper '--help' (use a4 or letter)"},
    {"PageWithUnknownMode", {"--render", "FILE.html", "--mode", "list"},
     "unknown mode 'list' (use tree or result)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderOptionUsage, ::testing::ValuesIn(kUsageCases),
                         NameOfCase());

}  // namespace

// ravo-solve --page FILE.html: the page with the input panel alone, written whole where the
// build holds the engine for the page, refused with one line and status 2 where it does not;
// any other argument beside it is a usage error that writes nothing.

#include "tools/cli/ExitStatus.h"
#include "tools/replay/ReplayPage.h"

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The script the build made, or "" in a build without em++ (tests/tools/CMakeLists.txt).
const std::string kBuiltScript = RAVO_ENGINE_SCRIPT;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(PageCli, WritesThePanelPageWhereTheEngineIsBuilt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("panel.html").toStdString();
    const CliRun r = RunCli({"--page", path});
    if (kBuiltScript.empty()) {
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find("without the engine"), std::string::npos) << r.err;
        EXPECT_EQ(FileNames(folder.path().toStdString()), std::set<std::string>{});
        return;
    }
    EXPECT_EQ(r.status, kExitFound);
    EXPECT_EQ(r.err, "");
    std::string error;
    EXPECT_EQ(ReadWholeFile(path), WriteSearchInputPage(&error).value_or("")) << error;
}

TEST(PageCli, PanelPageIsReadWholeByAnXmlParserAndHidesTheEmptyReplay) {
    if (kBuiltScript.empty()) GTEST_SKIP() << "this build has no WebAssembly engine";
    std::string error;
    const std::optional<std::string> page = WriteSearchInputPage(&error);
    ASSERT_TRUE(page) << error;
    QXmlStreamReader xml(QByteArray::fromStdString(*page));
    bool replayHidden = false;
    int scripts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.attributes().value("id") == QStringLiteral("replay")) {
            replayHidden = xml.attributes().hasAttribute("hidden");
        }
        if (xml.name() == QStringLiteral("script")) ++scripts;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(replayHidden);
    EXPECT_EQ(scripts, 2);  // the engine's and the page's
    EXPECT_NE(page->find("<title>搜索回放</title>"), std::string::npos);
}

struct RefusedLine {
    const char* name;
    std::vector<std::string> args;  // "FILE" stands for a path in the test's folder
    std::string complaint;
};

class PageCliRefusal : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(PageCliRefusal, IsAUsageErrorThatWritesNothing) {
    const RefusedLine& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
        const std::size_t at = arg.find("FILE");
        if (at != std::string::npos) arg.replace(at, 4, folder.filePath("panel.html").toStdString());
    }
    const CliRun r = RunCli(args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FirstLine(r.err), "ravo-solve: " + c.complaint);
    EXPECT_EQ(FileNames(folder.path().toStdString()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PageCliRefusal,
    ::testing::ValuesIn(std::vector<RefusedLine>{
        {"NoFile", {"--page"}, "option '--page' needs a value"},
        {"WithAStart", {"--page", "FILE", "1 2 3/4 0 6/7 5 8"},
         "'1 2 3/4 0 6/7 5 8' does not go with --page"},
        {"WithASearch", {"--algorithm", "astar", "--page", "FILE"},
         "'--algorithm' does not go with --page"},
        {"WithJson", {"--page=FILE", "--json"}, "'--json' does not go with --page"},
    }),
    NameOfCase());

}  // namespace

// ravo-solve --render FILE.svg and FILE.pdf: the view's own drawing pass as vector pictures,
// the page exactly the scroll range, the cell texts kept as texts.

#include "tools/cli/SolveCli.h"

#include "tests/support/ResultTestUtil.h"
#include "tests/tools/CliTestUtil.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The texts the drawing puts in the cells, in drawing order: "7 " for 7, two blanks for 0.
std::vector<std::string> CellTexts(const NodeList& nodes, ViewMode mode) {
    std::vector<std::string> texts;
    for (const auto& node : nodes) {
        // The result view shows only the boards on the solution path, the tree view every node.
        if (mode == ViewMode::Result && !node->IsOnPath()) continue;
        for (std::int32_t cell : node->GetBoard().cells) {
            texts.push_back(cell == 0 ? "  " : std::to_string(cell) + " ");
        }
    }
    return texts;
}

struct SvgContent {
    QString viewBox;
    std::vector<std::string> texts;
};

SvgContent ReadSvg(const QString& path) {
    QFile file(path);
    SvgContent content;
    // Empty content makes the caller's comparison of the view box fail, so an unreadable file
    // cannot pass.
    if (!file.open(QIODevice::ReadOnly)) return content;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") content.viewBox = xml.attributes().value("viewBox").toString();
        // Reads on to the closing tag and keeps the blanks, which the comparison with CellTexts
        // needs.
        if (xml.name() == u"text") content.texts.push_back(xml.readElementText().toStdString());
    }
    // atEnd is also true after a parse error, so without this check a broken file would merely
    // look like a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

// The scroll range ends where the drawing ended, so a wide tree row can run past it: such
// boards are in the SVG (outside its view box) but not on the PDF page.
enum class OnPage { Everything, Part };

// mode and modeWord must name the same view: the first builds the expected picture, the second
// goes on the command line.
struct VectorCase {
    const char* name;
    std::string_view start;
    ViewMode mode;
    const char* modeWord;
    OnPage onPage;
};

void PrintTo(const VectorCase& c, std::ostream* os) {
    *os << c.name;
}

class VectorPicture : public ::testing::TestWithParam<VectorCase> {
protected:
    // The file name's extension chooses the format. A failed expectation does not stop the test,
    // so the path is returned in any case.
    std::string Render(const char* fileName) {
        const VectorCase& c = GetParam();
        const std::string path = m_dir.filePath(fileName).toStdString();
        const CliRun r = RunCli({"--render", path, "--mode", c.modeWord, std::string(c.start)});
        EXPECT_EQ(r.status, kExitFound);
        EXPECT_EQ(r.err, "");
        return path;
    }
    // GoogleTest makes a new fixture for each test, so each has its own directory, removed with
    // its contents afterwards.
    QTemporaryDir m_dir;
};

TEST_P(VectorPicture, SvgParsesAndHoldsEveryCellTextOnTheScrollRange) {
    const VectorCase& c = GetParam();
    const SvgContent svg = ReadSvg(QString::fromStdString(Render("picture.svg")));
    // The leading colons are needed because the fixture's own Render hides the global one. The
    // raster image supplies the expected size.
    const QImage expected = ::Render(Solve(c.start), c.mode);
    EXPECT_EQ(svg.viewBox.toStdString(), "0 0 " + std::to_string(expected.width()) + " " +
                                             std::to_string(expected.height()));
    // Compared unsorted, so the drawing order counts as well as the texts.
    EXPECT_EQ(svg.texts, CellTexts(Solve(c.start), c.mode));
}

// Gives an empty string when the tool does not start or takes over 30 seconds, which then fails
// the caller's checks. The exit code is not looked at.
std::string RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000)) return {};
    return process.readAllStandardOutput().toStdString();
}

// Splits at any white space, which includes the form feed that pdftotext puts after a page.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST_P(VectorPicture, PdfIsOnePageTheSizeOfTheScrollRangeWithSearchableTexts) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is missing";
    const VectorCase& c = GetParam();
    const QString path = QString::fromStdString(Render("picture.pdf"));
    const QImage expected = ::Render(Solve(c.start), c.mode);
    const std::string info = RunTool(pdfinfo, {path});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    std::ostringstream size;
    // The run of blanks follows pdfinfo's column layout. One pixel of the view is one point of the
    // page.
    size << "Page size:       " << expected.width() << " x " << expected.height() << " pts";
    EXPECT_NE(info.find(size.str()), std::string::npos) << info;

    std::vector<std::string> digits;
    for (const std::string& text : CellTexts(Solve(c.start), c.mode)) {
        // "7 " becomes "7"; blank cells are left out because splitting into words yields nothing
        // for them.
        if (text != "  ") digits.push_back(text.substr(0, text.size() - 1));
    }
    std::vector<std::string> found = Words(RunTool(pdftotext, {"-raw", path, "-"}));
    // The extracted order need not be the drawing order, so both lists are sorted; std::includes
    // below requires it too.
    std::sort(digits.begin(), digits.end());
    std::sort(found.begin(), found.end());
    if (c.onPage == OnPage::Everything) {
        EXPECT_EQ(found, digits);
    } else {
        EXPECT_GT(found.size(), digits.size() / 2);
        // Repeats count here: three 7s found need at least three 7s among the expected digits.
        EXPECT_TRUE(std::includes(digits.begin(), digits.end(), found.begin(), found.end()));
    }
}

// Render expects kExitFound, so each start listed here must be one that the search solves.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorPicture,
    ::testing::ValuesIn(std::vector<VectorCase>{
        {"WorkedExampleTree", kWorkedStart, ViewMode::Tree, "tree", OnPage::Part},
        {"WorkedExampleResult", kWorkedStart, ViewMode::Result, "result", OnPage::Everything},
        {"RootAlone", kGoal, ViewMode::Tree, "tree", OnPage::Everything},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

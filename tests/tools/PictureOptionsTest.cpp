// Pictures that say what they show: --caption writes the start, the goal, the outcome and the
// node count above the view's drawing, --show-h writes each board's h in the gap below it and
// changes nothing else, --scale enlarges a PNG by a whole factor.

#include "draw/ResultLayout.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tools/cli/ExitStatus.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kWorkedCaption = {
    "初状态：1 2 3，5 7 6，4 空格 8", "末状态：1 2 3，4 5 6，7 8 空格",
    "结果：搜索完成 恭喜恭喜找到结果", "节点数：16"};

class PictureOptions : public ::testing::Test {
protected:
    // Renders the worked example with the options into FILE and returns its path.
    std::string Render(const std::string& file, std::vector<std::string> options) {
        const std::string path = m_dir.filePath(QString::fromStdString(file)).toStdString();
        options.insert(options.begin(), {"--render", path});
        options.push_back(std::string(kWorkedStart));
        const CliRun run = RunCli(options);
        EXPECT_EQ(run.status, kExitFound) << run.err;
        EXPECT_EQ(run.err, "");
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// The texts of an SVG in document order, run together: a line drawn in several runs reads as
// one.
std::string SvgText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "";
    QXmlStreamReader xml(&file);
    std::string text;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            text += xml.readElementText().toStdString();
        }
    }
    return text;
}

std::vector<std::string> SvgNotes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<std::string> notes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text") continue;
        const std::string text = xml.readElementText().toStdString();
        if (text.rfind("h=", 0) == 0) notes.push_back(text);
    }
    return notes;
}

TEST_F(PictureOptions, CaptionOfAPngStandsAboveTheUnchangedDrawing) {
    const QImage picture(QString::fromStdString(Render("caption.png", {"--caption"})));
    const QImage drawing = ::Render(Solve(kWorkedStart), ViewMode::Tree);
    ASSERT_GT(picture.height(), drawing.height());
    ASSERT_GE(picture.width(), drawing.width());
    const int band = picture.height() - drawing.height();
    EXPECT_EQ(picture.copy(0, band, drawing.width(), drawing.height())
                  .convertToFormat(QImage::Format_RGB32),
              drawing);
    EXPECT_GT(CountPixels(picture, QRect(0, 0, picture.width(), band), IsInk), 200);
}

TEST_F(PictureOptions, CaptionOfAnSvgKeepsItsLinesAsText) {
    const std::string text = SvgText(Render("caption.svg", {"--caption"}));
    for (const std::string& line : kWorkedCaption) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    }
}

TEST_F(PictureOptions, CaptionOfAPdfKeepsItsLinesAsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is missing";
    const std::string path = Render("caption.pdf", {"--caption"});
    const std::string text = ProgramOutput(pdftotext.toStdString(), {path, "-"});
    for (const std::string& line : kWorkedCaption) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    }
}

TEST_F(PictureOptions, ShowHWritesEveryBoardsHeightInTheGapBelowItAndNothingElse) {
    const QImage noted(QString::fromStdString(Render("h.png", {"--show-h"})));
    const NodeList nodes = Solve(kWorkedStart);
    const QImage plain = ::Render(nodes, ViewMode::Tree);
    ASSERT_EQ(noted.size(), plain.size());
    const std::optional<ResultLayout> layout = LayOutResult(nodes, ViewMode::Tree);
    ASSERT_TRUE(layout);
    QImage outsideNotes = noted.convertToFormat(QImage::Format_RGB32);
    for (const PlacedBoard& board : layout->boards) {
        // The gap below the board's boxes, up to the next row's.
        const QRect gap(board.left - 1, board.top + 60, kBoardPitch - 9, 9);
        EXPECT_GT(CountPixels(noted, gap, IsInk), 5) << board.left << "," << board.top;
        for (int y = gap.top(); y <= gap.bottom(); ++y) {
            for (int x = gap.left(); x <= gap.right() && x < plain.width(); ++x) {
                if (y < plain.height()) outsideNotes.setPixel(x, y, plain.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(outsideNotes, plain);
}

TEST_F(PictureOptions, ShowHWritesTheEnginesHeightsInAnSvg) {
    std::vector<std::string> notes = SvgNotes(Render("h.svg", {"--show-h"}));
    CPuzzleSolver scorer;
    scorer.CreateRoot(B(kGoal), B(kGoal));
    std::vector<std::string> expected;
    for (const auto& node : Solve(kWorkedStart)) {
        expected.push_back("h=" + std::to_string(scorer.Heuristic(*node)));
    }
    std::sort(notes.begin(), notes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(notes, expected);
}

struct ScaleCase {
    std::string name;
    int scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class PngScale : public PictureOptions, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PngScale, EnlargesTheDrawingByTheFactorWithSharpBoxes) {
    const int n = GetParam().scale;
    const QImage picture(QString::fromStdString(
        Render("scaled.png", {"--scale", std::to_string(n)})));
    const NodeList nodes = Solve(kWorkedStart);
    const QImage plain = ::Render(nodes, ViewMode::Tree);
    ASSERT_EQ(picture.size(), plain.size() * n);
    const std::optional<ResultLayout> layout = LayOutResult(nodes, ViewMode::Tree);
    ASSERT_TRUE(layout);
    for (const PlacedBoard& board : layout->boards) {
        // The board's top-left box: its outline, each pixel a block of n by n, and its
        // bottom-right inside, which no one-digit text reaches, white. A board of an earlier
        // row can lie past the scroll range: the picture leaves it out, as the view does.
        const CRect box = CellBox(board.left, board.top, 0, 0);
        if (box.right > plain.width()) continue;
        const QRect corner(box.left * n, box.top * n, n, n);
        EXPECT_EQ(CountPixels(picture, corner, IsBlack), n * n) << board.left << "," << board.top;
        const QRect inside((box.right - 2) * n, (box.bottom - 2) * n, n, n);
        EXPECT_EQ(CountPixels(picture, inside, IsWhite), n * n) << board.left << "," << board.top;
    }
}

const ScaleCase kScales[] = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}};

INSTANTIATE_TEST_SUITE_P(Cases, PngScale, ::testing::ValuesIn(kScales), NameOfCase());

TEST_F(PictureOptions, CaptionAndShowHAreTakenByThePageWhichShowsBothAlways) {
    const std::string page = ReadWholeFile(Render("page.html", {"--caption", "--show-h"}));
    EXPECT_NE(page.find("节点数：16"), std::string::npos);
    EXPECT_NE(page.find(">h=5<"), std::string::npos);
}

}  // namespace

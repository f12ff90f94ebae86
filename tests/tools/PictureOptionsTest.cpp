// Pictures that say what they show: --caption writes the start, the goal, the outcome and the
// node count above the view's drawing and frames the path's boards heavily (a mark that
// greyscale keeps, said in the caption), --show-h writes each board's h in the gap below it and
// changes nothing else, --scale enlarges a PNG by a whole factor.

#include "draw/ResultLayout.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tests/tools/ReplayData.h"
#include "tools/cli/ExitStatus.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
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

// Where a board of the path has its heavy frame: three pixels wide, from two pixels left of the
// boxes' left border, and a pixel above, right of and below the others.
QRect FrameOuter(const PlacedBoard& board, int dy) {
    const CRect topLeft = CellBox(board.left, board.top, 0, 0);
    const CRect bottomRight = CellBox(board.left, board.top, 2, 2);
    return QRect(QPoint(topLeft.left - 2, topLeft.top - 1 + dy),
                 QPoint(bottomRight.right, bottomRight.bottom + dy));
}

template <class Visit>
void ForEachFramePixel(const QRect& outer, Visit visit) {
    const QRect inside = outer.adjusted(3, 3, -3, -3);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inside.contains(x, y)) visit(x, y);
        }
    }
}

TEST_F(PictureOptions, CaptionOfAPngStandsAboveTheDrawingChangedOnlyByThePathsFrames) {
    const QImage picture(QString::fromStdString(Render("caption.png", {"--caption"})));
    const NodeList nodes = Solve(kWorkedStart);
    const QImage drawing = ::Render(nodes, ViewMode::Tree);
    ASSERT_GT(picture.height(), drawing.height());
    ASSERT_GE(picture.width(), drawing.width());
    const int band = picture.height() - drawing.height();
    QImage below = picture.copy(0, band, drawing.width(), drawing.height())
                       .convertToFormat(QImage::Format_RGB32);
    const std::optional<ResultLayout> layout = LayOutResult(nodes, ViewMode::Tree);
    ASSERT_TRUE(layout);
    for (const PlacedBoard& board : layout->boards) {
        if (board.color != kPathColor) continue;
        ForEachFramePixel(FrameOuter(board, 0), [&](int x, int y) {
            if (drawing.rect().contains(x, y)) below.setPixel(x, y, drawing.pixel(x, y));
        });
    }
    EXPECT_EQ(below, drawing);
    EXPECT_GT(CountPixels(picture, QRect(0, 0, picture.width(), band), IsInk), 200);
}

// Red prints nearly as dark as black in greyscale: the path's boards keep a mark of their own,
// a frame three pixels wide where every other board has one.
TEST_F(PictureOptions, CaptionFramesThePathsBoardsHeavilyWhichSurvivesGreyscale) {
    const QImage picture(QString::fromStdString(Render("caption.png", {"--caption"})));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const NodeList nodes = Solve(kWorkedStart);
    const int band = picture.height() - ::Render(nodes, ViewMode::Tree).height();
    const std::optional<ResultLayout> layout = LayOutResult(nodes, ViewMode::Tree);
    ASSERT_TRUE(layout);
    int framed = 0;
    for (const PlacedBoard& board : layout->boards) {
        const QRect outer = FrameOuter(board, band);
        if (!grey.rect().contains(outer)) continue;
        const bool onPath = board.color == kPathColor;
        int pixels = 0;
        int dark = 0;
        ForEachFramePixel(outer, [&](int x, int y) {
            ++pixels;
            if (qGray(grey.pixel(x, y)) < 128) ++dark;
        });
        EXPECT_EQ(dark == pixels, onPath) << board.left << "," << board.top;
        framed += onPath ? 1 : 0;
    }
    EXPECT_GE(framed, 2);
}

TEST_F(PictureOptions, CaptionSaysWhatTheFrameMeansWhereThereIsAPath) {
    constexpr std::string_view kLegend = "粗框：选中的路径";
    EXPECT_NE(SvgText(Render("tree.svg", {"--caption"})).find(kLegend), std::string::npos);
    EXPECT_EQ(SvgText(Render("path.svg", {"--caption", "--mode", "result"})).find(kLegend),
              std::string::npos);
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
    const std::string written = ReadWholeFile(Render("page.html", {"--caption", "--show-h"}));
    const PageData page = ReadDescentData(written);
    ASSERT_TRUE(page.descent);
    EXPECT_EQ(Text((*page.descent)["count"]), "节点数：16");
    const QJsonArray boards = (*page.descent)["boards"].toArray();
    ASSERT_FALSE(boards.isEmpty());
    EXPECT_EQ(Text(boards.first().toObject()["h"]), "h=5");
}

}  // namespace

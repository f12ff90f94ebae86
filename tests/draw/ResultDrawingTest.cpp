// The drawing of a result: board positions and borders, text colours per mode, the blank, the
// skipped nodes of result mode, and the scroll range the drawing asks for.

#include "draw/ResultDrawing.h"

#include "framework/wnd/DC.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"
#include "tests/support/CaseName.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The inside of the box of cell (row, col) of the board at (depth, index) in tree mode.
QRect CellInside(int depth, int index, int row, int col) {
    return QRect(index * 70 + 10 + col * 20, depth * 70 + 10 + row * 20, 19, 19);
}
// The whole inside of a board (borders excluded on the outside).
QRect BoardInside(int depth, int index) {
    return QRect(index * 70 + 10, depth * 70 + 10, 59, 59);
}

int Red(const QImage& image, const QRect& r) { return CountPixels(image, r, IsReddish); }
int Ink(const QImage& image, const QRect& r) { return CountPixels(image, r, IsInk); }

TEST(ResultDrawing, TreeModeDrawsThePathRedAndEveryOtherBoardBlack) {
    const QImage image = Render(Solve(kWorkedStart), ViewMode::Tree);
    // The range reaches the chosen node of depth 2 at index 3, beyond the last row's width.
    ASSERT_EQ(image.size(), QSize(360, 440));
    // Root, then the chosen node of each row.
    const int chosen[][2] = {{0, 0}, {1, 0}, {2, 3}, {3, 2}, {4, 1}, {5, 1}};
    for (const auto& [depth, index] : chosen) {
        EXPECT_GT(Red(image, BoardInside(depth, index)), 0) << depth << "," << index;
    }
    // Others: a generated child, a duplicate, and the one beside the last chosen node.
    const int others[][2] = {{1, 1}, {1, 2}, {2, 2}, {5, 0}, {5, 2}};
    for (const auto& [depth, index] : others) {
        EXPECT_GT(Ink(image, BoardInside(depth, index)), 0) << depth << "," << index;
        EXPECT_EQ(Red(image, BoardInside(depth, index)), 0) << depth << "," << index;
    }
}

TEST(ResultDrawing, ResultModeDrawsOnlyThePathInOneBlackColumn) {
    const QImage image = Render(Solve(kWorkedStart), ViewMode::Result);
    ASSERT_EQ(image.size(), QSize(150, 440));
    for (int depth = 0; depth <= 5; ++depth) {
        EXPECT_GT(Ink(image, BoardInside(depth, 0)), 0) << depth;
        EXPECT_EQ(Red(image, BoardInside(depth, 0)), 0) << depth;
        EXPECT_TRUE(IsBlack(image.pixelColor(9, depth * 70 + 9))) << depth;
    }
    // Depth 2 holds the chosen node at index 3 of the tree; here it stands at x = 10: its
    // first cell is "1", as on the board 1 2 3 / 0 5 6 / 4 7 8.
    EXPECT_EQ(CountPixels(image, QRect(80, 0, 70, 440), IsInk), 0) << "nothing right of x = 80";
}

TEST(ResultDrawing, BoardIsAGridOf61PixelsWithSharedBordersAndBoards9PixelsApart) {
    const QImage image = Render(Solve(kWorkedStart), ViewMode::Tree);
    // Row 1 of the tree: boards at index 0 and 1, border lines at x = 9, 29, 49, 69, then 79.
    const int y = 100;
    for (int x : {9, 29, 49, 69, 79, 99, 119, 139}) {
        EXPECT_TRUE(IsBlack(image.pixelColor(x, 79))) << "top border at x " << x;
    }
    EXPECT_EQ(CountPixels(image, QRect(70, 70, 9, 80), IsWhite), 9 * 80) << "9-pixel gap";
    EXPECT_EQ(CountPixels(image, QRect(0, 70, 220, 9), IsWhite), 220 * 9) << "gap between rows";
    for (int border : {79, 99, 119, 139}) {
        EXPECT_TRUE(IsBlack(image.pixelColor(9, border))) << "left border at y " << border;
        EXPECT_TRUE(IsBlack(image.pixelColor(border - 70, y))) << "vertical line " << border;
    }
    EXPECT_FALSE(IsBlack(image.pixelColor(8, y)));
    EXPECT_FALSE(IsBlack(image.pixelColor(140, y)));
}

TEST(ResultDrawing, BlankIsAnEmptyWhiteBox) {
    // The root 1 2 3 / 5 7 6 / 4 0 8 has its blank at (2, 1).
    const QImage image = Render(Solve(kWorkedStart), ViewMode::Tree);
    EXPECT_EQ(CountPixels(image, CellInside(0, 0, 2, 1), IsWhite), 19 * 19);
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 60)));
    EXPECT_TRUE(IsBlack(image.pixelColor(49, 60)));
    EXPECT_GT(Ink(image, CellInside(0, 0, 2, 0)), 0) << "its neighbour 4 has text";
}

struct ColourCase {
    const char* name;
    ViewMode mode;
    bool red;
};

class OneNodeColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(OneNodeColour, RootAloneIsRedInTreeModeAndBlackInResultMode) {
    const QImage image = Render(Solve(kGoal), GetParam().mode);
    ASSERT_EQ(image.size(), QSize(150, 90));
    EXPECT_TRUE(IsBlack(image.pixelColor(9, 9)));
    EXPECT_TRUE(IsBlack(image.pixelColor(69, 69)));
    EXPECT_GT(Ink(image, CellInside(0, 0, 0, 0)), 0);
    EXPECT_EQ(Red(image, BoardInside(0, 0)) > 0, GetParam().red);
    EXPECT_EQ(CountPixels(image, CellInside(0, 0, 2, 2), IsWhite), 19 * 19) << "the blank";
}

INSTANTIATE_TEST_SUITE_P(Modes, OneNodeColour,
                         ::testing::Values(ColourCase{"Tree", ViewMode::Tree, true},
                                           ColourCase{"Result", ViewMode::Result, false}),
                         NameOfCase());

struct RangeCase {
    std::string name;
    std::function<NodeList()> nodes;
    ViewMode mode;
    CSize range;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

NodeList LastNodeOffPath() {
    NodeList nodes;
    nodes.push_back(MakeNode(0, 0, OnPath::Yes));
    nodes.push_back(MakeNode(1, 0, OnPath::Yes));
    nodes.push_back(MakeNode(2, 0, OnPath::No));
    nodes.push_back(MakeNode(2, 1, OnPath::No));
    return nodes;
}

// A row above the last node reaches further right than the last node.
NodeList WideRowAbove() {
    NodeList nodes;
    nodes.push_back(MakeNode(0, 0, OnPath::Yes));
    nodes.push_back(MakeNode(1, 3, OnPath::No));
    nodes.push_back(MakeNode(1, 0, OnPath::Yes));
    nodes.push_back(MakeNode(2, 0, OnPath::No));
    return nodes;
}

class ScrollRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ScrollRange, ComesFromTheEndPointOfTheDrawing) {
    const RangeCase& c = GetParam();
    const NodeList nodes = c.nodes();
    QImage image = WhiteImage(400, 500);
    QPainter painter(&image);
    CDC dc(painter);
    EXPECT_EQ(DrawResult(dc, nodes, c.mode), c.range);
    EXPECT_EQ(ResultExtent(nodes, c.mode), c.range);
}

const RangeCase kRangeCases[] = {
    {"RootAloneTree", [] { return Solve(kGoal); }, ViewMode::Tree, {150, 90}},
    {"RootAloneResult", [] { return Solve(kGoal); }, ViewMode::Result, {150, 90}},
    {"WorkedExampleTree", [] { return Solve(kWorkedStart); }, ViewMode::Tree, {360, 440}},
    {"WorkedExampleResult", [] { return Solve(kWorkedStart); }, ViewMode::Result, {150, 440}},
    {"LastNodeOffPathTree", LastNodeOffPath, ViewMode::Tree, {220, 230}},
    {"LastNodeOffPathResult", LastNodeOffPath, ViewMode::Result, {150, 160}},
    {"TreeWidthFromTheWidestRow", WideRowAbove, ViewMode::Tree, {360, 230}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRange, ::testing::ValuesIn(kRangeCases),
                         NameOfCase());

TEST(ResultDrawing, EmptyListDrawsNothingAndAsksForNoRange) {
    QImage image = WhiteImage(100, 100);
    {
        QPainter painter(&image);
        CDC dc(painter);
        EXPECT_EQ(DrawResult(dc, NodeList{}, ViewMode::Tree), std::nullopt);
    }
    EXPECT_EQ(CountPixels(image, image.rect(), IsWhite), 100 * 100);
}

TEST(ResultDrawing, ValueWiderThanItsBoxRunsOverAndLaterBoxesRestoreTheirBorder) {
    NodeList nodes;
    nodes.push_back(MakeNode(0, 0, OnPath::Yes));
    Board wide{};
    wide.cells = {-2147483647, 2, 3, 4, 5, 6, 7, 8, 0};
    nodes.front()->SetBoard(wide);
    const QImage image = Render(nodes, ViewMode::Result);
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 9))) << "the next box repainted the shared border";
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 20)));
}

}  // namespace

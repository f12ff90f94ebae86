// What a view mode's row makes the drawing show: which boards, where, in which colour, and the
// h below each board where the row labels its boards. Rows beyond the program's own modes
// show that each part of a row works on its own.

#include "draw/HeightNotes.h"
#include "draw/ResultBoards.h"
#include "draw/ResultDrawing.h"
#include "draw/ResultLayout.h"

#include "framework/wnd/DC.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks how the four parts of a view mode's row (boards shown, placement, labels, colours) decide
// a result's drawing, first as layout coordinates, then as pixels and as words. Row() joins the
// parts freely and always sets ViewMode::Tree, so differences between its rows come from the parts
// alone. A small hand-made tree feeds the layout tests, solved puzzles feed the pixel and scroll
// range tests. RenderRow ties layout and drawing together: it sizes the image from the layout and
// expects DrawResult to return that same size.
constexpr ViewModeRow Row(ShownBoards boards, BoardPlacement placement, BoardLabels labels,
                          BoardColours colours) {
    return {ViewMode::Tree, boards, placement, labels, colours, 0, "", ""};
}

constexpr ViewModeRow kPathWithHeights =
    Row(ShownBoards::Path, BoardPlacement::Column, BoardLabels::Height, BoardColours::Black);

// Root on the path; at depth 1 one board off the path (index 0) and one on it (index 1); at
// depth 2 one on the path.
NodeList SmallTree() {
    // The order of insertion is the numbering the tests rely on: Place::node and the heights
    // vectors count 0 to 3 through this list, so an inserted node shifts the expectations after
    // it.
    NodeList nodes;
    nodes.push_back(MakeNode(0, 0, OnPath::Yes));
    nodes.push_back(MakeNode(1, 0, OnPath::No));
    nodes.push_back(MakeNode(1, 1, OnPath::Yes));
    nodes.push_back(MakeNode(2, 0, OnPath::Yes));
    return nodes;
}

// node is the position in the node list, not the index within a depth. red picks which of the two
// colours is expected, so a board on the path has false where the row colours everything black.
struct Place {
    std::size_t node;
    int left;
    int top;
    bool red;
};

struct LayoutCase {
    const char* name;
    ViewModeRow row;
    std::vector<Place> boards;
    CSize range;
};

class RowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RowLayout, PlacesAndColoursTheBoardsTheRowShows) {
    const LayoutCase& c = GetParam();
    const std::optional<ResultLayout> layout = LayOutResult(SmallTree(), c.row);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->boards.size(), c.boards.size());
    for (std::size_t i = 0; i < c.boards.size(); ++i) {
        const PlacedBoard& got = layout->boards[i];
        const Place& want = c.boards[i];
        EXPECT_EQ(got.node, want.node) << i;
        EXPECT_EQ(got.left, want.left) << i;
        EXPECT_EQ(got.top, want.top) << i;
        EXPECT_EQ(got.color, want.red ? kPathColor : kOtherColor) << i;
    }
    EXPECT_EQ(layout->range, c.range);
}

// Tree rows put a board at left 10 + 70 * index and top 10 + 70 * depth, so node 2 at depth 1,
// index 1 stands at (80, 80) and keeps that column when node 1 beside it is not shown. A column
// ignores the index: with all boards shown, nodes 1 and 2 share (10, 80). The range follows the
// furthest board: 150 wide for index 0, 220 for index 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayout,
    ::testing::ValuesIn(std::vector<LayoutCase>{
        {"AllInTreeRowsPathRed",
         Row(ShownBoards::All, BoardPlacement::TreeRows, BoardLabels::None, BoardColours::PathRed),
         {{0, 10, 10, true}, {1, 10, 80, false}, {2, 80, 80, true}, {3, 10, 150, true}},
         {220, 230}},
        {"PathInOneBlackColumn",
         Row(ShownBoards::Path, BoardPlacement::Column, BoardLabels::None, BoardColours::Black),
         {{0, 10, 10, false}, {2, 10, 80, false}, {3, 10, 150, false}},
         {150, 230}},
        {"AllInOneColumn",
         Row(ShownBoards::All, BoardPlacement::Column, BoardLabels::None, BoardColours::Black),
         {{0, 10, 10, false}, {1, 10, 80, false}, {2, 10, 80, false}, {3, 10, 150, false}},
         {150, 230}},
        {"PathInTreeRowsRed",
         Row(ShownBoards::Path, BoardPlacement::TreeRows, BoardLabels::None, BoardColours::PathRed),
         {{0, 10, 10, true}, {2, 80, 80, true}, {3, 10, 150, true}},
         {220, 230}},
        // A label band of 20 pixels below each board moves the rows apart.
        {"LabelledPathInOneColumn",
         kPathWithHeights,
         {{0, 10, 10, false}, {2, 10, 100, false}, {3, 10, 190, false}},
         {150, 290}},
    }),
    NameOfCase());

// Ink in the band below the board at the top of the column whose top is `top`.
int InkBelowBoard(const QImage& image, int top) {
    // Starting 61 pixels down skips the board's own grid, whose bottom border would otherwise
    // count as ink.
    return CountPixels(image, QRect(9, top + 61, 60, kLabelBand - 1), IsInk);
}

QImage RenderRow(const NodeList& nodes, const ViewModeRow& row,
                 const std::vector<std::int32_t>& heights) {
    // nodes must be a list that yields a layout, since the optional is read here without a test.
    const CSize size = LayOutResult(nodes, row)->range;
    QImage image = WhiteImage(size.cx, size.cy);
    QPainter painter(&image);
    CDC dc(painter);
    EXPECT_EQ(DrawResult(dc, nodes, row, heights), size);
    return image;
}

TEST(ModeRow, LabelledRowWritesEachBoardsHeightBelowItInBlack) {
    const NodeList nodes = Solve(kWorkedStart);
    const QImage image = RenderRow(nodes, kPathWithHeights, ManhattanSums(nodes, B(kGoal)));
    for (int depth = 0; depth <= 5; ++depth) {
        // Each depth moves down by pitch and band together, 70 + 20 = 90 pixels; a step of 70
        // would end up looking inside boards.
        const int top = depth * (kBoardPitch + kLabelBand) + kDrawingMargin;
        EXPECT_GT(InkBelowBoard(image, top), 0) << depth;
        EXPECT_EQ(CountPixels(image, QRect(9, top + 61, 60, kLabelBand - 1), IsReddish), 0);
    }
}

TEST(ModeRow, WithoutHeightsALabelledRowWritesNoLabel) {
    const NodeList nodes = Solve(kWorkedStart);
    // A label needs both the row and the heights. The band stays reserved even so: RenderRow
    // compares DrawResult with a layout that is computed without heights.
    const QImage image = RenderRow(nodes, kPathWithHeights, {});
    EXPECT_EQ(InkBelowBoard(image, kDrawingMargin), 0);
}

TEST(ModeRow, LabelledRowGivesEachBoardInWordsItsHeight) {
    const NodeList nodes = SmallTree();
    // One height per node of the list, shown or not. Node 1 is off the path, so its 3 is passed
    // over and the three boards get 4, 2 and 0.
    const std::vector<std::int32_t> heights{4, 3, 2, 0};
    const std::vector<ShownBoard> boards = BoardsInDrawingOrder(nodes, kPathWithHeights, heights);
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0].height, 4);
    EXPECT_EQ(boards[1].height, 2);
    EXPECT_EQ(boards[2].height, 0);
    EXPECT_EQ(DescribeBoard(boards[1]), "深度 1，序号 1，在路径上：1 2 3，4 5 6，7 8 空格，h=2");
}

TEST(ModeRow, OnlyModesThatLabelTheirBoardsGetHeightsAndCarryThemInWords) {
    const NodeList nodes = SmallTree();
    // Unlabelled modes are handed heights as well, so that a missing height there comes from the
    // row and not from an empty vector.
    const std::vector<std::int32_t> heights{1, 2, 3, 4};
    for (const ViewModeRow& row : ViewModes()) {
        const bool labelled = row.labels == BoardLabels::Height;
        EXPECT_EQ(LabelHeights(nodes, B(kGoal), row.mode).empty(), !labelled) << row.word;
        for (const ShownBoard& board : BoardsInDrawingOrder(nodes, row.mode, heights)) {
            EXPECT_EQ(board.height.has_value(), labelled) << row.word;
        }
    }
}

// Every board a mode draws lies inside the scroll range, label band included, whichever row
// reaches furthest right or down: the trees here have rows wider than their last one.
class RangeHoldsEveryBoard : public ::testing::TestWithParam<std::string_view> {};

TEST_P(RangeHoldsEveryBoard, InEveryMode) {
    const NodeList nodes = Solve(GetParam());
    for (const ViewModeRow& row : ViewModes()) {
        const std::optional<ResultLayout> layout = LayOutResult(nodes, row);
        ASSERT_TRUE(layout.has_value()) << row.word;
        const int band = row.labels == BoardLabels::None ? 0 : kLabelBand;
        for (const PlacedBoard& board : layout->boards) {
            // The box of the last cell, bottom right, gives the outer edges of the whole board.
            const CRect last = CellBox(board.left, board.top, kBoardSide - 1, kBoardSide - 1);
            EXPECT_LE(last.right, layout->range.cx) << row.word << " node " << board.node;
            EXPECT_LE(last.bottom + band, layout->range.cy) << row.word << " node " << board.node;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, RangeHoldsEveryBoard,
                         ::testing::Values(kWorkedStart, "1 2 3/4 5 6/8 7 0", "5 0 1/7 3 2/8 6 4"),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // case name, so blanks and slashes are dropped: "1 2 3/4 5 6/8 7
                                 // 0" becomes Start123456870.
                                 if (c >= '0' && c <= '9') name += c;
                             }
                             return "Start" + name;
                         });

}  // namespace

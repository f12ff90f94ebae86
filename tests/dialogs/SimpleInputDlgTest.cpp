// The simple input dialog driven as a user would: real dialog, offscreen, QTest mouse clicks and keys.

#include "dialogs/SimpleInputDlg.h"

#include "framework/base/DialogTemplate.h"
#include "res/DialogIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/BoardTestUtil.h"
#include "tests/support/Capture.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

const Board kOrdered = B("1 2 3/4 5 6/7 8 0");

enum class Grid { Start, Goal };

const std::array<int, 9>& IdsOf(Grid grid) {
    return grid == Grid::Start ? kSimpleStartButtonIds : kSimpleGoalButtonIds;
}

// What a grid shows: the board its texts spell (the empty button read as 0) and the checked
// buttons' cells.
struct Shown {
    Board board;
    std::vector<int> checked;
};

Shown ShownGrid(CSimpleInputDlg& dialog, Grid grid) {
    Shown shown{};
    for (int k = 0; k < 9; ++k) {
        const int id = IdsOf(grid)[k];
        const std::string text = TextOf(dialog, id);
        shown.board.cells[k] = text.empty() ? 0 : std::stoi(text);
        if (IsChecked(dialog, id)) shown.checked.push_back(k);
    }
    return shown;
}

int BlankOf(const Board& board) {
    return static_cast<int>(std::find(board.cells.begin(), board.cells.end(), 0) -
                            board.cells.begin());
}

void ExpectGridShows(CSimpleInputDlg& dialog, Grid grid, const Board& board) {
    const Shown shown = ShownGrid(dialog, grid);
    EXPECT_EQ(shown.board, board);
    EXPECT_EQ(shown.checked, std::vector<int>{BlankOf(board)});
    for (int k = 0; k < 9; ++k) {
        const std::string text = TextOf(dialog, IdsOf(grid)[k]);
        EXPECT_EQ(text, board.cells[k] == 0 ? "" : std::to_string(board.cells[k]));
    }
}

Board StartOf(const CSimpleInputDlg& d) {
    Board b{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b.at(r, c) = d.GetStartCell(r, c);
    return b;
}

Board GoalOf(const CSimpleInputDlg& d) {
    Board b{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) b.at(r, c) = d.GetGoalCell(r, c);
    return b;
}

TEST(SimpleInputDlg, OpensOnTwoOrderedBoardsWithTheBlankPressed) {
    CSimpleInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog& qd) {
        EXPECT_EQ(qd.windowTitle().toStdString(), "运算初值与结果");
        EXPECT_EQ(TextOf(dialog, IDOK), "OK");
        EXPECT_EQ(TextOf(dialog, IDCANCEL), "Cancel");
        ExpectGridShows(dialog, Grid::Start, kOrdered);
        ExpectGridShows(dialog, Grid::Goal, kOrdered);
        // The first tab stop, OK, has the focus.
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItemWidget(IDOK));
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(StartOf(dialog), kOrdered);
    EXPECT_EQ(GoalOf(dialog), kOrdered);
}

enum class ClickBy { Mouse, Keyboard };

struct ClickRow {
    const char* name;
    Grid grid;
    std::vector<int> before;  // cells clicked first, in the same grid, to reach the board
    int click;                // the cell clicked
    const char* expected;     // the board afterwards; its blank's button is the checked one
};

// The click table: a tile next to the blank slides; a far tile or the blank changes nothing.
const ClickRow kClickRows[] = {
    {"TileLeftOfBlankSlides", Grid::Start, {}, 7, "1 2 3/4 5 6/7 0 8"},
    {"TileAboveBlankSlides", Grid::Start, {}, 5, "1 2 3/4 5 0/7 8 6"},
    {"FarTileChangesNothing", Grid::Start, {}, 0, "1 2 3/4 5 6/7 8 0"},
    {"DiagonalTileChangesNothing", Grid::Start, {}, 4, "1 2 3/4 5 6/7 8 0"},
    {"BlankChangesNothing", Grid::Start, {}, 8, "1 2 3/4 5 6/7 8 0"},
    {"CentreTileSlidesDown", Grid::Start, {7}, 4, "1 2 3/4 0 6/7 5 8"},
    {"TileRightOfBlankSlides", Grid::Start, {7}, 8, "1 2 3/4 5 6/7 8 0"},
    {"TopSlidesIntoCentre", Grid::Start, {7, 4}, 1, "1 0 3/4 2 6/7 5 8"},
    {"LeftSlidesIntoCentre", Grid::Start, {7, 4}, 3, "1 2 3/0 4 6/7 5 8"},
    {"RightSlidesIntoCentre", Grid::Start, {7, 4}, 5, "1 2 3/4 6 0/7 5 8"},
    {"CornerNextToCentreBlankChangesNothing", Grid::Start, {7, 4}, 0, "1 2 3/4 0 6/7 5 8"},
    {"BlankInCentreChangesNothing", Grid::Start, {7, 4}, 4, "1 2 3/4 0 6/7 5 8"},
    {"CornerTileSlidesRight", Grid::Start, {7, 6, 3}, 0, "0 2 3/1 5 6/4 7 8"},
    {"TopRightSlidesLeft", Grid::Start, {7, 4, 1}, 2, "1 3 0/4 2 6/7 5 8"},
    {"GoalTileLeftOfBlankSlides", Grid::Goal, {}, 7, "1 2 3/4 5 6/7 0 8"},
    {"GoalFarTileChangesNothing", Grid::Goal, {}, 0, "1 2 3/4 5 6/7 8 0"},
    {"GoalBlankChangesNothing", Grid::Goal, {}, 8, "1 2 3/4 5 6/7 8 0"},
    {"GoalCentreTileSlidesDown", Grid::Goal, {7}, 4, "1 2 3/4 0 6/7 5 8"},
};

class SimpleClickTable : public ::testing::TestWithParam<std::tuple<ClickRow, ClickBy>> {};

TEST_P(SimpleClickTable, ClickGivesTheExpectedBoardAndCheckedButton) {
    const auto& [row, by] = GetParam();
    const Board expected = B(row.expected);
    const Grid other = row.grid == Grid::Start ? Grid::Goal : Grid::Start;
    CSimpleInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog&) {
        auto click = [&](int k) {
            if (by == ClickBy::Mouse) {
                ClickItem(dialog, IdsOf(row.grid)[k]);
            } else {
                KeyClickItem(dialog, IdsOf(row.grid)[k]);
            }
        };
        for (int k : row.before) click(k);
        click(row.click);
        ExpectGridShows(dialog, row.grid, expected);
        ExpectGridShows(dialog, other, kOrdered);  // the other grid is never touched
        ClickItem(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(row.grid == Grid::Start ? StartOf(dialog) : GoalOf(dialog), expected);
    EXPECT_EQ(row.grid == Grid::Start ? GoalOf(dialog) : StartOf(dialog), kOrdered);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, SimpleClickTable,
    ::testing::Combine(::testing::ValuesIn(kClickRows),
                       ::testing::Values(ClickBy::Mouse, ClickBy::Keyboard)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ClickBy::Mouse ? "_Mouse" : "_Keyboard");
    });

bool IsPermutation(const Board& b) {
    auto cells = b.cells;
    std::sort(cells.begin(), cells.end());
    for (int i = 0; i < 9; ++i)
        if (cells[i] != i) return false;
    return true;
}

int InversionParity(const Board& b) {
    int inversions = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = i + 1; j < 9; ++j)
            if (b.cells[i] != 0 && b.cells[j] != 0 && b.cells[i] > b.cells[j]) ++inversions;
    return inversions % 2;
}

// The slide rule as a model: a click slides the tile exactly when the blank is an orthogonal
// neighbour of the clicked cell; any other click changes nothing.
void ModelClick(Board& board, int k) {
    const int blank = BlankOf(board);
    const int rows = std::abs(blank / 3 - k / 3);
    const int cols = std::abs(blank % 3 - k % 3);
    if (rows + cols == 1) std::swap(board.cells[k], board.cells[blank]);
}

TEST(SimpleInputDlg, ManyRandomClicksFollowTheSlideRuleAndKeepTheGoalReachable) {
    CSimpleInputDlg dialog;
    std::mt19937 random(20240531);
    Board model[2] = {kOrdered, kOrdered};
    std::set<std::pair<int, int>> pairs[2];  // (clicked cell, blank cell) seen in each grid
    const int result = RunModal(dialog, [&](QDialog&) {
        for (int i = 0; i < 1100; ++i) {
            const Grid grid = random() % 2 ? Grid::Start : Grid::Goal;
            const int k = static_cast<int>(random() % 9);
            if (random() % 4 == 0) {
                KeyClickItem(dialog, IdsOf(grid)[k]);
            } else {
                ClickItem(dialog, IdsOf(grid)[k]);
            }
            pairs[static_cast<int>(grid)].emplace(k, BlankOf(model[static_cast<int>(grid)]));
            ModelClick(model[static_cast<int>(grid)], k);
            // After every click each grid shows the model's board with only its blank pressed.
            for (Grid g : {Grid::Start, Grid::Goal}) {
                const Shown shown = ShownGrid(dialog, g);
                ASSERT_EQ(shown.board, model[static_cast<int>(g)]) << "click " << i << " on " << k;
                ASSERT_TRUE(IsPermutation(shown.board));
                ASSERT_EQ(shown.checked, std::vector<int>{BlankOf(shown.board)});
            }
        }
        ClickItem(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(pairs[0].size(), 81u) << "every (clicked cell, blank cell) pair of the start grid";
    EXPECT_EQ(pairs[1].size(), 81u) << "every (clicked cell, blank cell) pair of the goal grid";
    const Board start = StartOf(dialog);
    const Board goal = GoalOf(dialog);
    EXPECT_TRUE(IsPermutation(start));
    EXPECT_TRUE(IsPermutation(goal));
    EXPECT_NE(start, kOrdered);  // the clicks did move tiles
    // On a 3x3 board the goal is reachable exactly when the inversion parities agree.
    EXPECT_EQ(InversionParity(start), InversionParity(goal));
}

TEST(SimpleInputDlg, CancelButtonEscAndCloseBoxReturnCancel) {
    PostCapture posts;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        CSimpleInputDlg dialog;
        const int result = RunModal(dialog, [&](QDialog& qd) {
            ClickItem(dialog, kSimpleStartButtonIds[7]);
            if (way == 0) ClickItem(dialog, IDCANCEL);
            if (way == 1) PressKey(Qt::Key_Escape);
            if (way == 2) qd.close();
        });
        EXPECT_EQ(result, IDCANCEL);
    }
    EXPECT_TRUE(posts.Posts().empty());
}

TEST(SimpleInputDlg, EnterPressesTheDefaultButtonOk) {
    CSimpleInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog&) {
        ClickItem(dialog, kSimpleStartButtonIds[7]);  // the grid button now has the focus
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(StartOf(dialog), B("1 2 3/4 5 6/7 0 8"));
}

// The classic dialog manager moves through a group of automatic radio buttons with the arrow
// keys and clicks the button it reaches; the dialog handles that click like any other.
TEST(SimpleInputDlg, ArrowKeysClickTheNextButtonOfTheGroup) {
    CSimpleInputDlg dialog;
    const int result = RunModal(dialog, [&](QDialog&) {
        ClickItem(dialog, kSimpleStartButtonIds[7]);  // 1 2 3/4 5 6/7 0 8, focus on 1008
        ExpectGridShows(dialog, Grid::Start, B("1 2 3/4 5 6/7 0 8"));
        PressKey(Qt::Key_Right);  // clicks 1009: the 8 slides back
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItemWidget(kSimpleStartButtonIds[8]));
        ExpectGridShows(dialog, Grid::Start, kOrdered);
        PressKey(Qt::Key_Down);  // wraps round to 1000: a far tile, nothing changes
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItemWidget(kSimpleStartButtonIds[0]));
        ExpectGridShows(dialog, Grid::Start, kOrdered);
        PressKey(Qt::Key_Left);  // back to 1009, the blank: nothing changes
        ExpectGridShows(dialog, Grid::Start, kOrdered);
        PressKey(Qt::Key_Up);  // 1008: the 8 slides right
        ExpectGridShows(dialog, Grid::Start, B("1 2 3/4 5 6/7 0 8"));
        ExpectGridShows(dialog, Grid::Goal, kOrdered);
        ClickItem(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(StartOf(dialog), B("1 2 3/4 5 6/7 0 8"));
}

TEST(SimpleInputDlg, ReopeningShowsTheOrderedBoardsAgain) {
    CSimpleInputDlg dialog;
    ASSERT_EQ(RunModal(dialog, [&](QDialog&) {
                  ClickItem(dialog, kSimpleStartButtonIds[7]);
                  ClickItem(dialog, kSimpleGoalButtonIds[5]);
                  ClickItem(dialog, IDOK);
              }),
              IDOK);
    EXPECT_NE(StartOf(dialog), kOrdered);
    ASSERT_EQ(RunModal(dialog, [&](QDialog&) {
                  ExpectGridShows(dialog, Grid::Start, kOrdered);
                  ExpectGridShows(dialog, Grid::Goal, kOrdered);
                  ClickItem(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(StartOf(dialog), kOrdered);
}

}  // namespace

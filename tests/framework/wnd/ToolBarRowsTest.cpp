// A floating toolbar's buttons in rows: the order kept, rows no wider than asked, separators
// kept inside a row and dropped where a row ends.

#include "framework/wnd/ToolBarRows.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QSize kButton(20, 18);
// A separator has width but no height of its own; where it is shown, its place still gets the
// row's 18.
constexpr QSize kGap(6, 0);

// New | Result Tree | About, as the program's bar has them.
const std::vector<ToolBarItem> kBar = {
    {kButton}, {kGap, true}, {kButton}, {kButton}, {kGap, true}, {kButton},
};

struct WrapCase {
    const char* name;
    int width;
    int rows;
    QSize size;
    std::vector<bool> placed;  // per item: shown somewhere
    std::vector<QPoint> at;    // per shown item, its top left
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, PlacesTheItemsInRows) {
    const ToolBarRows rows = WrapToolBar(kBar, GetParam().width);
    EXPECT_EQ(rows.rows, GetParam().rows);
    EXPECT_EQ(rows.size, GetParam().size);
    // The places run parallel to the items, and the loop below indexes both, so a wrong count must
    // end the test here.
    ASSERT_EQ(rows.places.size(), kBar.size());
    std::vector<QPoint> at;
    for (std::size_t i = 0; i < kBar.size(); ++i) {
        // A dropped item keeps its entry as an empty rectangle, so later indexes do not shift.
        EXPECT_EQ(!rows.places[i].isEmpty(), GetParam().placed[i]) << i;
        if (!rows.places[i].isEmpty()) {
            at.push_back(rows.places[i].topLeft());
            EXPECT_EQ(rows.places[i].height(), kButton.height()) << "as high as its row";
        }
    }
    EXPECT_EQ(at, GetParam().at);
}

// The whole bar is 20 + 6 + 20 + 20 + 6 + 20 = 92 wide. At 46 the first three items fill one row
// and the last three the next, so no separator is lost. At 66 the first four fill the row, the
// second separator would reach 72 and is dropped, and the last button starts at (0, 18). At 5
// every button still gets its full 20, in four rows 4 * 18 = 72 high.
const WrapCase kWraps[] = {
    {"OneRowWhenItFits", 1000, 1, QSize(92, 18), {true, true, true, true, true, true},
     {{0, 0}, {20, 0}, {26, 0}, {46, 0}, {66, 0}, {72, 0}}},
    {"ExactlyTheWholeBarIsOneRow", 92, 1, QSize(92, 18), {true, true, true, true, true, true},
     {{0, 0}, {20, 0}, {26, 0}, {46, 0}, {66, 0}, {72, 0}}},
    {"TwoRowsDropTheSeparatorAtTheBreak", 46, 2, QSize(46, 36),
     {true, true, true, true, true, true},
     {{0, 0}, {20, 0}, {26, 0}, {0, 18}, {20, 18}, {26, 18}}},
    {"ASeparatorThatWouldEndARowIsDropped", 66, 2, QSize(66, 36),
     {true, true, true, true, false, true},
     {{0, 0}, {20, 0}, {26, 0}, {46, 0}, {0, 18}}},
    {"NarrowerThanAButtonGivesEachItsRow", 5, 4, QSize(20, 72),
     {true, false, true, true, false, true},
     {{0, 0}, {0, 18}, {0, 36}, {0, 54}}},
};
INSTANTIATE_TEST_SUITE_P(Widths, WrapTest, ::testing::ValuesIn(kWraps), NameOfCase());

struct RowsCase {
    const char* name;
    int asked;
    int rows;
    int width;
};

class WrapInRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(WrapInRowsTest, IsTheNarrowestArrangementInThatManyRows) {
    const ToolBarRows rows = WrapToolBarInRows(kBar, GetParam().asked);
    EXPECT_EQ(rows.rows, GetParam().rows);
    EXPECT_EQ(rows.size.width(), GetParam().width);
}

// Two rows need 46, a button, a separator and a button in each. Three need 40 for the middle pair,
// with a single button above and below; any narrower and the pair splits into four rows. Requests
// outside 1 to 4 are brought to the nearer end.
const RowsCase kRowCounts[] = {
    {"One", 1, 1, 92},
    {"Two", 2, 2, 46},
    {"Three", 3, 3, 40},
    {"Four", 4, 4, 20},
    {"NoneMeansOne", 0, 1, 92},
    {"MoreThanButtonsMeansOneEach", 9, 4, 20},
};
INSTANTIATE_TEST_SUITE_P(Rows, WrapInRowsTest, ::testing::ValuesIn(kRowCounts), NameOfCase());

TEST(WrapToolBar, NoItemsNoRows) {
    // An empty bar gives zero rows and no size, not one empty row.
    const ToolBarRows rows = WrapToolBar({}, 100);
    EXPECT_EQ(rows.rows, 0);
    EXPECT_EQ(rows.size, QSize(0, 0));
}

}  // namespace

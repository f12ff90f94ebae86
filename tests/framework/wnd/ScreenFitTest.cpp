// A window kept wholly on the screen that holds most of it.

#include "framework/wnd/ScreenFit.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two screens side by side, the right one lower and with a panel along its top.
const std::vector<QRect> kScreens = {QRect(0, 0, 1024, 768), QRect(1024, 30, 800, 570)};

struct FitCase {
    const char* name;
    QRect frame;
    QPoint at;
};

class FitOnScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreenTest, MovesTheFrameOntoItsScreen) {
    EXPECT_EQ(FitOnScreen(GetParam().frame, kScreens), GetParam().at);
}

const FitCase kFits[] = {
    {"WhollyOnAScreenStays", QRect(100, 100, 120, 60), QPoint(100, 100)},
    {"PastTheBottomComesUp", QRect(500, 645, 120, 150), QPoint(500, 618)},
    {"PastTheLeftComesIn", QRect(-40, 10, 120, 60), QPoint(0, 10)},
    {"PastTheTopAndRightOfTheRightScreen", QRect(1750, 0, 120, 60), QPoint(1704, 30)},
    {"AcrossTwoScreensGoesToTheOneWithMore", QRect(980, 100, 120, 60), QPoint(1024, 100)},
    {"MostlyOnTheLeftStaysThere", QRect(960, 100, 120, 60), QPoint(904, 100)},
    {"LargerThanItsScreenKeepsItsTopLeftOnIt", QRect(-10, -10, 2000, 900), QPoint(0, 0)},
    {"OffEveryScreenGoesToTheNearest", QRect(1900, 700, 50, 40), QPoint(1774, 560)},
};
INSTANTIATE_TEST_SUITE_P(Frames, FitOnScreenTest, ::testing::ValuesIn(kFits), NameOfCase());

TEST(FitOnScreen, WithoutScreensTheFrameStays) {
    EXPECT_EQ(FitOnScreen(QRect(5, 6, 10, 10), {}), QPoint(5, 6));
}

}  // namespace

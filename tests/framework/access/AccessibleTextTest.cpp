// Clean accessible names from command texts: no mnemonic, no key label, no trailing dots.

#include "framework/access/AccessibleText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CleanCase {
    const char* name;
    const char* text;
    const char* clean;
};

// ctest names the case by its printed value: the label.
void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

class CleanCommandTextTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanCommandTextTest, LeavesOnlyWhatIsRead) {
    EXPECT_EQ(CleanCommandText(GetParam().text), GetParam().clean);
}

const CleanCase kCleanCases[] = {
    {"MnemonicGroupAndKeyLabel", "简单运算(&N)\tCtrl+N", "简单运算"},
    {"KeyLabelOnly", "复杂运算\tAlt+Ctrl+Shift+Space", "复杂运算"},
    {"MnemonicGroupAndDots", "关于(&A)...", "关于"},
    {"UnicodeEllipsis", "打开…", "打开"},
    {"AmpersandBeforeLetter", "E&xit\tAlt+X", "Exit"},
    {"DoubledAmpersandStays", "Save && Quit", "Save & Quit"},
    {"PlainText", "确定", "确定"},
    {"Empty", "", ""},
    {"TrailingAmpersandDropped", "abc&", "abc"},
    {"GroupNotAtTheEndIsOnlyUnmarked", "(&N)ew", "(N)ew"},
};

INSTANTIATE_TEST_SUITE_P(Texts, CleanCommandTextTest, ::testing::ValuesIn(kCleanCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The one integer rule of the data exchange, as a table.

#include "framework/dlg/IntegerText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One row pairs an input text with the outcome the parser must give.
struct IntegerRow {
    const char* name;
    const char* text;
    // nullopt means the text must be refused. Any number, zero included, must come back exactly,
    // so "-0" expects a present 0 and not a missing value.
    std::optional<std::int32_t> value;
};

// Both ends of the range are pinned from either side: 2147483647 parses and 2147483648 gives
// nullopt, neither wrapped nor clamped. Spaces and tabs may surround the number, but a blank
// between sign and digits or a newline at the end refuses it.
const IntegerRow kRows[] = {
    {"Zero", "0", 0},
    {"Seven", "7", 7},
    {"MinusZero", "-0", 0},
    {"PlusSign", "+8", 8},
    {"Negative", "-12", -12},
    {"LeadingZeros", "007", 7},
    {"LeadingBlank", " 5", 5},
    {"TrailingBlank", "5 ", 5},
    {"TabsAndBlanksAround", "\t 42 \t", 42},
    {"NegativeWithBlanksAround", "  -3  ", -3},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", INT32_MIN},
    {"LargestWithPlus", "+2147483647", 2147483647},
    {"LargestWithManyZeros", "00000000002147483647", 2147483647},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "   ", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"LonePlus", "+", std::nullopt},
    {"PlusMinus", "+-1", std::nullopt},
    {"TwoMinus", "--1", std::nullopt},
    {"BlankAfterSign", "- 1", std::nullopt},
    {"TwoNumbers", "1 2", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"TrailingJunk", "5abc", std::nullopt},
    {"LeadingJunk", "abc5", std::nullopt},
    {"Decimal", "1.5", std::nullopt},
    {"TrailingPoint", "1.", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"OneAboveLargest", "2147483648", std::nullopt},
    {"OneBelowSmallest", "-2147483649", std::nullopt},
    {"FarTooLarge", "99999999999999999999999", std::nullopt},
    {"FullWidthDigits", "１２", std::nullopt},  // full-width digits are not decimal digits here
    {"TrailingNewline", "1\n", std::nullopt},
};

class IntegerRule : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerRule, ParsesExactlyTheDecimalIntegersOfInt32) {
    // Comparing optionals checks presence as well as value, so a refused text cannot pass for a
    // parsed 0.
    EXPECT_EQ(ParseDialogInteger(GetParam().text), GetParam().value)
        << "text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerRule, ::testing::ValuesIn(kRows), NameOfCase());

}  // namespace

// The one integer rule of the data exchange, as a table.

#include "framework/IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs ParseDialogInteger over a table of texts and compares each result with an optional 32-bit
// value, where nullopt means the text is refused.
struct IntegerRow {
    const char* text;
    std::optional<std::int32_t> value;
};

// Spaces and tabs are dropped at both ends, but a newline is not. A single sign must touch its
// digits, and leading zeros cost nothing, so range decides rather than length: 2147483647 passes
// and 2147483648 is refused.
const IntegerRow kRows[] = {
    {"0", 0},
    {"7", 7},
    {"-0", 0},
    {"+8", 8},
    {"-12", -12},
    {"007", 7},
    {" 5", 5},
    {"5 ", 5},
    {"\t 42 \t", 42},
    {"  -3  ", -3},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"+2147483647", 2147483647},
    {"00000000002147483647", 2147483647},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"+-1", std::nullopt},
    {"--1", std::nullopt},
    {"- 1", std::nullopt},
    {"1 2", std::nullopt},
    {"abc", std::nullopt},
    {"5abc", std::nullopt},
    {"abc5", std::nullopt},
    {"1.5", std::nullopt},
    {"1.", std::nullopt},
    {"1e3", std::nullopt},
    {"0x10", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"１２", std::nullopt},  // full-width digits are not decimal digits here
    {"1\n", std::nullopt},
};

class IntegerRule : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerRule, ParsesExactlyTheDecimalIntegersOfInt32) {
    // Comparing optionals keeps a refused text apart from a parsed 0.
    EXPECT_EQ(ParseDialogInteger(GetParam().text), GetParam().value)
        << "text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerRule, ::testing::ValuesIn(kRows));

}  // namespace

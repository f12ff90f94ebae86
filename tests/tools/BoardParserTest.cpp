#include "tools/BoardParser.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct GoodCase {
    const char* name;
    const char* text;
    Board board;
};

class ParseGoodBoard : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParseGoodBoard, ReadsNineValuesRowByRow) {
    BoardParseResult r = ParseBoard(GetParam().text);
    ASSERT_TRUE(r.board) << r.error;
    EXPECT_EQ(*r.board, GetParam().board);
}

constexpr Board kOrdered{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseGoodBoard,
    ::testing::ValuesIn(std::vector<GoodCase>{
        {"Slashes", "1 2 3/4 5 6/7 8 0", kOrdered},
        {"Commas", "1,2,3,4,5,6,7,8,0", kOrdered},
        {"CommasBlanksAndSlashes", "1, 2, 3 / 4, 5, 6 / 7, 8, 0", kOrdered},
        {"BlanksAround", "  1 2 3 4 5 6 7 8 0  ", kOrdered},
        {"NineDigits", "123456780", kOrdered},
        {"TabAndNewline", "1\t2\n3/4 5 6/7 8 0", kOrdered},
        {"Signs", "-1 +2 3/4 5 6/7 8 0", Board{{-1, 2, 3, 4, 5, 6, 7, 8, 0}}},
        {"Int32Limits", "2147483647 -2147483648 0/0 0 0/0 0 0",
         Board{{2147483647, -2147483647 - 1, 0, 0, 0, 0, 0, 0, 0}}},
        {"NineZeroDigits", "000000000", Board{}},
        {"TwoDigitValue", "12 0 0/0 0 0/0 0 0", Board{{12, 0, 0, 0, 0, 0, 0, 0, 0}}},
    }),
    NameOfCase());

struct BadCase {
    const char* name;
    const char* text;
    const char* error;  // a part of the message
};

class ParseBadBoard : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParseBadBoard, SaysWhatIsWrongAndWhere) {
    BoardParseResult r = ParseBoard(GetParam().text);
    EXPECT_FALSE(r.board);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ParseBadBoard,
    ::testing::ValuesIn(std::vector<BadCase>{
        {"Empty", "", "found 0"},
        {"EightValues", "1 2 3/4 5 6/7 8", "found 8"},
        {"TenValues", "1 2 3/4 5 6/7 8 0 9", "found 10"},
        {"EightDigits", "12345678", "found 1"},
        {"TenDigits", "1234567801", "found 1"},
        {"Letter", "1 2 x/4 5 6/7 8 0", "value 3 (row 1, column 3): \"x\" is not an integer"},
        {"Hexadecimal", "1 2 3/4 5 6/7 8 0x1",
         "value 9 (row 3, column 3): \"0x1\" is not an integer"},
        {"Decimal", "1 2 3/4 1.5 6/7 8 0", "\"1.5\" is not an integer"},
        {"LoneMinus", "1 2 3/4 - 6/7 8 0", "\"-\" is not an integer"},
        {"PlusMinus", "1 2 3/4 +-5 6/7 8 0", "\"+-5\" is not an integer"},
        {"AboveInt32", "2147483648 2 3/4 5 6/7 8 0",
         "value 1 (row 1, column 1): \"2147483648\" is outside"},
        {"BelowInt32", "-2147483649 2 3/4 5 6/7 8 0", "\"-2147483649\" is outside"},
        {"FarTooLarge", "1 2 3/4 5 6/7 8 99999999999999999999",
         "is outside the 32-bit integer range"},
    }),
    NameOfCase());

TEST(FormatBoard, WritesWhatParseBoardReads) {
    const Board board{{-1, 2, 3, 4, 5, 6, 7, 8, 0}};
    EXPECT_EQ(FormatBoard(board), "-1 2 3/4 5 6/7 8 0");
    EXPECT_EQ(ParseBoard(FormatBoard(board)).board, board);
}

}  // namespace

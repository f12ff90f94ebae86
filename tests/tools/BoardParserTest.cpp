/*
 * Checks the board parser through tables of texts: boards that must parse, texts whose error must
 * contain a given part, and single tokens whose error must match in full. Each table feeds one
 * parameterised test, so a new case is a new row. Two plain tests at the end cover the cutting of
 * long quoted values and the round trip through FormatBoard.
 */
#include "tools/cli/BoardParser.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GoodCase {
    const char* name;
    const char* text;
    Board board;
};

class ParseGoodBoard : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParseGoodBoard, ReadsNineValuesRowByRow) {
    BoardParseResult r = ParseBoard(GetParam().text);
    // Stops here on a failed parse, since the next line dereferences the board.
    ASSERT_TRUE(r.board) << r.error;
    EXPECT_EQ(*r.board, GetParam().board);
}

constexpr Board kOrdered{{1, 2, 3, 4, 5, 6, 7, 8, 0}};

// The parser takes any nine 32-bit integers, not just permutations: negative, repeated and
// two-digit values pass. A lone token is split into digits, while separated tokens are whole
// values, so 12 stays one value. The lowest integer is written as a subtraction because 2147483648
// does not fit a 32-bit int literal.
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

// Separated values and digits written together are counted with different messages, so eight of
// each give different errors. Positions count from 1 along the rows: value 9 is row 3, column 3.
// The two range cases lie exactly one step outside the 32-bit limits.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParseBadBoard,
    ::testing::ValuesIn(std::vector<BadCase>{
        {"Empty", "", "found 0"},
        {"EightValues", "1 2 3/4 5 6/7 8", "found 8"},
        {"TenValues", "1 2 3/4 5 6/7 8 0 9", "found 10"},
        {"EightDigits", "12345678", "found 8 digits written together"},
        {"TenDigits", "1234567801", "found 10 digits written together"},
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

// A board written as one token says what is wrong with that token rather than counting tokens.
struct OneTokenCase {
    const char* name;
    // Owned strings, because some rows build their text at run time, up to 131000 characters long.
    std::string text;
    std::string error;
};

class ParseOneToken : public ::testing::TestWithParam<OneTokenCase> {};

TEST_P(ParseOneToken, SaysWhatIsWrongWithTheToken) {
    const BoardParseResult r = ParseBoard(GetParam().text);
    EXPECT_FALSE(r.board);
    // Compares the whole message, so the hint at its end and the exact point of the cut are
    // checked as well.
    EXPECT_EQ(r.error, GetParam().error);
}

constexpr const char* kForms =
    "; a board is nine digits written together or nine values separated by blanks, commas or "
    "slashes";

// A wrong number of digits is counted, however long the run, while a token with other characters
// is quoted, up to 40 characters. In the last row 39 x's and the first é make those 40 characters
// but 41 bytes in UTF-8; a cut after 40 bytes would leave half a letter.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ParseOneToken,
    ::testing::ValuesIn(std::vector<OneTokenCase>{
        {"EightDigits", "12345678", std::string("found 8 digits written together") + kForms},
        {"TenDigits", "0123456789", std::string("found 10 digits written together") + kForms},
        {"ArabicIndicDigits", "١٢٣٤٥٦٧٨٠",
         std::string("\"١٢٣٤٥٦٧٨٠\" is not made of the digits 0-9") + kForms},
        {"FullwidthDigits", "１２３４５６７８０",
         std::string("\"１２３４５６７８０\" is not made of the digits 0-9") + kForms},
        {"Word", "board", std::string("\"board\" is not made of the digits 0-9") + kForms},
        {"LongDigitRunIsCounted", std::string(131000, '7'),
         std::string("found 131000 digits written together") + kForms},
        {"LongWordIsCut", std::string(500, 'x'),
         "\"" + std::string(40, 'x') + "…\" is not made of the digits 0-9" + kForms},
        {"CutNeverSplitsACharacter", std::string(39, 'x') + "éé",
         "\"" + std::string(39, 'x') + "é…\" is not made of the digits 0-9" + kForms},
    }),
    NameOfCase());

TEST(ParseBoard, AValueQuotedInAnErrorIsCutToAReadableLength) {
    // The value is 131001 characters long; the quoted part keeps the x and 39 ones, 40 characters
    // in all.
    const std::string value = "x" + std::string(131000, '1');
    const BoardParseResult r = ParseBoard("1 2 3/4 5 6/7 8 " + value);
    ASSERT_FALSE(r.board);
    EXPECT_EQ(r.error, "value 9 (row 3, column 3): \"x" + std::string(39, '1') +
                           "…\" is not an integer");
}

TEST(FormatBoard, WritesWhatParseBoardReads) {
    const Board board{{-1, 2, 3, 4, 5, 6, 7, 8, 0}};
    // Blanks go inside a row and slashes between rows, and the negative value shows that the sign
    // survives the round trip.
    EXPECT_EQ(FormatBoard(board), "-1 2 3/4 5 6/7 8 0");
    EXPECT_EQ(ParseBoard(FormatBoard(board)).board, board);
}

}  // namespace

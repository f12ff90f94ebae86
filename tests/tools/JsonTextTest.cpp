// The JSON strings the pages' data is written with: whatever a text holds, JSON.parse and any
// JSON reader get it back whole.

#include "tools/replay/JsonText.h"

#include "tests/support/CaseName.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each text is written by JsonString, compared with the exact JSON expected, and then read back by
// Qt's parser, so a wrong expectation cannot hide a string that other readers would misread.
struct TextCase {
    const char* name;
    std::string text;
    std::string json;
};

class JsonStrings : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonStrings, EscapeWhatJsonMustAndReadBackWhole) {
    const TextCase& c = GetParam();
    const std::string written = JsonString(c.text);
    EXPECT_EQ(written, c.json);
    // The brackets make an array of the string, since a QJsonDocument holds an array or an object.
    const QJsonDocument read =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + written + "]"));
    ASSERT_TRUE(read.isArray()) << written;
    EXPECT_EQ(read.array().at(0).toString().toStdString(), c.text);
}

// The text with a NUL gives its length, 3, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    ::testing::ValuesIn(std::vector<TextCase>{
        {"Empty", "", R"("")"},
        {"ChineseStaysAsItIs", "深度 1，序号 0：4 空格 6", R"("深度 1，序号 0：4 空格 6")"},
        {"Quote", "say \"h\"", R"("say \"h\"")"},
        {"Backslash", R"(a\b)", R"("a\\b")"},
        {"LineFeedAndTab", "a\nb\tc", R"("a\u000ab\u0009c")"},
        {"Nul", std::string("a\0b", 3), R"("a\u0000b")"},
        {"LastControlCharacter", "\x1f", R"("\u001f")"},
        {"DeleteIsNoControlCharacterOfJson", "\x7f", "\"\x7f\""},
    }),
    NameOfCase());

TEST(JsonIntegers, WritesTheExtremesOf32Bits) {
    // 2147483648 does not fit in 32 bits, so the smallest value is written as a difference.
    const std::int32_t values[] = {0, -2147483647 - 1, 2147483647};
    EXPECT_EQ(JsonIntegers(values), "[0,-2147483648,2147483647]");
}

}  // namespace

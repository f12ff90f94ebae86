// The JSON text every writer goes through: whatever a text holds, bytes that are no UTF-8
// included, it is written without throwing, and JSON.parse and any JSON reader get it back
// whole (a byte that is no UTF-8 as U+FFFD); members keep the order they were added in; numbers
// are rounded as a stream rounds them.

#include "framework/base/JsonText.h"

#include "tests/support/CaseName.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* kReplacement = "\xef\xbf\xbd";  // U+FFFD in UTF-8

struct TextCase {
    const char* name;
    std::string text;
    std::string json;
    std::string read;  // what a reader gets back: the text, bad bytes replaced
};

// The text as it is read back, where it is UTF-8 already.
TextCase Kept(const char* name, const std::string& text, std::string json) {
    return {name, text, std::move(json), text};
}

class JsonStrings : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonStrings, EscapeWhatJsonMustAndReadBackWhole) {
    const TextCase& c = GetParam();
    const std::string written = JsonText(JsonValue::array({c.text}));
    EXPECT_EQ(written, "[" + c.json + "]");
    const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(written));
    ASSERT_TRUE(read.isArray()) << written;
    EXPECT_EQ(read.array().at(0).toString().toStdString(), c.read);
}

// A member's name is written as its value is: a name with bad bytes cannot make a writer throw.
TEST_P(JsonStrings, AsAMemberNameToo) {
    const TextCase& c = GetParam();
    const std::string written = JsonText({{c.text, 1}});
    EXPECT_EQ(written, "{" + c.json + ":1}");
    const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(written));
    ASSERT_TRUE(read.isObject()) << written;
    EXPECT_EQ(read.object().keys().value(0).toStdString(), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    ::testing::ValuesIn(std::vector<TextCase>{
        Kept("Empty", "", R"("")"),
        Kept("ChineseStaysAsItIs", "深度 1，序号 0：4 空格 6", R"("深度 1，序号 0：4 空格 6")"),
        Kept("Quote", "say \"h\"", R"("say \"h\"")"),
        Kept("Backslash", R"(a\b)", R"("a\\b")"),
        Kept("SlashStaysAsItIs", "a/b", R"("a/b")"),
        Kept("LineFeedAndTab", "a\nb\tc", R"("a\nb\tc")"),
        Kept("Nul", std::string("a\0b", 3), R"("a\u0000b")"),
        Kept("LastControlCharacter", "\x1f", R"("\u001f")"),
        Kept("DeleteIsNoControlCharacterOfJson", "\x7f", "\"\x7f\""),
        {"LoneContinuationByte", "a\x80z", "\"a" + std::string(kReplacement) + "z\"",
         "a" + std::string(kReplacement) + "z"},
        {"ByteThatNeverStartsACharacter", "\xff", "\"" + std::string(kReplacement) + "\"",
         kReplacement},
        {"CharacterCutShortBeforeAnother", "\xe6\xb7" "a",
         "\"" + std::string(kReplacement) + "a\"", std::string(kReplacement) + "a"},
        {"CharacterCutShortAtTheEnd", "\xe6\xb7", "\"" + std::string(kReplacement) + "\"",
         kReplacement},
    }),
    NameOfCase());

TEST(JsonText, KeepsMembersInTheOrderAdded) {
    JsonValue object{{"outcome", "Found"}, {"moves", nullptr}};
    object["expanded"] = 2;
    object["heuristic"] = true;
    EXPECT_EQ(JsonText(object), R"({"outcome":"Found","moves":null,"expanded":2,"heuristic":true})");
}

TEST(JsonText, WritesTheExtremesOf32Bits) {
    const std::vector<std::int32_t> values{0, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()};
    EXPECT_EQ(JsonText(values), "[0,-2147483648,2147483647]");
}

struct NumberCase {
    const char* name;
    double value;
    int digits;
    const char* json;
};

class JsonNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumbers, AreRoundedAsAStreamRoundsThem) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(JsonText(JsonNumber(c.value, c.digits)), c.json);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumbers,
    ::testing::ValuesIn(std::vector<NumberCase>{
        {"FourDigits", 21.97312, 4, "21.97"},
        {"SixDigits", 2.0 / 3.0, 6, "0.666667"},
        {"TenDigits", 1.0 / 3.0, 10, "0.3333333333"},
        {"HalfStaysAHalf", 1.5, 10, "1.5"},
        {"WholeIsAnInteger", 4.0, 10, "4"},
        {"RoundedToWhole", 3.9999999999, 6, "4"},
        {"NegativeWhole", -2.0, 6, "-2"},
        {"Zero", 0.0, 6, "0"},
        {"LargeRoundedToItsDigits", 123456789.0, 6, "123457000"},
        {"NotANumberIsNull", std::numeric_limits<double>::quiet_NaN(), 6, "null"},
        {"InfinityIsNull", std::numeric_limits<double>::infinity(), 6, "null"},
    }),
    NameOfCase());

}  // namespace

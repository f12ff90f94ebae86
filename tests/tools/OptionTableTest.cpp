// ravo-solve's option and format tables held against what comes from them: the documents name
// every option and format, every option that takes a value keeps its value from being read as
// --help, the options that need a format are refused with the others, and the number parser
// keeps to its range.

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/OptionDocs.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/cli/OptionTable.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '|';
}

// Whether the text holds the words as a whole: not inside a longer option or word.
bool Names(const std::string& text, const std::string& words) {
    for (std::size_t at = text.find(words); at != std::string::npos;
         at = text.find(words, at + 1)) {
        const bool startsWord = at == 0 || text[at - 1] != '-';
        const std::size_t end = at + words.size();
        if (startsWord && (end == text.size() || !IsNameCharacter(text[end]))) return true;
    }
    return false;
}

std::string ReadmeSection() {
    const std::string readme = ReadWholeFile(std::string(RAVO_SOURCE_DIR) + "/README.md");
    const std::size_t begin = readme.find("\n## ravo-solve\n");
    if (begin == std::string::npos) return {};
    return readme.substr(begin, readme.find("\n## ", begin + 1) - begin);
}

// The manual page with roff's escapes and quotes gone and blanks run together, so that
// ".BR \-\-mode " " tree | result" reads "--mode tree | result".
std::string ManualPage() {
    std::string text = ReadWholeFile(std::string(RAVO_BINARY_DIR) + "/packaging/ravo-solve.1");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex("\""), "");
    return std::regex_replace(text, std::regex(" +"), " ");
}

std::string Completion() {
    return ReadWholeFile(std::string(RAVO_BINARY_DIR) + "/packaging/ravo-solve.bash-completion");
}

struct DocumentCase {
    const char* name;
    std::string (*read)();
    const char* choiceBar;  // how the document writes the bar between a value's words
    bool valueWords;        // whether it names an option's value as the help does
};

class OptionDocument : public ::testing::TestWithParam<DocumentCase> {};

std::string LabelIn(const OptionRow& row, const DocumentCase& document) {
    if (!document.valueWords) return std::string(row.name);
    return std::regex_replace(row.Label(), std::regex(R"(\|)"), document.choiceBar);
}

TEST_P(OptionDocument, NamesEveryOptionWithItsValue) {
    const DocumentCase& document = GetParam();
    const std::string text = document.read();
    ASSERT_FALSE(text.empty()) << document.name;
    for (const OptionRow& row : Options()) {
        EXPECT_TRUE(Names(text, LabelIn(row, document))) << LabelIn(row, document);
    }
}

TEST_P(OptionDocument, NamesEveryFormat) {
    const std::string text = GetParam().read();
    for (const RenderFormat& format : RenderFormats()) {
        // Without its dot, as the completion's pattern writes it.
        const std::string extension(format.extension.substr(1));
        EXPECT_NE(text.find(extension), std::string::npos) << extension;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, OptionDocument,
    ::testing::ValuesIn(std::vector<DocumentCase>{
        {"Help", [] { return HelpText(); }, "|", true},
        {"Readme", &ReadmeSection, "|", true},
        {"ManualPage", &ManualPage, " | ", true},
        {"Completion", &Completion, "|", false},
    }),
    NameOfCase());

// Each word a value may be is offered by the completion.
TEST(OptionCompletion, OffersTheWordsOfEveryValue) {
    const std::string completion = Completion();
    for (const OptionRow& row : Options()) {
        if (row.words == nullptr) continue;
        std::string words;
        for (const std::string& word : row.words()) words += (words.empty() ? "" : " ") + word;
        EXPECT_NE(completion.find("'" + words + "'"), std::string::npos) << row.name;
    }
}

// "--scale --help" gives --scale the value "--help"; "--scale=1 --help" asks for help, and so
// does "--tree --help", as the value of --tree is never the next argument.
TEST(OptionValues, AreNeverReadAsHelp) {
    for (const OptionRow& row : Options()) {
        if (!row.TakesValue()) continue;
        const std::string name(row.name);
        const std::string joined = name + "=1";
        const std::vector<std::string_view> apart{name, "--help"};
        const std::vector<std::string_view> together{joined, "--help"};
        const bool nextIsValue = row.valueForm == ValueForm::Required;
        EXPECT_EQ(FindInfoRequest(apart), nextIsValue ? InfoRequest::None : InfoRequest::Help)
            << name;
        EXPECT_EQ(FindInfoRequest(together), InfoRequest::Help) << name;
    }
}

// Every option that dresses a picture, with every format: refused exactly where the format's
// row does not take it.
TEST(FormatOptions, GoOnlyWithTheFormatsThatTakeThem) {
    for (const OptionRow& row : Options()) {
        if (row.need != OptionNeed::FormatTakingIt) continue;
        for (const RenderFormat& format : RenderFormats()) {
            const std::string file = "picture" + std::string(format.extension);
            std::vector<std::string_view> args{"--render", file, row.name};
            std::string value;
            if (row.words != nullptr) value = row.words().front();
            if (row.TakesValue()) args.push_back(value);
            args.push_back("123456708");
            CommandLine line;
            const std::optional<std::string> failure = ReadSolveLine(args, line);
            EXPECT_EQ(failure.has_value(), !format.Takes(row.name))
                << row.name << " with " << format.name << ": " << failure.value_or("");
            if (failure) {
                EXPECT_NE(failure->find(" goes only with a "), std::string::npos);
            }
        }
    }
}

struct NumberCase {
    const char* name;
    const char* text;
    NumberRange range;
    std::optional<unsigned> number;
};

class WholeNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, IsReadInsideItsRangeOnly) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(ParseWholeNumber(c.text, c.range), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumber,
    ::testing::ValuesIn(std::vector<NumberCase>{
        {"Least", "1", {1, 4}, 1u},
        {"Most", "256", {1, 256}, 256u},
        {"BelowTheRange", "0", {1, 4}, std::nullopt},
        {"AboveTheRange", "257", {1, 256}, std::nullopt},
        {"Empty", "", {1, 4}, std::nullopt},
        {"Plus", "+2", {1, 4}, std::nullopt},
        {"Minus", "-2", {1, 4}, std::nullopt},
        {"LeadingBlank", " 2", {1, 4}, std::nullopt},
        {"TrailingLetter", "2x", {1, 4}, std::nullopt},
        {"Fraction", "2.0", {1, 4}, std::nullopt},
        {"BeyondUnsigned", "99999999999999999999", {1, 256}, std::nullopt},
    }),
    NameOfCase());

struct FormatCase {
    const char* name;
    const char* path;
    const char* format;  // its name, "" for none
};

class FormatOfName : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatOfName, IsTheOneItsExtensionAsksFor) {
    const FormatCase& c = GetParam();
    const RenderFormat* format = RenderFormatOf(c.path);
    EXPECT_EQ(format ? std::string(format->name) : std::string(), c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatOfName,
    ::testing::ValuesIn(std::vector<FormatCase>{
        {"Png", "tree.png", "PNG"},
        {"UpperCaseSvg", "TREE.SVG", "SVG"},
        {"Pdf", "a/b.Pdf", "PDF"},
        {"Html", "replay.html", "HTML"},
        {"ShortHtml", "replay.HTM", "HTML"},
        {"StandardOutput", "-", "PNG"},
        {"StandardOutputByPath", "/dev/stdout", "PNG"},
        {"UnknownExtension", "tree.jpg", ""},
        {"ExtensionOnlyInside", "tree.png.bak", ""},
        {"NoExtension", "png", ""},
    }),
    NameOfCase());

}  // namespace

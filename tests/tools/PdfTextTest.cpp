// The text of every PDF ravo-solve writes reads back as the characters drawn: Chinese comes
// back as the ideographs (页, 小, 无), never as the radicals that share their glyphs, and is
// drawn with a Simplified Chinese face.

#include "tests/support/CaseName.h"
#include "tests/tools/CliTestUtil.h"
#include "tools/render/PdfText.h"

#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Drives the ravo-solve command to write PDFs, then reads them back with poppler's pdftotext and
// pdffonts to check the characters and the faces behind them. A second group feeds small
// hand-written character maps to MendTextMaps in memory, with no file or outside program. The PDF
// tests skip themselves where the poppler programs they call are not installed, while the map
// tests run everywhere.
struct PdfTextCase {
    std::string name;
    std::vector<std::string> options;
    std::string start;
    std::vector<std::string> lines;  // each somewhere in the text, whole
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const PdfTextCase& c, std::ostream* os) {
    *os << c.name;
}

// The first code point of the CJK radicals (the supplement, then Kangxi's) and the one after
// the last.
constexpr char32_t kFirstRadical = 0x2E80;
constexpr char32_t kAfterRadicals = 0x2FE0;

// Decodes the UTF-8 first, so that whole code points are compared and not bytes. Order and repeats
// are kept, which lets a failed comparison with an empty vector show what was found.
std::vector<char32_t> Radicals(const std::string& text) {
    std::vector<char32_t> radicals;
    for (const char32_t c : QString::fromStdString(text).toStdU32String()) {
        // Half-open range: 0x2EDA is collected, while its ideograph 0x9875 lies far above the end
        // and is not.
        if (c >= kFirstRadical && c < kAfterRadicals) radicals.push_back(c);
    }
    return radicals;
}

class PdfText : public ::testing::TestWithParam<PdfTextCase> {
protected:
    void SetUp() override {
        m_pdftotext = QStandardPaths::findExecutable("pdftotext").toStdString();
        m_pdffonts = QStandardPaths::findExecutable("pdffonts").toStdString();
        // A skip in SetUp keeps the test body from running, so the body uses both paths unchecked.
        if (m_pdftotext.empty() || m_pdffonts.empty()) GTEST_SKIP() << "poppler-utils is missing";
    }

    std::string m_pdftotext;
    std::string m_pdffonts;
};

TEST_P(PdfText, ReadsBackAsTheCharactersDrawnInASimplifiedChineseFace) {
    const PdfTextCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.filePath("text.pdf").toStdString();
    std::vector<std::string> args{"--render", path};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(c.start);
    const CliRun run = RunCli(args);
    // A search that finds no solution still draws its PDF, so status 1 passes as well as 0.
    ASSERT_LE(run.status, 1) << run.err;
    const std::string text = ProgramOutput(m_pdftotext, {path, "-"});
    for (const std::string& line : c.lines) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    }
    // Looks at the whole text, so a radical outside the expected lines fails too.
    EXPECT_EQ(Radicals(text), std::vector<char32_t>{});
    const std::string fonts = ProgramOutput(m_pdffonts, {path});
    EXPECT_TRUE(std::regex_search(fonts, std::regex("NotoSansCJKsc|WenQuanYi")))
        << "a Simplified Chinese face: " << fonts;
    // The search above is content with one matching face; this one rejects a PDF that also embeds
    // another region's.
    EXPECT_FALSE(std::regex_search(fonts, std::regex("CJK(jp|kr|tc|hk)"))) << fonts;
}

const PdfTextCase kPdfTexts[] = {
    {"FoundCaption", {"--caption"}, "1 2 3/4 0 6/7 5 8",
     {"初状态：1 2 3，4 空格 6，7 5 8", "末状态：1 2 3，4 5 6，7 8 空格",
      "结果：搜索完成 恭喜恭喜找到结果", "节点数：8"}},
    {"ExhaustedCaption", {"--caption"}, "4 2 8/6 0 1/3 5 7",
     {"结果：已搜索全部可能性 Sorry 本题无解."}},
    {"GaveUpCaption", {"--caption", "--mode", "result"}, "5 0 1/7 3 2/8 6 4",
     {"结果：对不起 小弟无能，无法找到结果", "节点数：286"}},
    {"A4Pages", {"--paper", "a4"}, "5 0 1/7 3 2/8 6 4",
     {"第 1 页，共 10 页", "第 10 页，共 10 页"}},
    {"LetterPagesWithCaption", {"--paper", "letter", "--caption"}, "5 0 1/7 3 2/8 6 4",
     {"结果：对不起 小弟无能，无法找到结果", "第 1 页，共", "页"}},
};

INSTANTIATE_TEST_SUITE_P(Pdfs, PdfText, ::testing::ValuesIn(kPdfTexts), NameOfCase());

// The Chinese faces come after the font the digits were always drawn in, and take nothing
// from it.
TEST(PdfFaces, OfAPictureWithoutChineseAreTheDigitsFontAlone) {
    // Not part of the fixture above, so it looks up the one program it needs and skips by itself.
    const std::string pdffonts = QStandardPaths::findExecutable("pdffonts").toStdString();
    if (pdffonts.empty()) GTEST_SKIP() << "poppler-utils is missing";
    QTemporaryDir dir;
    const std::string path = dir.filePath("plain.pdf").toStdString();
    // The h notes add text to the picture, but without --caption none of it is Chinese.
    ASSERT_EQ(RunCli({"--render", path, "--show-h", "1 2 3/4 0 6/7 5 8"}).status, 0);
    const std::string fonts = ProgramOutput(pdffonts, {path});
    EXPECT_EQ(fonts.find("CJK"), std::string::npos) << fonts;
}

struct MapCase {
    std::string name;
    std::string before;
    std::string after;
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

// Wraps a case's line in a minimal character map. The 2 before beginbfrange counts the <0000> line
// and one line from the case, so a case holds a single line, ending in a newline because
// endbfrange follows directly.
std::string InMap(const std::string& lines) {
    return "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n2 beginbfrange\n"
           "<0000> <0000> <0000>\n" +
           lines + "endbfrange\nendcmap\n";
}

// Two radicals and their ideographs, as a face would give them.
std::optional<char16_t> KnownIdeograph(char16_t radical) {
    if (radical == 0x2EDA) return 0x9875;  // 页
    if (radical == 0x2F29) return 0x5C0F;  // 小
    // Covers real radicals such as 0x2E80 too, so a case can show one being left as it was.
    return std::nullopt;
}

class TextMap : public ::testing::TestWithParam<MapCase> {};

// MendTextMaps edits the string in place. Comparing the whole map also catches a change outside
// the case's line.
TEST_P(TextMap, PutsTheIdeographInPlaceOfEachRadicalOfOneGlyph) {
    const MapCase& c = GetParam();
    std::string pdf = InMap(c.before);
    MendTextMaps(pdf, KnownIdeograph);
    EXPECT_EQ(pdf, InMap(c.after));
}

// A line gives the first glyph, the last glyph and the text. With a single code, later glyphs
// count up from it: <0001> <000A> <2F29> stands for ten glyphs, 2F29 to 2F32, and putting 5C0F
// there would turn the other nine into 5C10 to 5C18. An array names each glyph's code separately,
// so its entries can change one by one.
const MapCase kMaps[] = {
    {"OneGlyph", "<0001> <0001> <2EDA>\n", "<0001> <0001> <9875>\n"},
    {"GlyphsOfAnArray", "<0001> <0004> [<7B2C> <2F29> <FF0C> <2EDA> ]\n",
     "<0001> <0004> [<7B2C> <5C0F> <FF0C> <9875> ]\n"},
    {"LowerCaseDigits", "<0001> <0001> <2eda>\n", "<0001> <0001> <9875>\n"},
    {"RunOfConsecutiveCodesStays", "<0001> <000A> <2F29>\n", "<0001> <000A> <2F29>\n"},
    {"RadicalWithoutAnIdeographStays", "<0001> <0001> <2E80>\n", "<0001> <0001> <2E80>\n"},
    {"GlyphNumbersStay", "<2EDA> <2EDA> <0031>\n", "<2EDA> <2EDA> <0031>\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, TextMap, ::testing::ValuesIn(kMaps), NameOfCase());

}  // namespace

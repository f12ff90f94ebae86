// The page writer: texts and attribute values come back unchanged through an XML parser,
// whatever they hold; HTML elements always get their end tag; a script or a style that would
// end its element early is refused.

#include "tools/replay/HtmlWriter.h"

#include "tests/support/CaseName.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>

namespace {

// A named text, used both for texts that must survive and for code that must be refused.
struct TextCase {
    std::string name;
    std::string text;
};

// GoogleTest finds this by its name and prints the row's name in messages instead of the bytes of
// the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// The text and the value of attribute "title" of the first element named `element`.
struct ReadBack {
    std::string text;
    std::string title;
    // True only when the parser reached the end of the page without an error.
    bool wellFormed;
};

// Reads on to the end of the page, since an error after the element must count too. A later
// element of the same name would replace the values, so the pages here hold just one.
ReadBack Read(const QByteArray& page, const QString& element) {
    QXmlStreamReader xml(page);
    ReadBack back{"", "", false};
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
            // The attributes are taken before the text, because readElementText moves the reader
            // on to the end tag, where they are gone.
            back.title = xml.attributes().value("title").toString().toStdString();
            back.text = xml.readElementText().toStdString();
        }
    }
    back.wellFormed = !xml.hasError();
    return back;
}

class HtmlText : public ::testing::TestWithParam<TextCase> {};

// The body is left open on purpose of the check: EndPage must still give a well-formed page.
TEST_P(HtmlText, ComesBackUnchangedAsTextAndAsAttribute) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    html.Start("body");
    html.Start("p", {{"title", GetParam().text}});
    html.Text(GetParam().text);
    html.End();
    ASSERT_TRUE(html.EndPage());
    const ReadBack back = Read(page, "p");
    EXPECT_TRUE(back.wellFormed) << page.toStdString();
    EXPECT_EQ(back.text, GetParam().text);
    EXPECT_EQ(back.title, GetParam().text);
}

// The markup row has both kinds of quote for the attribute's sake, and "]]>" is there because XML
// does not allow it bare in text.
const TextCase kTexts[] = {
    {"MarkupCharacters", "<b>&amp;\"'</b>"},
    {"EndOfCdata", "]]> and </script>"},
    {"ExtremeIntegers", "-2147483648 2147483647"},
    {"Chinese", "深度 1，序号 2，在路径上：1 2 3，4 5 6，7 空格 8"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HtmlText, ::testing::ValuesIn(kTexts), NameOfCase());

// An HTML parser ignores the slash in "<p/>" and would leave the paragraph open around what
// follows; inside svg it honours the slash, so "<rect/>" is complete.
TEST(HtmlWriter, GivesAnEmptyHtmlElementItsEndTagAndLetsSvgElementsCloseThemselves) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    html.Start("body");
    html.Start("p", {{"id", "live"}});
    html.End();
    html.Start("svg");
    html.Empty("rect", {{"width", "20"}});
    html.End();
    ASSERT_TRUE(html.EndPage());
    const std::string text = page.toStdString();
    EXPECT_NE(text.find("<p id=\"live\"></p>"), std::string::npos) << text;
    EXPECT_NE(text.find("<rect width=\"20\"/>"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("<!DOCTYPE html><html", 0), 0u) << text;
}

// The CDATA section lets an XML parser take "<" and "&&" as plain text, while an HTML parser
// passes the code on unescaped. The markers sit in comments so that neither the script nor the
// style trips over them.
TEST(HtmlWriter, KeepsScriptAndStyleAsTheyAreForBothParsers) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    html.Start("head");
    ASSERT_TRUE(html.Style("p > b { content: \"&\"; }"));
    html.End();
    html.Start("body");
    ASSERT_TRUE(html.Script("if (a < b && c > d) say(\"<b>\");"));
    ASSERT_TRUE(html.EndPage());
    // An HTML parser sees the raw text of the element, behind a comment of its language.
    EXPECT_NE(page.indexOf("<script>//<![CDATA[\nif (a < b && c > d) say(\"<b>\");\n//]]></script>"),
              -1)
        << page.toStdString();
    EXPECT_NE(page.indexOf("<style>/*<![CDATA[*/\np > b { content: \"&\"; }\n/*]]>*/</style>"), -1)
        << page.toStdString();
    EXPECT_TRUE(Read(page, "script").wellFormed);
}

// "</script>" ends the element for an HTML parser even inside a string of the script, and the
// "]]>" in "[[1]]>0" ends the CDATA section for an XML parser.
const TextCase kEndingCode[] = {
    {"EndTag", "document.write('</script>');"},
    {"EndOfCdata", "var a = [[1]]>0;"},
};

class HtmlCode : public ::testing::TestWithParam<TextCase> {};

// Script and Style each refuse both texts. A refusal must write nothing, not even the start tag,
// and must leave the writer fit to finish the page.
TEST_P(HtmlCode, ThatWouldEndItsElementIsRefused) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    EXPECT_FALSE(html.Script(GetParam().text));
    EXPECT_FALSE(html.Style(GetParam().text));
    ASSERT_TRUE(html.EndPage());
    EXPECT_EQ(page.indexOf("script"), -1);
    EXPECT_EQ(page.indexOf("style"), -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlCode, ::testing::ValuesIn(kEndingCode), NameOfCase());

}  // namespace

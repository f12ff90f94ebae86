/*
 * Makes a table of sums by rule and reads a page back for checking. ParsePage turns the markup
 * into one flat list of elements in document order, and the lookups search that list. They hand
 * back pointers into the ParsedPage, so it must outlive them and its list must not change
 * meanwhile.
 */
#include "tests/tools/DepthFixture.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

DepthTable MadeUpTable(std::size_t depths) {
    DepthTable table(depths);
    for (std::size_t d = 0; d < depths; ++d) {
        const std::int64_t starts = static_cast<std::int64_t>(d) + 1;
        // The integer division steps the scale tenfold every four depths: 1 for depths 0 to 3, 10
        // for 4 to 7. At depth 5, column 2 has 6 starts and 3 * 10 * 6 = 180 expanded, giving {6,
        // 180, 540, 36, 360}.
        const auto scale = static_cast<std::int64_t>(std::pow(10.0, static_cast<double>(d / 4)));
        const auto sumsOf = [&](std::size_t column) {
            const auto expanded = static_cast<std::int64_t>(column + 1) * scale * starts;
            return CountSums{starts, expanded, 3 * expanded, starts * starts, 2 * expanded};
        };
        // One count runs on through all three groups, so no two cells of a depth share the same
        // expanded sum.
        std::size_t column = 0;
        for (CountSums& sums : table[d].exact) sums = sumsOf(column++);
        // The budgeted columns in turn from every start and from the sample.
        for (std::size_t i = 0; i < table[d].budgeted.size(); ++i) {
            table[d].budgeted[i] = {i % 2 == 0 ? CellRun::EveryStart : CellRun::Sample,
                                    sumsOf(column++)};
        }
        for (CountSums& sums : table[d].sampled) sums = sumsOf(column++);
    }
    return table;
}

// An attribute that is absent and one that is empty both read as "".
std::string PageElement::Attribute(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

std::vector<const PageElement*> ParsedPage::All(const std::string& name) const {
    std::vector<const PageElement*> found;
    for (const PageElement& element : elements) {
        if (element.name == name) found.push_back(&element);
    }
    return found;
}

// Matches the whole attribute string, and the first such cell in document order wins; null when
// there is none.
const PageElement* ParsedPage::Cell(const std::string& headers) const {
    for (const PageElement* cell : All("td")) {
        if (cell->Attribute("headers") == headers) return cell;
    }
    return nullptr;
}

ParsedPage ParsePage(const std::string& page) {
    ParsedPage parsed;
    QXmlStreamReader xml(QByteArray::fromStdString(page));
    // Indices of the elements not yet closed, innermost last; an index stays good while the list
    // grows.
    std::vector<std::size_t> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            PageElement element{xml.name().toString().toStdString(), {}, {}};
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                element.attributes[attribute.qualifiedName().toString().toStdString()] =
                    attribute.value().toString().toStdString();
            }
            open.push_back(parsed.elements.size());
            parsed.elements.push_back(std::move(element));
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            // Text goes to the innermost open element alone: <td>a<b>c</b>d</td> gives "ad" to td
            // and "c" to b.
            parsed.elements[open.back()].text += xml.text().toString().toStdString();
        }
    }
    // A parse error also ends the loop, so the elements read before it are kept.
    parsed.wellFormed = !xml.hasError();
    parsed.error = xml.errorString().toStdString();
    return parsed;
}

// A failed ASSERT leaves only this function; the calling test runs on.
void ExpectAPageOnItsOwn(const ParsedPage& page) {
    ASSERT_TRUE(page.wellFormed) << page.error;
    ASSERT_FALSE(page.elements.empty());
    EXPECT_EQ(page.elements.front().Attribute("lang"), "zh-CN");
    EXPECT_TRUE(page.All("script").empty());
    for (const PageElement& element : page.elements) {
        EXPECT_EQ(element.Attribute("src"), "") << element.name;
        const std::string href = element.Attribute("href");
        EXPECT_TRUE(href.empty() || href.front() == '#') << element.name << " " << href;
    }
    EXPECT_EQ(page.All("style").size(), 1u);
}

#pragma once
// A table by depth made up by hand, small enough to write a page from in a test: every
// length from 0 to `depths` - 1 with made-up sums whose means are easy to tell apart, and the
// page parsed back into the cells and the chart's parts a test reads.

#include "tools/analysis/ByDepth.h"

#include <map>
#include <string>
#include <vector>

// At length d, every column's starts are d + 1 (one at d = 0), and column i's mean expanded
// count is (i + 1) * 10^(d / 4) boards, its mean generated three times that, its mean moves
// d + 1; the sampled columns likewise after the exact ones.
DepthTable MadeUpTable(std::size_t depths);

// The elements of a page, in order: the name, its attributes, and the text directly inside.
struct PageElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;

    std::string Attribute(const std::string& attribute) const;
};

struct ParsedPage {
    bool wellFormed = false;
    std::string error;
    std::vector<PageElement> elements;

    // The elements of that name, in order.
    std::vector<const PageElement*> All(const std::string& name) const;
    // The table cell whose headers are exactly these, or nullptr.
    const PageElement* Cell(const std::string& headers) const;
};

ParsedPage ParsePage(const std::string& page);

// What every page of the sweep is, checked as a test's expectations: read whole by an XML
// parser, in Chinese, with one style, nothing to fetch and no script.
void ExpectAPageOnItsOwn(const ParsedPage& page);

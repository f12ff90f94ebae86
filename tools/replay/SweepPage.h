#pragma once
// The shell of the sweep's pages (the searches by depth, the estimates): one HTML page in
// Chinese with nothing to fetch and no script, styled by the replay page's sheet, the sweep
// pages' own (SweepPage.css) and the page's, its words in a <main>; and a section that holds a
// table in a region of its own that scrolls sideways.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CHtmlWriter;

// The page with the title, its own style sheet (a resource) and what `writeMain` writes in
// <main>, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteSweepPage(std::string_view title, const char* styleSheet,
                                          const std::function<void(CHtmlWriter&)>& writeMain,
                                          std::string* error);

// The ids of a section that holds a table: its own, its title's and the table's caption's.
struct TableSectionIds {
    std::string_view section;
    std::string_view title;
    std::string_view caption;
};

// Starts the section with its title, then the region, reachable by keyboard and named by the
// table's caption, in which `writeTable` writes the table; the caller ends the section.
void StartTableSection(CHtmlWriter& html, const TableSectionIds& ids, std::string_view title,
                       const std::function<void()>& writeTable);

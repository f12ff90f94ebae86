/*
 * Runs the compared searches on one pair of boards and reports them side by side. RunCompare first
 * gathers the results into ComparisonRow values, so nothing is written until the last search has
 * ended. The two writers then read the same rows: one lines them up as a table, the other passes
 * each summary through SummaryJson and adds one key of its own.
 */
#include "tools/cli/CompareCli.h"

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"
#include "tools/replay/CompareData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ComparisonRow {
    std::string label;  // "A* Manhattan"
    SearchSummary summary;
    std::optional<bool> shortest;  // none without a path, or without a shortest length
};

std::string Label(const SearchChoice& choice) {
    std::string label(choice.search->display);
    if (choice.estimate) label += " " + std::string(choice.estimate->info.display);
    return label;
}

// The row's words as every search's object has them; the described search's h is the one it
// descends by.
SearchSummary RowSummary(const ComparedSearch& row) {
    const SearchRow& search = *row.choice.search;
    SearchSummary summary;
    summary.algorithm = search.word;
    // The described search reports its end in `outcome`, the others in `end`, and each has its own
    // naming function. Its weight and limit stay unset.
    if (search.IsDescribed()) {
        summary.heuristic = CManhattan::kInfo.word;
        summary.outcome = OutcomeName(row.outcome);
    } else {
        // A search that takes an estimate must come with one in its choice, since the pointer is
        // followed unchecked here.
        if (search.takesEstimate) summary.heuristic = row.choice.estimate->info.word;
        if (search.takesWeight) summary.weight = row.weight;
        if (search.takesLimit) summary.limit = row.limit;
        summary.outcome = SearchEndName(row.end);
    }
    summary.moves = row.moves;
    summary.expanded = row.expanded;
    summary.generated = row.generated;
    summary.childrenMade = row.childrenMade;
    return summary;
}

std::vector<ComparisonRow> Compare(const Board& start, const Board& goal) {
    CSearcher searcher;
    std::vector<ComparisonRow> rows;
    for (const ComparedSearch& row : CompareSearches(searcher, start, goal).rows) {
        rows.push_back({Label(row.choice), RowSummary(row), row.shortest});
    }
    return rows;
}

const char* ShortestWord(std::optional<bool> shortest) {
    if (!shortest) return "-";
    return *shortest ? "yes" : "no";
}

// An unset count prints as "-", so it cannot be mistaken for a count of 0.
std::string CountText(std::optional<std::int32_t> count) {
    return count ? std::to_string(*count) : std::string("-");
}

void WriteTable(std::ostream& out, const std::vector<ComparisonRow>& rows) {
    std::size_t width = 0;
    for (const ComparisonRow& row : rows) width = std::max(width, row.label.size());
    const int labels = static_cast<int>(width + 2);
    // A width set by setw holds for one item only, so the heading and the rows repeat the same
    // widths: the label column, then 14, 5, 10, 11 and 10. With "A* Manhattan" (12 characters) as
    // the longest label, the label column is 14 wide.
    out << std::left << std::setw(labels) << "search" << std::setw(14) << "outcome" << std::right
        << std::setw(5) << "moves" << std::setw(10) << "expanded" << std::setw(11)
        << "generated" << std::setw(10) << "children" << "  shortest\n";
    for (const ComparisonRow& row : rows) {
        const SearchSummary& s = row.summary;
        out << std::left << std::setw(labels) << row.label << std::setw(14) << s.outcome
            << std::right << std::setw(5) << CountText(s.moves) << std::setw(10) << s.expanded
            << std::setw(11) << s.generated << std::setw(10) << CountText(s.childrenMade) << "  "
            << ShortestWord(row.shortest) << '\n';
    }
}

// One row's object a line, so that a reader of lines may take the rows one by one.
void WriteArray(std::ostream& out, const std::vector<ComparisonRow>& rows) {
    out << "[\n";
    for (const ComparisonRow& row : rows) {
        JsonValue object = SummaryJson(row.summary);
        // The key is present in each object; an unknown answer is null, not false.
        object["shortest"] = row.shortest ? JsonValue(*row.shortest) : JsonValue();
        // Comparing addresses finds the last row, which takes no comma; this works because the
        // loop holds references into `rows`. With no rows the output is still a valid empty array.
        out << JsonText(object) << (&row == &rows.back() ? "\n" : ",\n");
    }
    out << "]\n";
}

}  // namespace

int RunCompare(const Board& start, const Board& goal, const CommandLine& options,
               std::ostream& out) {
    const std::vector<ComparisonRow> rows = Compare(start, goal);
    if (options.json) WriteArray(out, rows);
    else WriteTable(out, rows);
    // A search that found no path does not change the status; its row's outcome tells of it.
    return kExitFound;
}

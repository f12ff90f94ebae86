#include "tools/cli/CompareCli.h"

#include "search/described/PuzzleSolver.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"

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

// The described search's row: expanded counts its expansions, which are as many as the
// deepest level of its list; generated counts every node of its list.
SearchSummary DescribedSummary(const Board& start, const Board& goal) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    const NodeList& nodes = solver.Nodes();
    std::int32_t deepest = 0;
    std::int32_t onPath = 0;
    for (const auto& node : nodes) {
        deepest = std::max(deepest, node->GetDepth());
        onPath += node->IsOnPath() ? 1 : 0;
    }
    SearchSummary summary;
    summary.algorithm = DescribedSearch().word;
    summary.heuristic = CManhattan::kInfo.word;  // the h it descends by
    summary.outcome = OutcomeName(outcome);
    if (outcome == SearchOutcome::Found) summary.moves = onPath - 1;
    summary.expanded = deepest;
    summary.generated = static_cast<std::int32_t>(nodes.size());
    return summary;
}

std::optional<std::int32_t> ShortestLength(const Board& start, const Board& goal) {
    if (!IsPermutationBoard(start) || !IsPermutationBoard(goal)) return std::nullopt;
    const std::optional<std::vector<Board>> path = ShortestPath(start, goal);
    if (!path) return std::nullopt;
    return static_cast<std::int32_t>(path->size()) - 1;
}

std::string Label(const SearchRequest& request) {
    std::string label(request.search->display);
    if (request.estimate) label += " " + std::string(request.estimate->info.display);
    return label;
}

// Every search, and a search that takes an estimate with each estimate in turn.
std::vector<SearchRequest> Requests(const Board& start, const Board& goal) {
    std::vector<SearchRequest> requests;
    for (const SearchChoice& choice : SearchChoices()) {
        requests.push_back({choice.search, choice.estimate, SearchWeight{}, start, goal,
                            ExpansionOrder::Dropped});
    }
    return requests;
}

std::vector<ComparisonRow> Compare(const Board& start, const Board& goal) {
    const std::optional<std::int32_t> shortest = ShortestLength(start, goal);
    std::vector<ComparisonRow> rows;
    CSearcher searcher;
    for (const SearchRequest& request : Requests(start, goal)) {
        ComparisonRow row{Label(request), {}, std::nullopt};
        row.summary = request.search->IsDescribed()
                          ? DescribedSummary(start, goal)
                          : SummaryOf(searcher.Solve(request), request);
        if (row.summary.moves && shortest) row.shortest = *row.summary.moves == *shortest;
        rows.push_back(std::move(row));
    }
    return rows;
}

const char* ShortestWord(std::optional<bool> shortest) {
    if (!shortest) return "-";
    return *shortest ? "yes" : "no";
}

std::string MovesText(std::optional<std::int32_t> moves) {
    return moves ? std::to_string(*moves) : std::string("-");
}

void WriteTable(std::ostream& out, const std::vector<ComparisonRow>& rows) {
    std::size_t width = 0;
    for (const ComparisonRow& row : rows) width = std::max(width, row.label.size());
    const int labels = static_cast<int>(width + 2);
    out << std::left << std::setw(labels) << "search" << std::setw(14) << "outcome" << std::right
        << std::setw(5) << "moves" << std::setw(10) << "expanded" << std::setw(11)
        << "generated" << "  shortest\n";
    for (const ComparisonRow& row : rows) {
        const SearchSummary& s = row.summary;
        out << std::left << std::setw(labels) << row.label << std::setw(14) << s.outcome
            << std::right << std::setw(5) << MovesText(s.moves) << std::setw(10) << s.expanded
            << std::setw(11) << s.generated << "  " << ShortestWord(row.shortest) << '\n';
    }
}

// One row's object a line, so that a reader of lines may take the rows one by one.
void WriteArray(std::ostream& out, const std::vector<ComparisonRow>& rows) {
    out << "[\n";
    for (const ComparisonRow& row : rows) {
        JsonValue object = SummaryJson(row.summary);
        object["shortest"] = row.shortest ? JsonValue(*row.shortest) : JsonValue();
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
    return kExitFound;
}

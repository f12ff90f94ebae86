/*
 * Prints a sweep's counts, means and histograms, either as aligned text or as a single JSON object
 * on one line. The two public writers each print their own totals, then pass the histograms and
 * the shortest-length comparison to helpers. Number formatting is state of the stream shared by
 * these steps, so the precision set by a writer also governs what its helpers print afterwards.
 */
#include "tools/cli/SweepWriter.h"

#include "tools/cli/BoardParser.h"

#include <iomanip>
#include <ostream>

namespace {

// setw holds for the next value only, so it is repeated for each column. A wider value is not cut;
// it pushes its row out of line.
void WriteHistText(std::ostream& out, const char* title, const Histogram& hist) {
    out << title << '\n';
    for (const auto& [value, count] : hist) {
        out << "  " << std::setw(5) << value << "  " << std::setw(7) << count << '\n';
    }
}

// JSON object names must be strings, so the values are quoted: counts 10 for 3 and 2 for 5 give
// {"3":10,"5":2}. The separator is empty before the first entry, and an empty histogram gives {}.
void WriteHistJson(std::ostream& out, const Histogram& hist) {
    out << '{';
    const char* separator = "";
    for (const auto& [value, count] : hist) {
        out << separator << '"' << value << "\":" << count;
        separator = ",";
    }
    out << '}';
}

void WriteComparisonSummary(std::ostream& out, const ShortestComparison& c) {
    out << "shortest length of solvable boards: mean " << HistMean(c.optimalHist) << ", max "
        << HistMax(c.optimalHist) << '\n'
        << "extra moves of Found boards (path length minus shortest): mean "
        << HistMean(c.excessHist) << ", max " << HistMax(c.excessHist) << '\n';
}

// Writes members with a leading comma and no braces, so the caller must have an open object with
// at least one member in it, and must close it.
void WriteComparisonJson(std::ostream& out, const ShortestComparison& c) {
    out << ",\"optimal_hist\":";
    WriteHistJson(out, c.optimalHist);
    out << ",\"optimal_mean\":" << HistMean(c.optimalHist)
        << ",\"optimal_max\":" << HistMax(c.optimalHist) << ",\"excess_hist\":";
    WriteHistJson(out, c.excessHist);
    out << ",\"excess_mean\":" << HistMean(c.excessHist)
        << ",\"excess_max\":" << HistMax(c.excessHist);
}

}  // namespace

void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& r) {
    out << "goal        " << FormatBoard(goal) << '\n'
        << "boards      " << r.boards << '\n'
        << "solvable    " << r.solvable << '\n'
        << "Found       " << r.found << '\n'
        << "Exhausted   " << r.exhausted << '\n'
        << "GaveUp      " << r.gaveUp << '\n'
        << "path length of Found boards: mean " << std::fixed << std::setprecision(2)
        << r.MeanFoundPath() << ", max " << r.MaxFoundPath() << '\n';
    WriteComparisonSummary(out, r.comparison);
    WriteHistText(out, "final node count   boards", r.nodesHist);
    WriteHistText(out, "path length   Found boards", r.foundPathHist);
    WriteHistText(out, "shortest length   solvable boards", r.comparison.optimalHist);
    WriteHistText(out, "extra moves   Found boards", r.comparison.excessHist);
}

void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& r) {
    // The board goes between the quotes unescaped, which relies on FormatBoard giving no quote or
    // backslash.
    out << "{\"goal\":\"" << FormatBoard(goal) << "\",\"boards\":" << r.boards
        << ",\"solvable\":" << r.solvable
        << ",\"Found\":" << r.found
        << ",\"Exhausted\":" << r.exhausted << ",\"GaveUp\":" << r.gaveUp
        << ",\"found_path_mean\":" << std::setprecision(6) << r.MeanFoundPath()
        << ",\"found_path_max\":" << r.MaxFoundPath() << ",\"nodes_hist\":";
    WriteHistJson(out, r.nodesHist);
    out << ",\"found_path_hist\":";
    WriteHistJson(out, r.foundPathHist);
    WriteComparisonJson(out, r.comparison);
    out << "}\n";
}

/*
 * Prints a DepthTable, whose index is the distance from the goal, as an aligned text table or as
 * one JSON object. Both writers walk the rows in order and, within a row, the searches of
 * kExactSearches, followed by the breadth-first sample. A* searches show the effective branching
 * factor and the others their mean path length. The number format is state of the stream: the two
 * public functions set it up and the row writers rely on it, so a row writer should not be called
 * without them.
 */
#include "tools/cli/ByDepthWriter.h"

#include "tools/cli/BoardParser.h"

#include <iomanip>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

// The exact searches' names, in the order of kExactSearches.
constexpr std::string_view kTextNames[] = {"A* manhattan", "A* misplaced", "greedy manhattan",
                                           "greedy misplaced"};
constexpr std::string_view kJsonNames[] = {"astar_manhattan", "astar_misplaced",
                                           "greedy_manhattan", "greedy_misplaced"};
// The names are looked up by a search's index, so a search added to kExactSearches needs a name in
// both lists. These checks catch a missing name but not a wrong order.
static_assert(std::size(kTextNames) == kExactSearches.size());
static_assert(std::size(kJsonNames) == kExactSearches.size());

constexpr int kCount = 10;   // a mean count, two decimals
constexpr int kFactor = 8;   // b*, four decimals
constexpr int kStarts = 7;

bool IsAStar(std::size_t search) {
    return kExactSearches[search].kind == SearchKind::AStar;
}

// A* shows b*, greedy the mean path length: the third column of each search.
constexpr int kThirdWidth = kFactor;
// 10 + 10 + 8 = 28 characters, so that a search's name spans its three columns.
constexpr int kSearchWidth = 2 * kCount + kThirdWidth;

// By the equation printed above the table, a mean of N = 6 at depth 2 gives b = 2, as 1 + 2 + 4 =
// 7. The writers must expect no value, which they show as "-" or null.
std::optional<double> BranchingOf(const CountSums& sums, std::size_t depth) {
    return EffectiveBranching(sums.MeanGenerated(), static_cast<std::int32_t>(depth));
}

void WriteHeader(std::ostream& out) {
    // Ten blanks over the columns `d` and `starts`. A width holds for one output only, hence the
    // setw before each field.
    out << std::setw(3 + kStarts) << "";
    for (std::string_view name : kTextNames) out << "  " << std::left << std::setw(kSearchWidth) << name;
    // Alignment stays set until changed: the names were left-aligned, and this std::right serves
    // the rows written later as well.
    out << "  breadth-first, sampled\n" << std::right << std::setw(3) << "d" << std::setw(kStarts)
        << "starts";
    for (std::size_t i = 0; i < kExactSearches.size(); ++i) {
        out << "  " << std::setw(kCount) << "expanded" << std::setw(kCount) << "generated"
            << std::setw(kThirdWidth) << (IsAStar(i) ? "b*" : "moves");
    }
    out << "  " << std::setw(kStarts) << "starts" << std::setw(kCount) << "expanded"
        << std::setw(kCount) << "generated" << '\n';
}

// Needs std::fixed on the stream, so that the precision counts decimals. The widths must match
// those of WriteHeader.
void WriteRowText(std::ostream& out, std::size_t depth, const DepthRow& row) {
    out << std::setw(3) << depth << std::setw(kStarts) << row.Starts();
    for (std::size_t i = 0; i < kExactSearches.size(); ++i) {
        const CountSums& sums = row.exact[i];
        // The precision is set anew for each search because b* leaves it at 4.
        out << "  " << std::setprecision(2) << std::setw(kCount) << sums.MeanExpanded()
            << std::setw(kCount) << sums.MeanGenerated();
        if (!IsAStar(i)) {
            out << std::setw(kThirdWidth) << sums.MeanMoves();
        } else if (const std::optional<double> b = BranchingOf(sums, depth)) {
            out << std::setprecision(4) << std::setw(kThirdWidth) << *b;
        } else {
            out << std::setw(kThirdWidth) << "-";
        }
    }
    const CountSums& sample = row.breadthFirst;
    out << "  " << std::setw(kStarts) << sample.starts << std::setprecision(2)
        << std::setw(kCount) << sample.MeanExpanded() << std::setw(kCount)
        << sample.MeanGenerated() << '\n';
}

// Writes fields without braces, so that the caller can open the object and add a field of its own
// before closing it.
void WriteSumsJson(std::ostream& out, const CountSums& sums) {
    out << "\"starts\":" << sums.starts << ",\"expanded\":" << sums.MeanExpanded()
        << ",\"generated\":" << sums.MeanGenerated();
}

void WriteRowJson(std::ostream& out, std::size_t depth, const DepthRow& row) {
    out << "{\"depth\":" << depth << ",\"starts\":" << row.Starts();
    for (std::size_t i = 0; i < kExactSearches.size(); ++i) {
        out << ",\"" << kJsonNames[i] << "\":{";
        WriteSumsJson(out, row.exact[i]);
        if (!IsAStar(i)) {
            out << ",\"moves\":" << row.exact[i].MeanMoves() << '}';
        } else if (const std::optional<double> b = BranchingOf(row.exact[i], depth)) {
            out << ",\"b_star\":" << *b << '}';
        } else {
            // The key stays even without a value, so each A* object has the same fields at any
            // depth.
            out << ",\"b_star\":null}";
        }
    }
    // The sample has its own number of starts, which can be smaller than the row's.
    out << ",\"breadth_first_sampled\":{";
    WriteSumsJson(out, row.breadthFirst);
    out << "}}";
}

}  // namespace

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table) {
    out << "goal " << FormatBoard(goal) << '\n'
        << "mean counts over every start d moves from the goal; b* solves N + 1 = 1 + b + ... "
           "+ b^d\nfor the mean generated N (- at d = 0); breadth-first over up to "
        << kBreadthFirstSample << " starts a length, drawn with seed " << kBreadthFirstSeed
        << '\n';
    WriteHeader(out);
    // Set after the header and taken back at the end, so later output on this stream is not forced
    // into fixed notation.
    out << std::fixed;
    for (std::size_t d = 0; d < table.size(); ++d) WriteRowText(out, d, table[d]);
    out << std::defaultfloat;
}

void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table) {
    // FormatBoard yields digits, minus signs, blanks and slashes, none of which needs escaping in
    // JSON. The precision set here lasts through all the rows.
    out << "{\"goal\":\"" << FormatBoard(goal) << "\",\"breadth_first_sample\":"
        << kBreadthFirstSample << ",\"breadth_first_seed\":" << kBreadthFirstSeed
        << ",\"depths\":[" << std::setprecision(10);
    for (std::size_t d = 0; d < table.size(); ++d) {
        if (d > 0) out << ',';
        WriteRowJson(out, d, table[d]);
    }
    out << "]}\n";
}

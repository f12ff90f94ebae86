/*
 * Writes a finished sweep as aligned text or as one JSON object. Both forms draw on the same
 * SweepResult: the outcome counts, the path lengths, and the comparison with the shortest lengths,
 * which has its own helper in each form. Text means have two decimals, while JSON means go through
 * JsonNumber with kMeanDigits.
 */
#include "tools/cli/SweepWriter.h"

#include "framework/base/JsonText.h"
#include "tools/cli/BoardParser.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <ostream>
#include <string>

namespace {

void WriteHistText(std::ostream& out, const char* title, const Histogram& hist) {
    out << title << '\n';
    for (const auto& [value, count] : hist) {
        // A width holds for the next item only, so it is set again for each number. Value 12 with
        // count 340 is padded to 5 and 7 columns; a longer number is printed in full and shifts
        // its row.
        out << "  " << std::setw(5) << value << "  " << std::setw(7) << count << '\n';
    }
}

// Means at six significant digits, a stream's default.
constexpr int kMeanDigits = 6;

// Sets no number format of its own: the means take whatever the stream holds, which is two fixed
// decimals when WriteSweepText calls it.
void WriteComparisonSummary(std::ostream& out, const ShortestComparison& c) {
    out << "shortest length of solvable boards: mean " << HistMean(c.optimalHist) << ", max "
        << HistMax(c.optimalHist) << '\n'
        << "extra moves of Found boards (path length minus shortest): mean "
        << HistMean(c.excessHist) << ", max " << HistMax(c.excessHist) << '\n';
}

void AddComparisonJson(JsonValue& object, const ShortestComparison& c) {
    object["optimal_hist"] = HistJson(c.optimalHist);
    object["optimal_mean"] = JsonNumber(HistMean(c.optimalHist), kMeanDigits);
    object["optimal_max"] = HistMax(c.optimalHist);
    object["excess_hist"] = HistJson(c.excessHist);
    object["excess_mean"] = JsonNumber(HistMean(c.excessHist), kMeanDigits);
    object["excess_max"] = HistMax(c.excessHist);
}

}  // namespace

JsonValue HistJson(const Histogram& hist) {
    // Starting from an explicit object makes an empty histogram come out as {} and not null. JSON
    // keys are strings, hence the to_string on each value.
    JsonValue object = JsonValue::object();
    for (const auto& [value, count] : hist) object[std::to_string(value)] = count;
    return object;
}

void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& r) {
    // std::fixed and the precision stay set on `out` after this statement, so a mean of 21.5
    // prints as 21.50 here and in the comparison summary; the whole-number counts are unaffected.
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
    JsonValue object{{"goal", FormatBoard(goal)},
                     {"boards", r.boards},
                     {"solvable", r.solvable},
                     {"Found", r.found},
                     {"Exhausted", r.exhausted},
                     {"GaveUp", r.gaveUp},
                     {"found_path_mean", JsonNumber(r.MeanFoundPath(), kMeanDigits)},
                     {"found_path_max", r.MaxFoundPath()},
                     {"nodes_hist", HistJson(r.nodesHist)},
                     {"found_path_hist", HistJson(r.foundPathHist)}};
    // Adds the comparison's keys to the same object, so this must come before it is turned into
    // text.
    AddComparisonJson(object, r.comparison);
    out << JsonText(object) << '\n';
}

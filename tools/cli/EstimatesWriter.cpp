/*
 * Turns the figures of one estimate sweep into text, JSON, mismatch lines and the content of a
 * page. The text is built as tables of strings, which WriteTable measures and aligns at the end,
 * while JSON and page take the numbers unrounded. What an estimate's row claims is compared with
 * what the figures show through kProperties, which serves both the table's cells and
 * RowMismatches, so the two cannot disagree. All of it only reads the result, so the writers may
 * be called in any order.
 */
#include "tools/cli/EstimatesWriter.h"

#include "framework/base/JsonText.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/SweepWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr int kMeanPlaces = 4;
constexpr int kSharePlaces = 2;

std::string Word(const EstimateFigures& figures) {
    return std::string(figures.estimate->info.word);
}

// Rounds to a fixed number of decimals, keeping trailing zeros: 2.5 with 4 places gives "2.5000".
std::string Fixed(double value, int places) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(places) << value;
    return text.str();
}

// A property an estimate's row states, and how the figures show it.
struct Property {
    std::string_view name;  // "admissible"
    // `found` is called on the figures and `said` is read from the estimate's info, so one piece
    // of code can compare claim and finding for either property.
    bool (EstimateFigures::*found)() const;
    bool EstimateInfo::*said;
    // What the figures say of it: "h - h* reaches 2 on 1 2 3/...".
    std::string (*shown)(const EstimateFigures& figures);
};

// "1 2 3/4 5 6/7 8 0 (h 0, h* 0)".
std::string BoardText(const EstimatedBoard& board) {
    return FormatBoard(board.board) + " (h " + std::to_string(board.value) + ", h* " +
           std::to_string(board.distance) + ")";
}

// This is evidence in both directions: a largest h - h* above 0 disproves admissibility, while 0
// or less on the worst board proves it.
std::string OverText(const EstimateFigures& f) {
    return "the largest h - h* is " + std::to_string(f.mostOver) + ", first on " +
           BoardText(f.overAt);
}

// Consistency has two conditions, a change of at most 1 over a move and h(goal) = 0. Either can
// fail alone, so the sentence gives both figures.
std::string StepText(const EstimateFigures& f) {
    return "the largest change of h over one move is " + std::to_string(f.mostStep) +
           ", first from " + BoardText(f.stepFrom) + " to " + BoardText(f.stepTo) +
           ", and h(goal) = " + std::to_string(f.goalValue);
}

// SummaryTable picks these by index, 0 under "admissible" and 1 under "consistent", so the order
// must match its headings. RowMismatches walks the whole array, so a property added here is
// checked there at once.
constexpr Property kProperties[] = {
    {"admissible", &EstimateFigures::Admissible, &EstimateInfo::admissible, &OverText},
    {"consistent", &EstimateFigures::Consistent, &EstimateInfo::consistent, &StepText},
};

bool Found(const EstimateFigures& f, const Property& p) {
    // The outer parentheses are needed because a call binds more tightly than `.*`.
    return (f.*p.found)();
}

bool Said(const EstimateFigures& f, const Property& p) {
    return f.estimate->info.*p.said;
}

// "yes", or "NO (row: yes)" where the row says otherwise.
std::string PropertyCell(const EstimateFigures& f, const Property& p) {
    const auto word = [](bool yes) { return std::string(yes ? "yes" : "no"); };
    // Agreement gives a plain word. If the figures say no and the row says yes, the cell is "NO
    // (row: yes)"; the other way round it is "YES (row: no)".
    if (Found(f, p) == Said(f, p)) return word(Found(f, p));
    std::string found = word(Found(f, p));
    std::transform(found.begin(), found.end(), found.begin(), ::toupper);
    return found + " (row: " + word(Said(f, p)) + ")";
}

// A table of words: each column as wide as its widest cell, two blanks between columns, and
// aligned as `align` says, 'l' for the left, 'r' (or nothing) for the right.
using TextTable = std::vector<std::vector<std::string>>;

void WriteTable(std::ostream& out, const TextTable& table, std::string_view align) {
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& row : table) {
        // Rows may differ in length: the list of widths grows to the longest row and never
        // shrinks, as max keeps the present size. New columns start at width 0.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const std::vector<std::string>& row : table) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) line += "  ";
            const std::string pad(widths[i] - row[i].size(), ' ');
            // Columns beyond the end of `align` go to the right, so "lll" sets the first three to
            // the left and "" sets none. In a column 3 wide, "a" becomes "a" and two blanks when
            // left, two blanks and "a" when right.
            line += i < align.size() && align[i] == 'l' ? row[i] + pad : pad + row[i];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
}

TextTable SummaryTable(const EstimateSweepResult& r) {
    // The ten headings and the ten cells pushed below are matched by position only, so a column
    // must be added to or taken from both.
    TextTable table{{"estimate", "admissible", "consistent", "max h-h*", "max |dh|", "h(goal)",
                     "mean h", "mean h/h*", "h = h*", "share"}};
    for (std::size_t i = 0; i < r.estimates.size(); ++i) {
        const EstimateFigures& f = r.estimates[i];
        table.push_back({Word(f), PropertyCell(f, kProperties[0]), PropertyCell(f, kProperties[1]),
                         std::to_string(f.mostOver), std::to_string(f.mostStep),
                         std::to_string(f.goalValue), Fixed(r.MeanValue(i), kMeanPlaces),
                         Fixed(r.MeanRatio(i), kMeanPlaces), std::to_string(f.exact),
                         Fixed(100.0 * r.ExactShare(i), kSharePlaces) + "%"});
    }
    return table;
}

TextTable GapTable(const EstimateSweepResult& r) {
    TextTable table{{"h*-h"}};
    // The rows are the union of the gaps of all estimates, and the set sorts them upwards. With
    // counts {0: 3, 2: 5} for one estimate and {2: 1} for another, the rows are "0 3 0" and "2 5
    // 1". A board where h exceeds h* has a negative gap, which sorts first.
    std::set<std::int32_t> gaps;
    for (const EstimateFigures& f : r.estimates) {
        table.front().push_back(Word(f));
        for (const auto& [gap, boards] : f.gaps) gaps.insert(gap);
    }
    for (const std::int32_t gap : gaps) {
        std::vector<std::string> row{std::to_string(gap)};
        // The same order as the loop that made the headings, which keeps each count under its own
        // estimate.
        for (const EstimateFigures& f : r.estimates) {
            const auto at = f.gaps.find(gap);
            row.push_back(std::to_string(at == f.gaps.end() ? 0 : at->second));
        }
        table.push_back(std::move(row));
    }
    return table;
}

void WritePlaces(std::ostream& out, const EstimateSweepResult& r) {
    TextTable over;
    TextTable step;
    for (const EstimateFigures& f : r.estimates) {
        // The indent is part of the first cell, so it counts towards the column's width.
        over.push_back({"  " + Word(f), std::to_string(f.mostOver), "on " + BoardText(f.overAt)});
        step.push_back({"  " + Word(f), std::to_string(f.mostStep),
                        "from " + BoardText(f.stepFrom) + " to " + BoardText(f.stepTo)});
    }
    out << "\nlargest h - h*, first reached on\n";
    WriteTable(out, over, "lrl");
    out << "\nlargest change of h over one move, first made\n";
    WriteTable(out, step, "lrl");
}

std::vector<std::string> DominanceLines(const EstimateSweepResult& r) {
    std::vector<std::string> lines;
    for (std::size_t a = 0; a < r.estimates.size(); ++a) {
        for (std::size_t b = 0; b < r.estimates.size(); ++b) {
            // Dominance has a direction, so each pair is asked both ways round: three estimates
            // make six questions.
            if (a != b && r.Dominates(a, b)) {
                lines.push_back(Word(r.estimates[a]) + " dominates " + Word(r.estimates[b]));
            }
        }
    }
    return lines;
}

JsonValue BoardJson(const EstimatedBoard& board) {
    // Braces around pairs that each start with a string build a JSON object, not an array.
    return {{"board", FormatBoard(board.board)}, {"h", board.value}, {"h_star", board.distance}};
}

// Every number as it is: counts and sums whole, means and shares as the doubles they are.
JsonValue EstimateJson(const EstimateSweepResult& r, std::size_t i) {
    const EstimateFigures& f = r.estimates[i];
    // Made an array from the start, so that an estimate dominating none gives [] and not null.
    JsonValue dominates = JsonValue::array();
    for (std::size_t b = 0; b < r.estimates.size(); ++b) {
        if (b != i && r.Dominates(i, b)) dominates.push_back(Word(r.estimates[b]));
    }
    return {{"admissible", f.Admissible()},
            {"row_admissible", f.estimate->info.admissible},
            {"most_over", f.mostOver},
            {"most_over_at", BoardJson(f.overAt)},
            {"consistent", f.Consistent()},
            {"row_consistent", f.estimate->info.consistent},
            {"most_step", f.mostStep},
            {"most_step_from", BoardJson(f.stepFrom)},
            {"most_step_to", BoardJson(f.stepTo)},
            {"goal_h", f.goalValue},
            {"h_sum", f.valueSum},
            {"mean_h", r.MeanValue(i)},
            {"mean_ratio", r.MeanRatio(i)},
            {"exact", f.exact},
            {"exact_share", r.ExactShare(i)},
            {"gap_hist", HistJson(f.gaps)},
            {"dominates", std::move(dominates)}};
}

EstimatePageBoard PageBoard(const EstimatedBoard& board) {
    return {board.board, board.value, board.distance};
}

}  // namespace

void WriteEstimatesText(std::ostream& out, const EstimateSweepResult& r) {
    out << "goal " << FormatBoard(r.goal) << '\n'
        << r.boards << " boards can reach the goal; h* is a board's fewest moves to it, from one\n"
           "breadth-first search from the goal. Admissible: h <= h* on every board. Consistent:\n"
           "|h(s) - h(s')| <= 1 over every move, and h(goal) = 0. \"First\" is in the order of\n"
           "permutation rank, a board's neighbours in the move order up, right, down, left.\n"
           "The mean h/h* is over the "
        << r.ratioBoards << " boards with h* > 0.\n\n";
    WriteTable(out, SummaryTable(r), "lll");
    WritePlaces(out, r);
    out << "\nboards by h* - h\n";
    WriteTable(out, GapTable(r), "");
    out << "\ndominance: h >= the other's on every board, and > on some\n";
    const std::vector<std::string> dominance = DominanceLines(r);
    if (dominance.empty()) out << "  none\n";
    for (const std::string& line : dominance) out << "  " << line << '\n';
    // The disproved rows are repeated in the text itself, so a table saved from `out` still
    // carries them. The JSON has no such lines; there a reader compares "admissible" with
    // "row_admissible", and likewise for consistency.
    for (const std::string& line : RowMismatches(r)) out << "\nMISMATCH: " << line << '\n';
}

void WriteEstimatesJson(std::ostream& out, const EstimateSweepResult& r) {
    JsonValue estimates = JsonValue::object();
    for (std::size_t i = 0; i < r.estimates.size(); ++i) {
        // The estimate's word is the key, so words must be distinct: a second estimate of the same
        // word would replace the first.
        estimates[Word(r.estimates[i])] = EstimateJson(r, i);
    }
    const JsonValue object{{"goal", FormatBoard(r.goal)},
                           {"boards", r.boards},
                           {"ratio_boards", r.ratioBoards},
                           {"estimates", std::move(estimates)}};
    out << JsonText(object) << '\n';
}

std::vector<std::string> RowMismatches(const EstimateSweepResult& r) {
    std::vector<std::string> lines;
    for (const EstimateFigures& f : r.estimates) {
        for (const Property& p : kProperties) {
            // Any disagreement counts, also a row that claims too little: one that denies
            // admissibility although the largest h - h* is 0 gets a line saying "not admissible,
            // but the largest h - h* is 0".
            if (Found(f, p) == Said(f, p)) continue;
            lines.push_back("the row of '" + Word(f) + "' says it is " +
                            (Said(f, p) ? "" : "not ") + std::string(p.name) + ", but " +
                            p.shown(f));
        }
    }
    return lines;
}

EstimatePageContent EstimatePageOf(const EstimateSweepResult& r) {
    EstimatePageContent content;
    content.goal = r.goal;
    content.boards = r.boards;
    for (std::size_t i = 0; i < r.estimates.size(); ++i) {
        const EstimateFigures& f = r.estimates[i];
        EstimatePageColumn column;
        column.estimate = f.estimate;
        column.admissible = f.Admissible();
        column.consistent = f.Consistent();
        column.mostOver = f.mostOver;
        column.overAt = PageBoard(f.overAt);
        column.mostStep = f.mostStep;
        column.stepFrom = PageBoard(f.stepFrom);
        column.stepTo = PageBoard(f.stepTo);
        column.goalValue = f.goalValue;
        column.meanValue = r.MeanValue(i);
        column.meanRatio = r.MeanRatio(i);
        column.exact = f.exact;
        column.exactShare = r.ExactShare(i);
        // The gaps are copied in the order the figures hold them, as a flat list of gap and count.
        column.gaps.assign(f.gaps.begin(), f.gaps.end());
        for (std::size_t b = 0; b < r.estimates.size(); ++b) {
            // One flag for each estimate, in the order of content.estimates, with false in the
            // estimate's own place. The page thus looks dominance up by index, where the JSON
            // lists words.
            column.dominates.push_back(b != i && r.Dominates(i, b));
        }
        content.estimates.push_back(std::move(column));
    }
    return content;
}

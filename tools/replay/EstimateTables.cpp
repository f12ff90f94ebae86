/*
 * Writes the three tables of the page and the warnings about rows whose words the figures
 * disprove. Two constant lists, kProperties and kFigures, drive the table of the estimates: its
 * head and its rows walk them in the same order, so the cells stay under their headings. Each
 * table first collects the ids and texts of its columns, writes the head from them, and names the
 * same ids in its cells. StartTable leaves the table open, and each writer ends its tbody and
 * table last. GapValues is shared with the charts, which take their horizontal range from it.
 */
#include "tools/replay/EstimateTables.h"

#include "draw/ResultBoards.h"
#include "res/EstimateTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kMeanPlaces = 4;
constexpr int kSharePlaces = 2;

// A property an estimate's row states, and what was found of it.
struct Property {
    std::string_view key;  // the column's
    std::string_view heading;
    std::string_view denied;  // the property's name when it does not hold
    // Pointers to members let one loop serve both properties: found is read from the column, said
    // from the estimate's info.
    bool EstimatePageColumn::*found;
    bool EstimateInfo::*said;
};

// The order here is the order of the columns, and of the warnings for one estimate.
constexpr Property kProperties[] = {
    {"admissible", kAdmissibleWord, kNotAdmissibleWord, &EstimatePageColumn::admissible,
     &EstimateInfo::admissible},
    {"consistent", kConsistentWord, kNotConsistentWord, &EstimatePageColumn::consistent,
     &EstimateInfo::consistent},
};

bool Said(const EstimatePageColumn& column, const Property& property) {
    return column.estimate->info.*property.said;
}

// True both when the row claims a property that fails and when it denies one that holds.
bool Differs(const EstimatePageColumn& column, const Property& property) {
    return column.*property.found != Said(column, property);
}

std::string_view YesOrNo(bool yes) {
    return yes ? kYesWord : kNoWord;
}

// "否", or "否（表中记为是）" where the row says otherwise.
std::string PropertyText(const EstimatePageColumn& column, const Property& property) {
    std::string text(YesOrNo(column.*property.found));
    if (!Differs(column, property)) return text;
    const std::string said(YesOrNo(Said(column, property)));
    return text + FilledText(kRowSaysWords, {{"{said}", said}});
}

std::string BoardWithFigures(const EstimatePageBoard& board) {
    return FilledText(kEstimatedBoard, {{"{board}", BoardText(board.board)},
                                        {"{h}", std::to_string(board.value)},
                                        {"{distance}", std::to_string(board.distance)}});
}

// A column of the table of the estimates after the two properties.
struct Figure {
    std::string_view key;
    std::string_view heading;
    // A plain function pointer, so the lambdas in kFigures must capture nothing.
    std::string (*text)(const EstimatePageColumn& column);
};

constexpr Figure kFigures[] = {
    {"most-over", kMostOverWord,
     [](const EstimatePageColumn& c) { return std::to_string(c.mostOver); }},
    {"over-at", kOverBoardWord,
     [](const EstimatePageColumn& c) { return BoardWithFigures(c.overAt); }},
    {"most-step", kMostStepWord,
     [](const EstimatePageColumn& c) { return std::to_string(c.mostStep); }},
    {"step-at", kStepBoardsWord,
     [](const EstimatePageColumn& c) {
         return BoardWithFigures(c.stepFrom) + std::string(kMoveArrow) +
                BoardWithFigures(c.stepTo);
     }},
    {"goal-h", kGoalValueWord,
     [](const EstimatePageColumn& c) { return std::to_string(c.goalValue); }},
    {"mean-h", kMeanValueWord,
     [](const EstimatePageColumn& c) { return FixedText(c.meanValue, kMeanPlaces); }},
    {"mean-ratio", kMeanRatioWord,
     [](const EstimatePageColumn& c) { return FixedText(c.meanRatio, kMeanPlaces); }},
    {"exact", kExactWord, [](const EstimatePageColumn& c) { return std::to_string(c.exact); }},
    {"exact-share", kExactShareWord,
     [](const EstimatePageColumn& c) {
         // The share is a fraction: 0.125 becomes 12.5 before it is set to kSharePlaces places.
         return FixedText(100.0 * c.exactShare, kSharePlaces) + "%";
     }},
};

std::string Word(const EstimatePageColumn& column) {
    return std::string(column.estimate->info.word);
}

std::string Name(const EstimatePageColumn& column) {
    return std::string(column.estimate->info.name);
}

void WriteHeading(CHtmlWriter& html, const std::string& id, std::string_view scope,
                  std::string_view text) {
    html.Element("th", {{"id", id}, {"scope", scope}}, text);
}

// headers is a list of ids parted by a space, the row's heading and then the column's, as the HTML
// attribute takes it; each must be the id of a heading written in the same table.
void WriteCell(CHtmlWriter& html, const std::string& headers, const std::string& text,
               bool mismatch = false) {
    if (mismatch) html.Element("td", {{"headers", headers}, {"class", "mismatch"}}, text);
    else html.Element("td", {{"headers", headers}}, text);
}

// Leaves the table element open for the caller to end. The caption's id is built from the table's,
// and the page names its section's caption by the same rule.
void StartTable(CHtmlWriter& html, std::string_view id, std::string_view caption) {
    html.Start("table", {{"id", id}, {"class", "figures"}});
    html.Element("caption", {{"id", std::string(id) + "-caption"}}, caption);
}

// The head row: a corner, then a heading of each column.
void WriteHeadRow(CHtmlWriter& html, const std::string& cornerId, std::string_view corner,
                  const std::vector<std::pair<std::string, std::string>>& columns) {
    html.Start("thead");
    html.Start("tr");
    WriteHeading(html, cornerId, "col", corner);
    for (const auto& [id, text] : columns) WriteHeading(html, id, "col", text);
    html.End();
    html.End();
}

// Distinct as long as the words of the estimates differ, which ids in one page must.
std::string EstimateRowId(const EstimatePageColumn& column) {
    return "e-" + Word(column);
}

}  // namespace

std::vector<std::string> EstimateMismatches(const EstimatePageContent& content) {
    std::vector<std::string> lines;
    for (const EstimatePageColumn& column : content.estimates) {
        for (const Property& property : kProperties) {
            if (!Differs(column, property)) continue;
            // Differs has made sure that said and found are opposites, so one text is the heading
            // and the other the denied form: a row that says admissible of an estimate found not
            // to be gives kAdmissibleWord as said and kNotAdmissibleWord as found.
            const auto word = [&property](bool holds) {
                return std::string(holds ? property.heading : property.denied);
            };
            lines.push_back(FilledText(kMismatchLine, {{"{estimate}", Name(column)},
                                                       {"{said}", word(Said(column, property))},
                                                       {"{found}", word(column.*property.found)}}));
        }
    }
    return lines;
}

void WriteEstimateTable(CHtmlWriter& html, const EstimatePageContent& content) {
    StartTable(html, kEstimateTableId, kEstimateTableCaption);
    std::vector<std::pair<std::string, std::string>> columns;
    for (const Property& property : kProperties) {
        // The cells below build this id again from the key, so the prefix must be the same in both
        // places.
        columns.emplace_back("c-" + std::string(property.key), property.heading);
    }
    for (const Figure& figure : kFigures) {
        columns.emplace_back("c-" + std::string(figure.key), figure.heading);
    }
    WriteHeadRow(html, "c-estimate", kEstimateWord, columns);
    html.Start("tbody");
    for (const EstimatePageColumn& column : content.estimates) {
        const std::string row = EstimateRowId(column);
        html.Start("tr");
        WriteHeading(html, row, "row", Name(column));
        for (const Property& property : kProperties) {
            // The cells marked here are those that bring a line from EstimateMismatches, as both
            // ask Differs.
            WriteCell(html, row + " c-" + std::string(property.key),
                      PropertyText(column, property), Differs(column, property));
        }
        for (const Figure& figure : kFigures) {
            WriteCell(html, row + " c-" + std::string(figure.key), figure.text(column));
        }
        html.End();
    }
    html.End();
    html.End();
}

void WriteDominanceTable(CHtmlWriter& html, const EstimatePageContent& content) {
    StartTable(html, kDominanceTableId, kDominanceCaption);
    std::vector<std::pair<std::string, std::string>> columns;
    for (const EstimatePageColumn& column : content.estimates) {
        // An estimate heads both a column and a row of this table; the prefixes dominated- and
        // dominating- keep the two ids apart.
        columns.emplace_back("dominated-" + Word(column), Name(column));
    }
    WriteHeadRow(html, "dominance-corner", kEstimateWord, columns);
    html.Start("tbody");
    for (std::size_t a = 0; a < content.estimates.size(); ++a) {
        const std::string row = "dominating-" + Word(content.estimates[a]);
        html.Start("tr");
        WriteHeading(html, row, "row", Name(content.estimates[a]));
        for (std::size_t b = 0; b < content.estimates.size(); ++b) {
            // A list shorter than the estimates counts as not dominating, and is not read past its
            // end.
            const bool dominates = b < content.estimates[a].dominates.size() &&
                                   content.estimates[a].dominates[b];
            // The diagonal shows kSameEstimate, whatever the list holds for the estimate against
            // itself.
            WriteCell(html, row + " " + columns[b].first,
                      std::string(a == b ? kSameEstimate : YesOrNo(dominates)));
        }
        html.End();
    }
    html.End();
    html.End();
}

std::vector<std::int32_t> GapValues(const EstimatePageContent& content) {
    // The set drops repeats and sorts: gaps of 0 and 2 in one estimate and of -1 and 0 in another
    // give -1, 0, 2. Scale needs this order, as it takes the first and the last value for the ends
    // of its range.
    std::set<std::int32_t> values;
    for (const EstimatePageColumn& column : content.estimates) {
        for (const auto& [gap, boards] : column.gaps) values.insert(gap);
    }
    return {values.begin(), values.end()};
}

void WriteGapTable(CHtmlWriter& html, const EstimatePageContent& content) {
    StartTable(html, kGapTableId, kGapTableCaption);
    std::vector<std::pair<std::string, std::string>> columns;
    for (const EstimatePageColumn& column : content.estimates) {
        columns.emplace_back("gaps-" + Word(column), Name(column));
    }
    WriteHeadRow(html, "gap-value", kGapWord, columns);
    html.Start("tbody");
    // Only values that some estimate lists get a row, while the chart's axis also has places for
    // those in between.
    for (const std::int32_t gap : GapValues(content)) {
        // Where h is above h* the value is negative and keeps its sign in the id: -2 gives gap--2.
        const std::string row = "gap-" + std::to_string(gap);
        html.Start("tr");
        WriteHeading(html, row, "row", std::to_string(gap));
        for (std::size_t i = 0; i < content.estimates.size(); ++i) {
            const auto& gaps = content.estimates[i].gaps;
            const auto at = std::find_if(gaps.begin(), gaps.end(),
                                         [gap](const auto& entry) { return entry.first == gap; });
            // The end is tested before the entry is read; an estimate without this gap shows 0.
            WriteCell(html, row + " " + columns[i].first,
                      std::to_string(at == gaps.end() ? 0 : at->second));
        }
        html.End();
    }
    html.End();
    html.End();
}

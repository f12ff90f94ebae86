/*
 * Builds the page's table from the content: two header rows, then a body row for each length in
 * content.starts. Each search column is first turned into a list of Parts, each holding a heading
 * and a function that renders its cell for a given length. The header writer and the row writer
 * walk those same lists, so headings, colspans and cells line up. The functions keep references
 * into the content rather than copies, so the content must stay alive and unmoved until the table
 * is written.
 */
#include "tools/replay/DepthPageTable.h"

#include "res/ByDepthTexts.h"
#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"

#include <functional>
#include <vector>

namespace {

constexpr int kMeanPlaces = 2;
constexpr int kBranchingPlaces = 4;

// One column of the table inside a search's group.
struct Part {
    // Must be unique within its column, because it ends the id that the body cells name in their
    // headers attribute.
    std::string key;  // "expanded", "published-1"
    std::string heading;
    // Called once for each body row; it answers with kNoFigure where the column has nothing at
    // that length.
    std::function<std::string(std::size_t depth)> text;
    bool published = false;
};

// The cell of a length, where the column ran there.
const DepthCell* CellAt(const DepthPageColumn& column, std::size_t depth) {
    // The bounds test has to come first, since a column may hold fewer lengths than the table has
    // rows. A length past the end and a length marked as not shown both give nullptr, which the
    // callers print as kNoFigure instead of a misleading zero.
    if (depth >= column.byDepth.size() || !column.byDepth[depth].shown) return nullptr;
    return &column.byDepth[depth];
}

// The member pointer picks which mean of a DepthCell is printed, so one function serves expanded,
// generated and children. The column is captured by reference and must outlive the Part; a
// temporary would leave it dangling.
Part MeanPart(const DepthPageColumn& column, std::string key, std::string_view heading,
              double DepthCell::*mean) {
    return {std::move(key), std::string(heading), [&column, mean](std::size_t depth) {
                const DepthCell* cell = CellAt(column, depth);
                return cell ? FixedText(cell->*mean, kMeanPlaces) : std::string(kNoFigure);
            }};
}

// One place decides key, heading and precision together: b* is printed with four places, the mean
// moves with two. SampledStarts would fall into the moves branch, so PartsOf does not call this
// for such a column.
Part ThirdPart(const DepthPageColumn& column) {
    const bool branching = column.third == DepthThird::Branching;
    const int places = branching ? kBranchingPlaces : kMeanPlaces;
    return {branching ? "b_star" : "moves",
            std::string(branching ? kBranchingWord : kMeanMovesWord),
            [&column, places](std::size_t depth) {
                // Two separate absences end in kNoFigure: the length was not run, or it was run
                // but has no third value, as at length 0, where no b solves the equation.
                const DepthCell* cell = CellAt(column, depth);
                return cell && cell->third ? FixedText(*cell->third, places)
                                           : std::string(kNoFigure);
            }};
}

Part ChildBranchingPart(const DepthPageColumn& column) {
    return {"b_star_children", std::string(kChildBranchingWord), [&column](std::size_t depth) {
                const DepthCell* cell = CellAt(column, depth);
                return cell && cell->childBranching
                           ? FixedText(*cell->childBranching, kBranchingPlaces)
                           : std::string(kNoFigure);
            }};
}

Part StartsPart(const DepthPageColumn& column) {
    return {"starts", std::string(kDepthStartsWord), [&column](std::size_t depth) {
                const DepthCell* cell = CellAt(column, depth);
                return cell ? std::to_string(cell->starts) : std::string(kNoFigure);
            }};
}

// "教科书 A*(h1)" beside a count, "教科书 b*" beside b*.
Part PublishedPart(const DepthPublished& figures, std::size_t index) {
    // Beside b* the heading uses the general word for b*, so the figures' own label is dropped
    // there and only appears beside a count.
    const std::string_view named =
        figures.beside == DepthPart::Third ? kBranchingWord : std::string_view(figures.label);
    // The index is the position in column.published, counted over both kinds together. With
    // published[0] beside the count and published[1] beside b*, the keys are "published-0" and
    // "published-1", and no two in one column clash.
    return {"published-" + std::to_string(index), std::string(kPublishedWord) + " " +
                                                      std::string(named),
            [&figures](std::size_t depth) {
                const bool given = depth < figures.byDepth.size() && figures.byDepth[depth];
                return given ? FixedText(*figures.byDepth[depth], figures.decimals)
                             : std::string(kNoFigure);
            },
            true};
}

// Keeps the order of column.published, but passes on the original index i, not a count of the
// matches, so that keys stay distinct over the two calls for one column.
void AddPublished(std::vector<Part>& parts, const DepthPageColumn& column, DepthPart beside) {
    for (std::size_t i = 0; i < column.published.size(); ++i) {
        if (column.published[i].beside == beside) {
            parts.push_back(PublishedPart(column.published[i], i));
        }
    }
}

// The order of the pushes is the order of the table's columns. For example, a Branching column
// without starts, with one figure beside each number, gives expanded, generated, published-0,
// children, b_star, published-1, b_star_children: seven Parts, hence a colspan of 7.
std::vector<Part> PartsOf(const DepthPageColumn& column) {
    std::vector<Part> parts;
    if (column.third == DepthThird::SampledStarts || column.showsStarts) {
        parts.push_back(StartsPart(column));
    }
    parts.push_back(MeanPart(column, "expanded", kMeanExpandedWord, &DepthCell::expanded));
    parts.push_back(MeanPart(column, "generated", kMeanGeneratedWord, &DepthCell::generated));
    AddPublished(parts, column, DepthPart::Generated);
    parts.push_back(MeanPart(column, "children", kMeanChildrenWord, &DepthCell::children));
    // A sampled column has already shown its starts as its first Part, so it gets no third number,
    // and figures meant to stand beside one are left out with it.
    if (column.third != DepthThird::SampledStarts) {
        parts.push_back(ThirdPart(column));
        AddPublished(parts, column, DepthPart::Third);
    }
    if (column.third == DepthThird::Branching) parts.push_back(ChildBranchingPart(column));
    return parts;
}

std::string GroupId(const DepthPageColumn& column) {
    return "c-" + column.id;
}

// For example "c-astar_manhattan-expanded". Both the heading and the cells build the id here, so a
// change reaches both sides of the link.
std::string PartId(const DepthPageColumn& column, const Part& part) {
    return GroupId(column) + "-" + part.key;
}

std::string RowId(std::size_t depth) {
    return "d-" + std::to_string(depth);
}

constexpr std::string_view kStartsId = "c-starts";

void WriteHeads(CHtmlWriter& html, const DepthPageContent& content,
                const std::vector<std::vector<Part>>& parts) {
    html.Start("thead");
    html.Start("tr");
    // The length and its starts span both header rows, so the second header row begins directly
    // with the first search's Parts.
    html.Element("th", {{"id", "c-d"}, {"scope", "col"}, {"rowspan", "2"}}, kDepthWord);
    html.Element("th", {{"id", kStartsId}, {"scope", "col"}, {"rowspan", "2"}}, kDepthStartsWord);
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        const DepthPageColumn& column = content.columns[i];
        // The colspan must equal the number of Parts written for this column in the next row and
        // in each body row; otherwise the later groups shift sideways.
        html.Element("th",
                     {{"id", GroupId(column)},
                      {"scope", "colgroup"},
                      {"colspan", std::to_string(parts[i].size())}},
                     DepthColumnName(column, content));
    }
    html.End();
    html.Start("tr");
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        for (const Part& part : parts[i]) {
            html.Element("th",
                         {{"id", PartId(content.columns[i], part)},
                          {"scope", "col"},
                          {"class", part.published ? "published" : "ours"}},
                         part.heading);
        }
    }
    html.End();
    html.End();
}

void WriteRow(CHtmlWriter& html, const DepthPageContent& content,
              const std::vector<std::vector<Part>>& parts, std::size_t depth) {
    const std::string row = RowId(depth);
    html.Start("tr");
    html.Element("th", {{"id", row}, {"scope", "row"}},
                 std::to_string(depth));
    // Reads starts without a bounds check, so depth must be below content.starts.size(), as the
    // loop in WriteDepthTable ensures.
    html.Element("td", {{"headers", row + " " + std::string(kStartsId)}},
                 std::to_string(content.starts[depth]));
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        const DepthPageColumn& column = content.columns[i];
        for (const Part& part : parts[i]) {
            // A space-separated list of ids, from the row to the group to the single column: "d-4
            // c-astar_manhattan c-astar_manhattan-expanded".
            const std::string headers = row + " " + GroupId(column) + " " + PartId(column, part);
            html.Element("td",
                         {{"headers", headers}, {"class", part.published ? "published" : "ours"}},
                         part.text(depth));
        }
    }
    html.End();
}

}  // namespace

std::string DepthColumnName(const DepthPageColumn& column, const DepthPageContent& content) {
    // The search pointer is required in each column, while a null estimate is a normal case
    // handled below.
    std::string name(column.search->name);
    // Only the breadth-first sample runs on a sample at every length; a budgeted search shows
    // its starts instead.
    if (!column.estimate) {
        return column.third == DepthThird::SampledStarts ? name + std::string(kSampledWord) : name;
    }
    name += std::string(kNameGap) + std::string(column.estimate->info.name);
    // The weight is named only if the search takes one and the content gives one, so unweighted
    // searches never carry it.
    if (column.search->takesWeight && content.weight) {
        name += std::string(kNameGap) + "W=" + *content.weight;
    }
    return name;
}

void WriteDepthTable(CHtmlWriter& html, const DepthPageContent& content) {
    // Worked out once, before any output, and indexed in parallel with content.columns by both
    // writers.
    std::vector<std::vector<Part>> parts;
    for (const DepthPageColumn& column : content.columns) parts.push_back(PartsOf(column));
    html.Start("table", {{"id", kDepthTableId}, {"class", "figures"}});
    html.Element("caption", {{"id", kDepthTableCaptionId}}, kDepthTableCaption);
    WriteHeads(html, content, parts);
    html.Start("tbody");
    // content.starts alone sets the number of rows; shorter columns fill up with kNoFigure through
    // CellAt.
    for (std::size_t depth = 0; depth < content.starts.size(); ++depth) {
        WriteRow(html, content, parts, depth);
    }
    html.End();
    html.End();
}

/*
 * Draws the mean expanded counts of each column over solution length, with a logarithmic count
 * axis. WriteDepthChart first derives one Scale and one Look per column from the whole content,
 * then passes them to the axes, the series and the legend, which is what keeps a line, its markers
 * and its legend entry in step. PointsOf decides which depths count as points, both for the scale
 * and for the drawing. The picture grows beyond its basic frame when the legend needs more room,
 * while the plot area stays fixed.
 */
#include "tools/replay/DepthChart.h"

#include "res/ByDepthTexts.h"
#include "search/estimates/Estimates.h"
#include "tools/replay/ChartParts.h"
#include "tools/replay/DepthPageTable.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The picture's frame, in its own units.
constexpr double kWidth = 980;
constexpr double kHeight = 440;
constexpr double kPlotLeft = 80;
constexpr double kPlotTop = 20;
constexpr double kPlotRight = 660;
constexpr double kPlotBottom = 370;
constexpr double kLegendLeft = 690;
constexpr double kLegendRow = 26;
constexpr double kMarkerSize = 4.5;

// The empty first entry stands for a solid line: StartStroke then writes no dash attribute.
constexpr std::array<std::string_view, 7> kDashes = {"",    "9 4", "2 3", "9 3 2 3",
                                                     "5 2", "9 3 2 3 2 3", "1 6"};
// One for each estimate and one for none, so that no two columns differ by their colour alone.
static_assert(kDashes.size() >= kEstimateCount + 1);
enum class Marker { Circle, Square, Triangle, Diamond, Cross, Pentagon, Down, Hexagon };
constexpr std::array<Marker, 8> kMarkers = {Marker::Circle,   Marker::Square, Marker::Triangle,
                                            Marker::Diamond,  Marker::Cross,  Marker::Pentagon,
                                            Marker::Down,     Marker::Hexagon};

// A column's points: its depths with a mean expanded count above 0.
struct Point {
    std::size_t depth;
    double count;
};

// Depths without starts are left out, and so are means of 0, which have no logarithm. ScaleOf and
// WriteSeries both go through here, so the axis covers exactly the points that are drawn.
std::vector<Point> PointsOf(const DepthPageColumn& column) {
    std::vector<Point> points;
    for (std::size_t d = 0; d < column.byDepth.size(); ++d) {
        const DepthCell& cell = column.byDepth[d];
        if (cell.starts > 0 && cell.expanded > 0.0) points.push_back({d, cell.expanded});
    }
    return points;
}

// The powers of ten the count axis runs between, and where a depth and a count lie.
struct Scale {
    // These defaults stand when no column has a point: the axis then runs from 1 to 10.
    int lowDecade = 0;
    int highDecade = 1;
    std::size_t lastDepth = 1;

    // Needs lastDepth to be at least 1, which ScaleOf ensures. With lastDepth 20, depth 10 lies at
    // 80 + 10 * 580 / 20 = 370.
    double X(double depth) const {
        return kPlotLeft + depth * (kPlotRight - kPlotLeft) / static_cast<double>(lastDepth);
    }
    // The count must be above 0 and the two decades must differ. Between decades 0 and 4, a count
    // of 100 has share 2 / 4 = 0.5 and lies at 370 - 0.5 * 350 = 195; the share is subtracted
    // because y grows downwards in SVG.
    double Y(double count) const {
        const double share = (std::log10(count) - lowDecade) / (highDecade - lowDecade);
        return kPlotBottom - share * (kPlotBottom - kPlotTop);
    }
};

Scale ScaleOf(const DepthPageContent& content) {
    double least = 0.0;
    double most = 0.0;
    for (const DepthPageColumn& column : content.columns) {
        for (const Point& point : PointsOf(column)) {
            // A least of 0 means that no point has been seen yet, so the first count replaces it
            // instead of being compared with it.
            least = least > 0.0 ? std::min(least, point.count) : point.count;
            most = std::max(most, point.count);
        }
    }
    Scale scale;
    if (most > 0.0) {
        // Rounded outwards to whole decades: counts from 12 to 3500 give decades 1 and 4, an axis
        // from 10 to 10000.
        scale.lowDecade = static_cast<int>(std::floor(std::log10(least)));
        // At least one decade apart: if every count were exactly 100, floor and ceiling would both
        // be 2, and Y would divide by zero.
        scale.highDecade = std::max(scale.lowDecade + 1,
                                    static_cast<int>(std::ceil(std::log10(most))));
    }
    // Depths start at 0, so the last one is one less than the number of entries; a single entry
    // gives 1 instead of 0, which X could not divide by.
    scale.lastDepth = std::max<std::size_t>(1, content.starts.size() - 1);
    return scale;
}

// "1", "10", "100", "1000", then "10⁴".
std::string DecadeText(int decade) {
    // Decades below 0, which arise when a mean is under 1, take the superscript form too.
    if (decade >= 0 && decade <= 3) return std::to_string(static_cast<int>(std::pow(10, decade)));
    return "10" + SuperscriptText(decade);
}

// The charts' numbers (ChartParts.h).
std::string Number(double value) {
    return ChartNumber(value);
}

std::string At(double x, double y) {
    // The trailing space parts this pair from whatever path command or number is appended next.
    return Number(x) + "," + Number(y) + " ";
}

// A regular polygon about (x, y), a corner straight up.
std::string PolygonPath(int corners, double x, double y, double radius) {
    // The arc cosine of -1 is pi, so this is the angle between neighbouring corners. Corner 0 has
    // sine 0 and cosine 1, which puts it at y - radius, straight above the centre.
    const double turn = 2 * std::acos(-1.0) / corners;
    std::string path;
    for (int i = 0; i < corners; ++i) {
        path += (i == 0 ? "M" : "L") +
                At(x + radius * std::sin(turn * i), y - radius * std::cos(turn * i));
    }
    return path + "Z ";
}

std::string MarkerPath(Marker marker, double x, double y) {
    const double r = kMarkerSize;
    const auto at = At;
    switch (marker) {
        case Marker::Circle:
            // Drawn as two half circles, from the left edge across by 2r and back, because SVG
            // draws nothing for an arc that ends where it begins.
            return "M" + at(x - r, y) + "a" + Number(r) + "," + Number(r) + " 0 1,0 " +
                   Number(2 * r) + ",0 a" + Number(r) + "," + Number(r) + " 0 1,0 " +
                   Number(-2 * r) + ",0 Z ";
        case Marker::Square:
            return "M" + at(x - r, y - r) + "L" + at(x + r, y - r) + "L" + at(x + r, y + r) +
                   "L" + at(x - r, y + r) + "Z ";
        case Marker::Triangle:
            return "M" + at(x, y - r * 1.2) + "L" + at(x + r * 1.1, y + r) + "L" +
                   at(x - r * 1.1, y + r) + "Z ";
        case Marker::Diamond:
            return "M" + at(x, y - r * 1.3) + "L" + at(x + r, y) + "L" + at(x, y + r * 1.3) +
                   "L" + at(x - r, y) + "Z ";
        case Marker::Cross:
            // Two open strokes enclose no area, so this marker shows through the path's stroke and
            // not its fill; the callers set both.
            return "M" + at(x - r, y - r) + "L" + at(x + r, y + r) + "M" + at(x + r, y - r) +
                   "L" + at(x - r, y + r);
        case Marker::Down:
            return "M" + at(x, y + r * 1.2) + "L" + at(x + r * 1.1, y - r) + "L" +
                   at(x - r * 1.1, y - r) + "Z ";
        case Marker::Pentagon: return PolygonPath(5, x, y, r * 1.15);
        case Marker::Hexagon: return PolygonPath(6, x, y, r * 1.1);
    }
    return {};
}

// How a column is drawn: its colour by its place, its dash by its estimate and its marker by
// its search, each in the order the columns first name them.
struct Look {
    std::string_view colour;
    std::string_view dash;
    Marker marker;
};

template <typename Row>
std::size_t PlaceOf(const std::vector<const Row*>& seen, const Row* row) {
    // Compares addresses, not contents, so columns share a place just when they point to the same
    // row; a null pointer counts as a value like any other. A row not yet seen gives seen.size(),
    // which LooksOf takes as the sign to add it.
    return static_cast<std::size_t>(std::find(seen.begin(), seen.end(), row) - seen.begin());
}

std::vector<Look> LooksOf(const DepthPageContent& content) {
    std::vector<const SearchRow*> searches;
    std::vector<const EstimateRow*> estimates;
    // Collects the searches and estimates in order of first use before any look is made. Columns
    // (S1, E1), (S1, E2), (S2, E1) get dashes 0, 1, 0 and markers circle, circle, square, so the
    // same estimate keeps its dash across searches.
    for (const DepthPageColumn& column : content.columns) {
        if (PlaceOf(searches, column.search) == searches.size()) searches.push_back(column.search);
        if (PlaceOf(estimates, column.estimate) == estimates.size()) {
            estimates.push_back(column.estimate);
        }
    }
    std::vector<Look> looks;
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        const DepthPageColumn& column = content.columns[i];
        looks.push_back({ChartColour(i),
                         kDashes[PlaceOf(estimates, column.estimate) % kDashes.size()],
                         kMarkers[PlaceOf(searches, column.search) % kMarkers.size()]});
    }
    return looks;
}

// Leaves the element open so that the caller can add its geometry as further attributes; the
// caller must then call End.
void StartStroke(CHtmlWriter& html, std::string_view element, const Look& look) {
    html.Start(element, {{"stroke", look.colour}});
    if (!look.dash.empty()) html.Attribute("stroke-dasharray", look.dash);
}

void WriteCountAxis(CHtmlWriter& html, const Scale& scale) {
    for (int decade = scale.lowDecade; decade <= scale.highDecade; ++decade) {
        // Both ends of the loop are the scale's own decades, so the lowest grid line falls on the
        // plot's bottom edge and the highest on its top.
        const double y = scale.Y(std::pow(10.0, decade));
        html.Empty("line", {{"class", "grid"},
                            {"data-count", FixedText(std::pow(10.0, decade), 0)},
                            {"x1", Number(kPlotLeft)},
                            {"y1", Number(y)},
                            {"x2", Number(kPlotRight)},
                            {"y2", Number(y)}});
        WriteChartText(html, "count", kPlotLeft - 8, y, DecadeText(decade));
    }
    html.Element("text",
                 {{"class", "axis-name"},
                  {"transform", "translate(18 " + Number((kPlotTop + kPlotBottom) / 2) +
                                    ") rotate(-90)"}},
                 kChartCountAxis);
}

void WriteDepthAxis(CHtmlWriter& html, const Scale& scale) {
    // Thins out the labels as the axis gets longer: up to 10 each depth is marked, up to 20 every
    // second, beyond that every fourth. With a last depth of 31 the marks run 0, 4, ... 28, so the
    // last depth itself may have none.
    const std::size_t step = scale.lastDepth <= 10 ? 1 : scale.lastDepth <= 20 ? 2 : 4;
    for (std::size_t depth = 0; depth <= scale.lastDepth; depth += step) {
        const double x = scale.X(static_cast<double>(depth));
        WriteChartLine(html, "tick", x, kPlotBottom, x, kPlotBottom + 6);
        WriteChartText(html, "depth", x, kPlotBottom + 20, std::to_string(depth));
    }
    WriteChartLine(html, "axis", kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom);
    WriteChartLine(html, "axis", kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom);
    WriteChartText(html, "axis-name", (kPlotLeft + kPlotRight) / 2, kPlotBottom + 48,
                   kChartDepthAxis);
}

void WriteSeries(CHtmlWriter& html, const DepthPageColumn& column, const Look& look,
                 const Scale& scale) {
    std::string points;
    std::string markers;
    // Skipped depths leave no gap: the line runs straight from one point to the next, and the
    // markers show which depths really have a figure.
    for (const Point& point : PointsOf(column)) {
        const double x = scale.X(static_cast<double>(point.depth));
        const double y = scale.Y(point.count);
        points += (points.empty() ? "" : " ") + Number(x) + "," + Number(y);
        markers += MarkerPath(look.marker, x, y);
    }
    html.Start("g", {{"class", "series"}, {"data-column", column.id}});
    StartStroke(html, "polyline", look);
    html.Attribute("points", points);
    html.End();
    // All markers of the column form a single path, written after the line so that they are
    // painted over it. It has no dash attribute, so marker outlines stay solid.
    html.Empty("path", {{"class", "markers"}, {"d", markers}, {"stroke", look.colour},
                        {"fill", look.colour}});
    html.End();
}

// About how wide a legend name is drawn at the chart's 13 px: a full em for each Chinese
// character, a little over half one for the others.
double NameWidth(std::string_view name) {
    constexpr double kFontSize = 13;
    double width = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The first byte of a UTF-8 character tells its length, and the loop steps over the rest,
        // so the name must be valid UTF-8. Characters of three or four bytes count as 13 wide and
        // shorter ones as 7.8, so "A*" comes to 15.6.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? kFontSize : 0.6 * kFontSize;
        at += length;
    }
    return width;
}

// As wide as the plot's frame, or as the longest name of the legend needs.
double ChartWidth(const DepthPageContent& content) {
    double width = kWidth;
    for (const DepthPageColumn& column : content.columns) {
        // The 46 is the offset at which WriteLegend places the names and must change with it; the
        // 10 is a margin on the right. The picture widens once a name is over 234 wide, the width
        // of 18 Chinese characters.
        width = std::max(width, kLegendLeft + 46 + NameWidth(DepthColumnName(column, content)) + 10);
    }
    return width;
}

// Where the legend's row of a column stands.
double LegendY(std::size_t row) {
    // Row 0 stands at 30 and row 1 at 56. WriteDepthChart also asks for the row after the last
    // one, to find the height needed.
    return kPlotTop + 10 + kLegendRow * static_cast<double>(row);
}

void WriteLegend(CHtmlWriter& html, const DepthPageContent& content,
                 const std::vector<Look>& looks) {
    html.Start("g", {{"class", "legend"}});
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        const double y = LegendY(i);
        // looks runs parallel to the columns, one entry each in the same order, as LooksOf builds
        // it.
        const Look& look = looks[i];
        StartStroke(html, "line", look);
        for (const auto& [name, value] :
             {std::pair{"x1", kLegendLeft}, std::pair{"y1", y}, std::pair{"x2", kLegendLeft + 36},
              std::pair{"y2", y}}) {
            html.Attribute(name, Number(value));
        }
        html.End();
        html.Empty("path", {{"class", "markers"},
                            {"d", MarkerPath(look.marker, kLegendLeft + 18, y)},
                            {"stroke", look.colour},
                            {"fill", look.colour}});
        WriteChartText(html, "name", kLegendLeft + 46, y,
                       DepthColumnName(content.columns[i], content));
    }
    html.End();
}

}  // namespace

void WriteDepthChart(CHtmlWriter& html, const DepthPageContent& content) {
    const Scale scale = ScaleOf(content);
    const std::vector<Look> looks = LooksOf(content);
    // As tall as the legend of every column needs, where that is more than the plot's frame.
    const double height = std::max(kHeight, LegendY(content.columns.size()));
    StartChart(html, {"chart", "chart-name", kChartName, ChartWidth(content), height});
    WriteCountAxis(html, scale);
    WriteDepthAxis(html, scale);
    // Series follow the axes because SVG paints later elements on top, which keeps the grid lines
    // behind the data.
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        WriteSeries(html, content.columns[i], looks[i], scale);
    }
    WriteLegend(html, content, looks);
    EndChart(html, {kChartCaptionBefore, kDepthTableId, kChartTableLink, kChartCaptionAfter});
}

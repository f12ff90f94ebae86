/*
 * Draws one SVG bar chart for each estimate, with a bar for each value of h* - h that some of its
 * boards take. WriteGapCharts goes through the estimates, and for each a Scale is worked out
 * first, since the axes and the bars take their places from it. The horizontal range spans the
 * values of all the estimates, while the scale of the counts is fitted to the estimate drawn. The
 * axes are written before the bars, so SVG paints the bars over the grid lines.
 */
#include "tools/replay/EstimateChart.h"

#include "res/EstimateTexts.h"
#include "tools/replay/ChartParts.h"
#include "tools/replay/EstimateTables.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The picture's frame, in its own units.
constexpr double kWidth = 700;
constexpr double kHeight = 300;
constexpr double kPlotLeft = 90;
constexpr double kPlotTop = 20;
constexpr double kPlotRight = 680;
// The margins hold the lettering: the counts are placed 8 left of the plot, and below it lie the
// values at 250 and the axis name at 278, inside the height of 300.
constexpr double kPlotBottom = 230;
constexpr double kBarGap = 0.15;  // of a bar's place, on each side
constexpr int kMostGridLines = 5;
constexpr std::size_t kMostValueLabels = 16;

// A value the column does not list counts as zero boards.
std::int64_t CountOf(const EstimatePageColumn& column, std::int32_t gap) {
    for (const auto& [value, boards] : column.gaps) {
        if (value == gap) return boards;
    }
    return 0;
}

// The smallest of 1, 2, 5, 10, 20, 50, ... that parts `most` into at most kMostGridLines.
std::int64_t GridStep(std::int64_t most) {
    // Tried in rising order, so the first step that fits is the smallest: for 37 boards 1, 2 and 5
    // reach just 5, 10 and 25, and 10 reaches 50. The line at zero comes on top of the parts.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t step : {power, 2 * power, 5 * power}) {
            if (most <= step * kMostGridLines) return step;
        }
    }
}

// The values the bars stand for and where a value and a count lie.
struct Scale {
    std::vector<std::int32_t> gaps;  // every value some estimate takes
    std::int64_t step = 1;
    std::int64_t top = 1;

    double Place() const {
        return (kPlotRight - kPlotLeft) / static_cast<double>(std::max<std::size_t>(1, Slots()));
    }
    // Values between the ends that no estimate takes get a place too, so distances along the axis
    // stay true: -1, 0 and 3 make five slots.
    std::size_t Slots() const {
        return gaps.empty() ? 0 : static_cast<std::size_t>(gaps.back() - gaps.front() + 1);
    }
    // Needs at least one value in gaps; when there is none, the loops that call this do not run.
    double Left(std::int32_t gap) const {
        return kPlotLeft + static_cast<double>(gap - gaps.front()) * Place();
    }
    // SVG's y grows downwards, so the count is taken off the bottom edge: 0 lies at 230 and top at
    // 20.
    double Y(double count) const {
        return kPlotBottom - count * (kPlotBottom - kPlotTop) / static_cast<double>(top);
    }
};

Scale ScaleOf(const EstimatePageContent& content, const EstimatePageColumn& column) {
    Scale scale;
    scale.gaps = GapValues(content);
    // Starting from 1 keeps top, which Y divides by, above zero for a column without boards.
    std::int64_t most = 1;
    for (const auto& [value, boards] : column.gaps) most = std::max(most, boards);
    scale.step = GridStep(most);
    // Rounded up to a whole step, so that the last grid line is the top of the plot: 37 with a
    // step of 10 gives 40.
    scale.top = (most + scale.step - 1) / scale.step * scale.step;
    return scale;
}

void WriteCountAxis(CHtmlWriter& html, const Scale& scale) {
    for (std::int64_t count = 0; count <= scale.top; count += scale.step) {
        const double y = scale.Y(static_cast<double>(count));
        html.Empty("line", {{"class", "grid"},
                            {"data-count", std::to_string(count)},
                            {"x1", ChartNumber(kPlotLeft)},
                            {"y1", ChartNumber(y)},
                            {"x2", ChartNumber(kPlotRight)},
                            {"y2", ChartNumber(y)}});
        WriteChartText(html, "count", kPlotLeft - 8, y, std::to_string(count));
    }
    html.Element("text",
                 {{"class", "axis-name"},
                  {"transform", "translate(18 " + ChartNumber((kPlotTop + kPlotBottom) / 2) +
                                    ") rotate(-90)"}},
                 kBoardsAxis);
}

void WriteGapAxis(CHtmlWriter& html, const Scale& scale) {
    // Rounded up, so that at most 16 labels are written: 40 slots give a label at every third one,
    // 14 in all.
    const std::size_t every = (scale.Slots() + kMostValueLabels - 1) / kMostValueLabels;
    for (std::size_t slot = 0; slot < scale.Slots(); slot += std::max<std::size_t>(1, every)) {
        const std::int32_t gap = scale.gaps.front() + static_cast<std::int32_t>(slot);
        const double x = scale.Left(gap) + scale.Place() / 2;
        WriteChartLine(html, "tick", x, kPlotBottom, x, kPlotBottom + 6);
        WriteChartText(html, "gap", x, kPlotBottom + 20, std::to_string(gap));
    }
    WriteChartLine(html, "axis", kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom);
    WriteChartLine(html, "axis", kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom);
    WriteChartText(html, "axis-name", (kPlotLeft + kPlotRight) / 2, kPlotBottom + 48, kGapAxis);
}

void WriteBars(CHtmlWriter& html, const EstimatePageColumn& column, const Scale& scale,
               std::string_view colour) {
    html.Start("g", {{"class", "bars"}, {"fill", colour}});
    for (const std::int32_t gap : scale.gaps) {
        const std::int64_t boards = CountOf(column, gap);
        // A value that other estimates take and this one does not leaves its place empty.
        if (boards == 0) continue;
        const double y = scale.Y(static_cast<double>(boards));
        html.Empty("rect", {{"data-gap", std::to_string(gap)},
                            {"data-boards", std::to_string(boards)},
                            {"x", ChartNumber(scale.Left(gap) + kBarGap * scale.Place())},
                            {"y", ChartNumber(y)},
                            {"width", ChartNumber((1 - 2 * kBarGap) * scale.Place())},
                            {"height", ChartNumber(kPlotBottom - y)}});
    }
    html.End();
}

void WriteGapChart(CHtmlWriter& html, const EstimatePageContent& content, std::size_t i) {
    const EstimatePageColumn& column = content.estimates[i];
    const std::string word(column.estimate->info.word);
    const std::string name(column.estimate->info.name);
    const std::string figureId = "chart-" + word;
    const std::string nameId = figureId + "-name";
    const std::string title = FilledText(kGapChartName, {{"{estimate}", name}});
    const Scale scale = ScaleOf(content, column);
    StartChart(html, {figureId, nameId, title, kWidth, kHeight});
    WriteCountAxis(html, scale);
    WriteGapAxis(html, scale);
    WriteBars(html, column, scale, ChartColour(i));
    const std::string before = FilledText(kGapChartCaptionBefore, {{"{estimate}", name}});
    EndChart(html, {before, kGapTableId, kGapChartTableLink, kGapChartCaptionAfter});
}

}  // namespace

void WriteGapCharts(CHtmlWriter& html, const EstimatePageContent& content) {
    for (std::size_t i = 0; i < content.estimates.size(); ++i) WriteGapChart(html, content, i);
}

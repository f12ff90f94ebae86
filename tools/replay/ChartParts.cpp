/*
 * Writes the shared pieces of a chart as inline SVG through the caller's CHtmlWriter, keeping no
 * state of its own. StartChart leaves the figure and its svg open, so whatever is written next
 * lands inside the picture, and EndChart must follow to close them. Coordinates go through
 * ChartNumber, which keeps one decimal.
 */
#include "tools/replay/ChartParts.h"

#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> kColours = {
    "#0050c8", "#d00000", "#007a33", "#8a6100", "#6a1b9a",
    "#c2185b", "#00695c", "#5d4037", "#37474f", "#b34700"};

}  // namespace

std::string ChartNumber(double value) {
    return FixedText(value, 1);
}

std::string_view ChartColour(std::size_t series) {
    // The remainder makes any series number valid: series 10 gets the colour of series 0 again, so
    // beyond ten series colour alone no longer tells them apart.
    return kColours[series % kColours.size()];
}

void StartChart(CHtmlWriter& html, const ChartFrame& frame) {
    html.Start("figure", {{"id", frame.figureId}, {"class", "chart"}});
    html.Start("svg", {{"role", "img"},
                       {"aria-labelledby", frame.nameId},
                       {"viewBox", "0 0 " + ChartNumber(frame.width) + " " +
                                       ChartNumber(frame.height)},
                       {"width", ChartNumber(frame.width)},
                       {"height", ChartNumber(frame.height)}});
    html.Element("title", {{"id", frame.nameId}}, frame.name);
}

void EndChart(CHtmlWriter& html, const ChartCaption& caption) {
    // This first End closes the svg, so every element opened since StartChart must already be
    // closed, or the caption would land inside the picture.
    html.End();
    html.Start("figcaption");
    html.Text(caption.before);
    html.Element("a", {{"href", "#" + std::string(caption.tableId)}}, caption.link);
    html.Text(caption.after);
    html.End();
    html.End();
}

void WriteChartLine(CHtmlWriter& html, std::string_view cssClass, double x1, double y1,
                    double x2, double y2) {
    html.Empty("line", {{"class", cssClass},
                        {"x1", ChartNumber(x1)},
                        {"y1", ChartNumber(y1)},
                        {"x2", ChartNumber(x2)},
                        {"y2", ChartNumber(y2)}});
}

void WriteChartText(CHtmlWriter& html, std::string_view cssClass, double x, double y,
                    std::string_view text) {
    html.Element("text", {{"class", cssClass}, {"x", ChartNumber(x)}, {"y", ChartNumber(y)}},
                 text);
}

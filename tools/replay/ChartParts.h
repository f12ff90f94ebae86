#pragma once
// What the charts of the sweep's pages share: the inline SVG of a figure, read out as one
// picture by its name, with a caption that links to the table holding its figures; the
// colours of its series, each standing out from white by at least 3:1; and its lines and
// words, at one place after the point.

#include <cstddef>
#include <string>
#include <string_view>

class CHtmlWriter;

// "12.5": a coordinate or a length in the picture's own units.
std::string ChartNumber(double value);

// The colour of series number i, the colours taken in turn.
std::string_view ChartColour(std::size_t series);

// The picture's frame and its name.
struct ChartFrame {
    std::string_view figureId;  // the figure's id
    std::string_view nameId;    // the id of the picture's title
    std::string_view name;
    double width = 0;
    double height = 0;
};

// Opens the figure and its <svg>, with its title first.
void StartChart(CHtmlWriter& html, const ChartFrame& frame);

// The caption under the picture: "before", a link to the table of that id, "after".
struct ChartCaption {
    std::string_view before;
    std::string_view tableId;
    std::string_view link;
    std::string_view after;
};

// Closes the <svg>, writes the caption and closes the figure.
void EndChart(CHtmlWriter& html, const ChartCaption& caption);

void WriteChartLine(CHtmlWriter& html, std::string_view cssClass, double x1, double y1,
                    double x2, double y2);
void WriteChartText(CHtmlWriter& html, std::string_view cssClass, double x, double y,
                    std::string_view text);

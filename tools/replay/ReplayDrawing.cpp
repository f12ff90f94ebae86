#include "tools/replay/ReplayDrawing.h"

#include "draw/ResultLayout.h"
#include "tools/replay/HtmlWriter.h"

#include <cstdio>
#include <string>

namespace {

// The id of the grid every board is drawn on, and of the line across a dropped board.
constexpr std::string_view kGridId = "grid";
constexpr std::string_view kStrikeId = "s";

std::string Number(int value) {
    return std::to_string(value);
}

// The centre of a pixel, where a one-pixel outline on it runs.
std::string PixelCentre(int pixel) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", pixel + 0.5);
    return text;
}

// A line across a dropped board at (0, 0), from its top-left corner to its bottom-right one:
// a mark that keeps without colour.
void WriteStrike(CHtmlWriter& html) {
    const CRect first = CellBox(0, 0, 0, 0);
    const CRect last = CellBox(0, 0, kBoardSide - 1, kBoardSide - 1);
    const std::string line = "M" + Number(first.left) + " " + Number(first.top) + "L" +
                             Number(last.right) + " " + Number(last.bottom);
    html.Empty("path", {{"id", kStrikeId}, {"class", "strike"}, {"d", line},
                        {"stroke", "#000000"}, {"stroke-width", "2"}, {"fill", "none"}});
}

// The boxes of the cells of a board whose texts start at (0, 0), as the view's rectangles
// cover them: one-pixel outlines on their border pixels, which neighbours share, filled white.
// One frame and the lines between the cells stand for the nine boxes, so that a board is a
// handful of elements: pages draw hundreds.
void WriteGrid(CHtmlWriter& html) {
    const CRect first = CellBox(0, 0, 0, 0);
    const CRect last = CellBox(0, 0, kBoardSide - 1, kBoardSide - 1);
    const std::string top = PixelCentre(first.top);
    const std::string bottom = PixelCentre(last.bottom - 1);
    const std::string left = PixelCentre(first.left);
    const std::string right = PixelCentre(last.right - 1);
    std::string lines;
    for (int line = 1; line < kBoardSide; ++line) {
        const CRect cell = CellBox(0, 0, line, line);
        lines += "M" + PixelCentre(cell.left) + " " + top + "V" + bottom;
        lines += "M" + left + " " + PixelCentre(cell.top) + "H" + right;
    }
    html.Start("g", {{"id", kGridId}, {"fill", "#ffffff"}, {"stroke", "#000000"}});
    html.Empty("rect", {{"x", left},
                        {"y", top},
                        {"width", Number(last.right - first.left - 1)},
                        {"height", Number(last.bottom - first.top - 1)}});
    html.Empty("path", {{"d", lines}});
    html.End();
}

void WriteDefinitions(CHtmlWriter& html) {
    html.Start("defs");
    WriteGrid(html);
    WriteStrike(html);
    html.End();
}

// The marks over the boards: the node being expanded and the child the search chose, on the
// outer border of the boxes of a board at (0, 0) (the gap below a board holds its h). The
// script moves them to a board, and keeps the boards before them, so that they lie on top;
// they start hidden.
void WriteMarks(CHtmlWriter& html) {
    const CRect first = CellBox(0, 0, 0, 0);
    const CRect last = CellBox(0, 0, kBoardSide - 1, kBoardSide - 1);
    for (const std::string_view id : {"expanding", "chosen"}) {
        html.Empty("rect", {{"id", id},
                            {"class", "mark"},
                            {"x", Number(first.left)},
                            {"y", Number(first.top)},
                            {"width", Number(last.right - first.left)},
                            {"height", Number(last.bottom - first.top)},
                            {"display", "none"}});
    }
}

}  // namespace

void WriteDrawingFrame(CHtmlWriter& html) {
    html.Start("svg", {{"id", "drawing"}, {"role", "list"}});
    WriteDefinitions(html);
    WriteMarks(html);
    html.End();
}

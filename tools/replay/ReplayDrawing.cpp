#include "tools/replay/ReplayDrawing.h"

#include "draw/ResultLayout.h"
#include "tools/replay/HtmlWriter.h"

#include <cstdio>
#include <string>

namespace {

// The id of the one cell box every cell uses, and of the marks the script moves.
constexpr std::string_view kCellBoxId = "c";
// The id of the line across a dropped board.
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

// The box of a cell whose text starts at (0, 0): a one-pixel outline on the pixels the view's
// rectangle covers, filled white; and the line across a dropped board.
void WriteCellBox(CHtmlWriter& html) {
    const CRect box = CellBox(0, 0, 0, 0);
    html.Start("defs");
    html.Empty("rect", {{"id", kCellBoxId},
                        {"x", PixelCentre(box.left)},
                        {"y", PixelCentre(box.top)},
                        {"width", Number(box.right - box.left - 1)},
                        {"height", Number(box.bottom - box.top - 1)},
                        {"fill", "#ffffff"},
                        {"stroke", "#000000"}});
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
    WriteCellBox(html);
    WriteMarks(html);
    html.End();
}

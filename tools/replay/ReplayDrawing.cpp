#include "tools/replay/ReplayDrawing.h"

#include "draw/ResultBoards.h"
#include "draw/ResultLayout.h"
#include "draw/HeightNotes.h"
#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"

#include <algorithm>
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

std::string ColorText(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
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
// script moves them to a board; they start hidden.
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

// x and y where they are not 0, which they default to.
void Position(CHtmlWriter& html, CPoint at) {
    if (at.x != 0) html.Attribute("x", Number(at.x));
    if (at.y != 0) html.Attribute("y", Number(at.y));
}

// A cell's box, then its text on top, as the view draws them; coordinates from the board's
// top-left text origin. The blank's text is blanks: none is written.
void WriteCell(CHtmlWriter& html, int row, int col, std::int32_t value) {
    const CPoint at = CellTextOrigin(0, 0, row, col);
    html.Empty("use", {{"href", "#" + std::string(kCellBoxId)}});
    Position(html, at);
    if (value == 0) return;
    html.Start("text");
    Position(html, at);
    html.Text(std::to_string(value));
    html.End();
}

// The board's group: its name, its place, its colour, and for the script its depth (the step
// that made it), whether it is on the path and whether it is a duplicate; then its cells and
// its h. A board of the path starts in the others' colour and takes the path's from the script
// once the search has chosen it, with the class "onpath".
void WriteBoard(CHtmlWriter& html, const ReplayContent& content, const PlacedBoard& place,
                const ShownBoard& shown) {
    const std::string translate = "translate(" + Number(place.left) + "," + Number(place.top) + ")";
    const bool duplicate = content.nodes[place.node]->GetState() == NodeState::Duplicate;
    const std::string name = DescribeBoard(shown) +
                             (duplicate ? std::string(kNameGap) + std::string(kDuplicateWord)
                                        : std::string());
    html.Start("g", {{"role", "listitem"},
                     {"aria-label", name},
                     {"transform", translate},
                     {"fill", ColorText(shown.onPath ? kOtherColor : place.color)},
                     {"data-depth", Number(shown.depth)}});
    if (shown.onPath) {
        html.Attribute("data-path", "1");
        html.Attribute("data-path-fill", ColorText(place.color));
    }
    if (duplicate) html.Attribute("class", "dup");
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            WriteCell(html, row, col, shown.cells.at(row, col));
        }
    }
    if (duplicate) html.Empty("use", {{"href", "#" + std::string(kStrikeId)}});
    const CPoint note = HeightNoteBaseline(place);
    html.Start("text", {{"class", "h"},
                        {"x", Number(note.x - place.left)},
                        {"y", Number(note.y - place.top)}});
    html.Text(HeightText(content.heights[place.node]));
    html.End();
    html.End();
}

}  // namespace

void WriteReplayDrawing(CHtmlWriter& html, const ReplayContent& content,
                        const std::vector<ShownBoard>& shown) {
    const std::optional<ResultLayout> layout = LayOutResult(content.nodes, content.mode);
    const CSize range = layout ? layout->range : CSize{};
    html.Start("svg", {{"id", "drawing"},
                       {"role", "list"},
                       {"aria-label", RowOf(content.mode).spokenName},
                       {"width", Number(range.cx)},
                       {"height", Number(range.cy)},
                       {"viewBox", "0 0 " + Number(range.cx) + " " + Number(range.cy)},
                       {"style", "--note: " + Number(kNoteFontPixels) + "px"}});
    WriteCellBox(html);
    for (std::size_t i = 0; layout && i < layout->boards.size(); ++i) {
        WriteBoard(html, content, layout->boards[i], shown[i]);
    }
    WriteMarks(html);
    html.End();
}

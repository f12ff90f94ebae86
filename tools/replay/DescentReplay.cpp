#include "tools/replay/DescentReplay.h"

#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayControls.h"
#include "tools/replay/ReplayDrawing.h"

#include <string>

namespace {

// The start and the goal, their grids drawn by the script; the outcome (in the words of the
// program's box, a line each, then what is true of them), the node count and whether the goal
// can be reached, said at the end.
void WritePanel(CHtmlWriter& html) {
    html.Start("div", {{"id", "panel"}});
    for (const std::string_view word : {kStartBoardWord, kGoalBoardWord}) {
        html.Start("figure");
        html.Element("figcaption", word);
        html.End();
    }
    html.Start("div");
    html.Element("p", {{"id", "outcome"}}, Labelled(kBoxWordsWord, ""));
    html.Element("p", {{"id", "meaning"}}, "");
    html.Element("p", {{"id", "count"}}, "");
    html.Element("p", {{"id", "reach"}}, "");
    html.End();
    html.End();
}

// What the marks and the notes of the drawing mean, each key drawn as the mark is; the keys
// are for the eye, the words say it all.
void WriteLegend(CHtmlWriter& html) {
    html.Start("section", {{"class", "legend"}, {"aria-label", kLegendName}});
    const std::string_view keys[][3] = {{"key expanding", "", kExpandingLegend},
                                        {"key chosen", "", kChosenLegend},
                                        {"key path", "1", kPathLegend},
                                        {"key new", "h", kNewChildLegend},
                                        {"key dup", "1", kDuplicateLegend},
                                        {"", "", kHeightLegend}};
    for (const auto& [key, mark, text] : keys) {
        html.Start("span");
        if (!key.empty()) {
            html.Start("span", {{"class", key}, {"aria-hidden", "true"}});
            html.Text(mark);
            html.End();
        }
        html.Text(text);
        html.End();
    }
    html.End();
}

}  // namespace

void WriteDescentWords(CHtmlWriter& html) {
    html.Attribute("data-on-path", kOnPathWords);
    html.Attribute("data-off-path", kOffPathWords);
    html.Attribute("data-name-gap", kWordAfterLabel);
}

void WriteDescentReplay(CHtmlWriter& html, const DescentShown& shown) {
    html.Element("h1", shown.title);
    WritePanel(html);
    WriteReplayBar(html, shown.scale);
    WriteLegend(html);
    html.Element("p", {{"id", "about"}}, kSearchNote);
    html.Element("noscript", kNoScriptLine);
    WriteDrawingFrame(html);
    html.Start("section", {{"id", "compare"}, {"aria-label", kCompareName}, {"hidden", "hidden"}});
    html.End();
    html.Start("div", {{"id", "data"}, {"hidden", "hidden"}});
    if (!shown.data.empty()) html.Attribute("data-descent", shown.data);
    html.End();
}

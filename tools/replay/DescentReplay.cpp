#include "tools/replay/DescentReplay.h"

#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayControls.h"
#include "tools/replay/ReplayDrawing.h"

#include <string>
#include <utility>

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

// The slider that moves through the steps, 0 (the start) to the last.
void WriteSlider(CHtmlWriter& html) {
    html.Element("label", {{"for", "slider"}}, kSliderName);
    html.Empty("input", {{"type", "range"}, {"id", "slider"}, {"min", "0"}, {"step", "1"}});
}

// Slow, medium and fast, in milliseconds a step; medium is pressed at first.
void WriteSpeeds(CHtmlWriter& html) {
    html.Start("span", {{"role", "group"}, {"id", "speeds"}, {"aria-label", kSpeedName}});
    html.Text(Labelled(kSpeedName, ""));
    const std::pair<std::string_view, std::string_view> speeds[] = {
        {kSlowButton, "1500"}, {kMediumButton, "700"}, {kFastButton, "250"}};
    for (const auto& [name, milliseconds] : speeds) {
        const std::string_view pressed = name == kMediumButton ? "true" : "false";
        html.Start("button",
                   {{"type", "button"}, {"data-ms", milliseconds}, {"aria-pressed", pressed}});
        html.Text(name);
        html.End();
    }
    html.End();
}

// The zoom of the drawing, at --scale first.
void WriteZoom(CHtmlWriter& html, int scale) {
    html.Element("label", {{"for", "zoom"}}, kZoomName);
    html.Start("select", {{"id", "zoom"}});
    const std::pair<std::string_view, std::string_view> factors[] = {
        {"1", "100%"}, {"1.5", "150%"}, {"2", "200%"}, {"3", "300%"}, {"4", "400%"}};
    for (const auto& [factor, percent] : factors) {
        html.Start("option", {{"value", factor}});
        if (factor == std::to_string(scale)) html.Attribute("selected", "selected");
        html.Text(percent);
        html.End();
    }
    html.End();
}

void WriteControls(CHtmlWriter& html, int scale) {
    StartControls(html, PlayButton::With);
    WriteSpeeds(html);
    WriteSlider(html);
    WriteZoom(html, scale);
    html.End();
}

// What stays on screen while the drawing scrolls: the step, the controls and the sentence.
void WriteBar(CHtmlWriter& html, int scale) {
    html.Start("div", {{"id", "bar"}});
    WriteStepLine(html, "", "");
    WriteControls(html, scale);
    html.Element("p", {{"id", "sentence"}}, "");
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
    html.Attribute("data-play", kPlayButton);
    html.Attribute("data-pause", kPauseButton);
    html.Attribute("data-on-path", kOnPathWords);
    html.Attribute("data-off-path", kOffPathWords);
    html.Attribute("data-name-gap", kWordAfterLabel);
}

void WriteDescentReplay(CHtmlWriter& html, const DescentShown& shown) {
    html.Element("h1", shown.title);
    WritePanel(html);
    WriteBar(html, shown.scale);
    WriteLegend(html);
    html.Element("p", {{"id", "about"}}, kSearchNote);
    WriteLiveRegion(html);
    html.Element("noscript", kNoScriptLine);
    WriteDrawingFrame(html);
    html.Start("section", {{"id", "compare"}, {"aria-label", kCompareName}, {"hidden", "hidden"}});
    html.End();
    html.Start("div", {{"id", "data"}, {"hidden", "hidden"}});
    if (!shown.data.empty()) html.Attribute("data-descent", shown.data);
    html.End();
}

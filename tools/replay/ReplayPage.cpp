/*
 * Builds the whole replay page in memory and returns it only when all its parts could be written.
 * WriteReplayPage loads the scripts and the style, then has WriteHead and WriteBody write in
 * document order. WriteBody works out the steps once and hands them to the step line, the slider
 * and the sentences, so these agree on the count. A refused style or script travels back as false,
 * after the open elements have been closed.
 */
#include "tools/replay/ReplayPage.h"

#include "draw/OutcomeText.h"
#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayDrawing.h"
#include "tools/replay/ReplayExplained.h"
#include "tools/replay/DescentSteps.h"

#include <QFile>

namespace {

// The page's script and style, written for it and kept beside this file.
std::optional<std::string> PagePart(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    // A resource that cannot be opened gives nullopt, which WriteReplayPage turns into its error;
    // an empty one is still a value.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

std::string Title(const ReplayContent& content) {
    return Labelled(kReplayTitle, RowOf(content.mode).spokenName);
}

bool WriteHead(CHtmlWriter& html, const ReplayContent& content, const std::string& css) {
    html.Start("head");
    html.Empty("meta", {{"charset", "utf-8"}});
    html.Empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    html.Element("title", Title(content));
    // The result is kept rather than returned at once, so that <head> is closed first.
    const bool styled = html.Style(css);
    html.End();
    return styled;
}

// "第 <k> 步，共 <n> 步" with the numbers in elements of their own, for the script to change.
void WriteStepLine(CHtmlWriter& html, std::size_t steps) {
    // Both numbers start as the last step, the same position as the slider's first value: with 12
    // steps the line says 12 of 12.
    const std::string number = std::to_string(steps);
    html.Start("p", {{"id", "step"}});
    html.Text(kStepBefore);
    html.Start("span", {{"id", "k"}});
    html.Text(number);
    html.End();
    html.Text(kStepBetween);
    html.Start("span", {{"id", "n"}});
    html.Text(number);
    html.End();
    html.Text(kStepAfter);
    html.End();
}

// The outcome in the words of the program's box, a line each, and the node count.
void WriteOutcome(CHtmlWriter& html, const SearchFacts& facts) {
    html.Start("p", {{"id", "outcome"}});
    html.Text(Labelled(kOutcomeWord, ""));
    // `box` is a view into this string, which therefore has to live as long as the loop.
    const std::string text = OutcomeBoxText(facts.outcome);
    std::string_view box = text;
    while (!box.empty()) {
        // For "A\nB" the first pass finds 1, writes "A" and leaves "B"; the second finds npos,
        // writes "B" and empties the view. A newline at the very end adds no empty line, but two
        // in a row give an empty span.
        const std::size_t end = box.find('\n');
        // On the first pass the sizes are equal and no space is written. Later ones put a space
        // between the spans, so that the lines do not run together when read as plain text.
        if (box.size() < text.size()) html.Text(" ");
        html.Start("span", {{"class", "line"}});
        html.Text(box.substr(0, end));
        html.End();
        box = end == std::string_view::npos ? std::string_view() : box.substr(end + 1);
    }
    html.End();
    html.Start("p", {{"id", "count"}});
    html.Text(Labelled(kNodeCountWord, std::to_string(facts.nodeCount)));
    html.End();
}

void WritePanel(CHtmlWriter& html, const ReplayContent& content) {
    html.Start("div", {{"id", "panel"}});
    WriteSmallBoard(html, kStartBoardWord, kStartBoardWord, content.facts.start);
    WriteSmallBoard(html, kGoalBoardWord, kGoalBoardWord, content.facts.goal);
    html.Start("div");
    WriteOutcome(html, content.facts);
    WriteReach(html, content);
    html.End();
    html.End();
}

// The slider that moves through the steps, 0 (the start) to the last.
void WriteSlider(CHtmlWriter& html, std::size_t steps) {
    html.Start("label", {{"for", "slider"}});
    html.Text(kSliderName);
    html.End();
    // The range includes 0, so it has one position more than there are steps. A search without
    // steps gives a slider from 0 to 0.
    const std::string last = std::to_string(steps);
    html.Empty("input", {{"type", "range"}, {"id", "slider"}, {"min", "0"}, {"max", last},
                         {"step", "1"}, {"value", last}});
}

// Slow, medium and fast, in milliseconds a step; medium is pressed at first.
void WriteSpeeds(CHtmlWriter& html) {
    html.Start("span", {{"role", "group"}, {"id", "speeds"}, {"aria-label", kSpeedName}});
    html.Text(Labelled(kSpeedName, ""));
    const std::pair<std::string_view, std::string_view> speeds[] = {
        {kSlowButton, "1500"}, {kMediumButton, "700"}, {kFastButton, "250"}};
    for (const auto& [name, milliseconds] : speeds) {
        // Medium is recognised by its name, so the three names must differ for exactly one button
        // to be pressed.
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
    html.Start("label", {{"for", "zoom"}});
    html.Text(kZoomName);
    html.End();
    html.Start("select", {{"id", "zoom"}});
    const std::pair<std::string_view, std::string_view> factors[] = {
        {"1", "100%"}, {"1.5", "150%"}, {"2", "200%"}, {"3", "300%"}, {"4", "400%"}};
    for (const auto& [factor, percent] : factors) {
        html.Start("option", {{"value", factor}});
        // The scale is a whole number, so 2 selects "200%" and "150%" is never selected here. A
        // scale that matches no factor selects nothing, and a browser then shows the first option,
        // 100%.
        if (factor == std::to_string(scale)) html.Attribute("selected", "selected");
        html.Text(percent);
        html.End();
    }
    html.End();
}

void WriteControls(CHtmlWriter& html, std::size_t steps, int scale) {
    html.Start("div", {{"id", "controls"}, {"role", "group"}, {"aria-label", kControlsName}});
    // Each row holds the button's id, its name and its key. The key goes into aria-keyshortcuts,
    // which only announces it and binds nothing.
    const std::string_view buttons[][3] = {{"first", kFirstStepButton, "Home"},
                                           {"back", kBackButton, "ArrowLeft"},
                                           {"play", kPlayButton, "Space"},
                                           {"next", kNextButton, "ArrowRight"},
                                           {"last", kLastStepButton, "End"}};
    for (const auto& [id, name, keys] : buttons) {
        html.Start("button", {{"type", "button"}, {"id", id}, {"aria-keyshortcuts", keys}});
        html.Text(name);
        html.End();
    }
    // The order of these calls is also the order in which the Tab key reaches the controls.
    WriteSpeeds(html);
    WriteSlider(html, steps);
    WriteZoom(html, scale);
    html.End();
}

// What stays on screen while the drawing scrolls: the step, the controls and the sentence.
void WriteBar(CHtmlWriter& html, std::size_t steps, int scale) {
    html.Start("div", {{"id", "bar"}});
    WriteStepLine(html, steps);
    WriteControls(html, steps, scale);
    WriteSentenceLine(html);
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
        // The row about h has no key, so only its text is written. The other keys are hidden from
        // screen readers, which would otherwise read out a stray "1" or "h".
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

bool WriteBody(CHtmlWriter& html, const ReplayContent& content, const std::string& script) {
    // WriteReplayDrawing pairs these boards by index with a layout it makes itself, so both must
    // come from the same nodes and mode.
    const std::vector<ShownBoard> shown =
        BoardsInDrawingOrder(content.nodes, content.mode, content.heights);
    const DescentSteps steps =
        StepsOfDescent(content.nodes, content.facts.goal, content.facts.outcome);
    // The words the script says, so that it holds none of its own.
    html.Start("body", {{"data-play", kPlayButton},
                        {"data-pause", kPauseButton},
                        {"data-on-path", kOnPathWords},
                        {"data-off-path", kOffPathWords},
                        {"data-name-gap", kWordAfterLabel}});
    html.Start("main");
    html.Element("h1", Title(content));
    WritePanel(html, content);
    // The slider and the step line get the number of expansions, not of nodes: one expansion can
    // make several children.
    WriteBar(html, steps.steps.size(), content.scale);
    WriteLegend(html);
    WriteSearchNote(html);
    // The live region: what the script says after each step.
    html.Start("p", {{"id", "live"}, {"role", "status"}, {"aria-live", "polite"},
                     {"aria-atomic", "true"}});
    html.End();
    WriteSentences(html, steps);
    WriteReplayDrawing(html, content, shown);
    WriteComparison(html, content);
    html.End();
    // The script comes last in <body>, so the elements above it exist when it runs. Its result
    // waits until <body> is closed.
    const bool scripted = html.Script(script);
    html.End();
    return scripted;
}

}  // namespace

std::optional<std::string> WriteReplayPage(const ReplayContent& content, std::string* error) {
    const std::optional<std::string> script = PagePart(":/replay/ReplayPage.js");
    const std::optional<std::string> print = PagePart(":/replay/ReplayPrint.js");
    const std::optional<std::string> css = PagePart(":/replay/ReplayPage.css");
    // The writer keeps a pointer to this array, so the array is declared first and outlives it.
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    // The chain stops at the first failure: the optionals are dereferenced only when all three
    // hold a value, and no body is written after a failed head.
    const bool written = script && print && css && WriteHead(html, content, *css) &&
                         WriteBody(html, content, *script + *print);
    // EndPage stands first in the condition so that it runs even when `written` is false. It
    // closes <html> and reports errors of the XML writer, which `written` does not cover.
    if (!html.EndPage() || !written) {
        // The caller may pass null when it does not want the message.
        if (error) *error = "the page could not be written";
        return std::nullopt;
    }
    return page.toStdString();
}

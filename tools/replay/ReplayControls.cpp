/*
 * Writes the static markup of the player's bar, its live region and the words for its play button.
 * WriteReplayBar nests the step line, the group of controls and the sentence, in that order, and
 * passes the optional scale down to the zoom list, the one part that depends on it. Numbers and
 * sentences are left as empty elements with fixed ids, which the player's script finds them by, so
 * an id changed here has to change there too.
 */
#include "tools/replay/ReplayControls.h"

#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"

#include <string>
#include <utility>

namespace {

// "第 <k> 步，共 <n> 步", the numbers in elements of their own for the player to fill.
void WriteStepLine(CHtmlWriter& html) {
    html.Start("p", {{"id", "step"}});
    html.Text(kStepBefore);
    html.Element("span", {{"id", "k"}}, "");
    html.Text(kStepBetween);
    html.Element("span", {{"id", "n"}}, "");
    html.Text(kStepAfter);
    html.End();
}

void WriteStepButtons(CHtmlWriter& html) {
    // Each row holds the button's id, its visible text and the key announced for it. The attribute
    // only announces the key; pressing it does nothing unless the script handles it.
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
}

// Slow, medium and fast, in milliseconds a step; medium is pressed at first.
void WriteSpeeds(CHtmlWriter& html) {
    html.Start("span", {{"role", "group"}, {"id", "speeds"}, {"aria-label", kSpeedName}});
    // The group's aria-label is not drawn, so the name is written as visible text too.
    html.Text(Labelled(kSpeedName, ""));
    const std::pair<std::string_view, std::string_view> speeds[] = {
        {kSlowButton, "1500"}, {kMediumButton, "700"}, {kFastButton, "250"}};
    for (const auto& [name, milliseconds] : speeds) {
        // The pressed state follows from the button's name, so exactly one button starts pressed
        // as long as the three names differ.
        const std::string_view pressed = name == kMediumButton ? "true" : "false";
        html.Start("button",
                   {{"type", "button"}, {"data-ms", milliseconds}, {"aria-pressed", pressed}});
        html.Text(name);
        html.End();
    }
    html.End();
}

// The slider that moves through the steps, 0 (the start) to the last.
void WriteSlider(CHtmlWriter& html) {
    html.Element("label", {{"for", "slider"}}, kSliderName);
    // No upper bound is written, because the number of steps is not known here.
    html.Empty("input", {{"type", "range"}, {"id", "slider"}, {"min", "0"}, {"step", "1"}});
}

std::string PercentText(std::string_view percent) {
    return std::string(percent) + std::string(kPercentSign);
}

// The factors of the zoom, for a projector; the most a fitted zoom opens at. The scales that
// --scale takes are among the factors.
constexpr std::pair<std::string_view, std::string_view> kZoomFactors[] = {
    {"1", "100"}, {"1.5", "150"}, {"2", "200"}, {"3", "300"}, {"4", "400"}};
// Kept as text, since it goes unchanged into an attribute.
constexpr std::string_view kMostFitted = "3";

void WriteZoom(CHtmlWriter& html, std::optional<int> scale) {
    html.Element("label", {{"for", "zoom"}}, kZoomName);
    html.Start("select", {{"id", "zoom"}, {"data-percent", kPercentSign}});
    // The attribute is present only when no scale was given, which is how the script can tell a
    // zoom it may fit from one that was asked for.
    if (!scale) html.Attribute("data-fit", kMostFitted);
    for (const auto& [factor, percent] : kZoomFactors) {
        html.Start("option", {{"value", factor}});
        // The scale is compared as text, so 2 selects the factor "2", and "1.5" can never be
        // selected here because the scale is a whole number. Without a scale the factor "1" is
        // selected until a fitted one replaces it. A scale outside the list would select nothing.
        if (factor == std::to_string(scale.value_or(1))) html.Attribute("selected", "selected");
        html.Text(PercentText(percent));
        html.End();
    }
    html.End();
}

void WriteControls(CHtmlWriter& html, std::optional<int> scale) {
    html.Start("div", {{"id", "controls"}, {"role", "group"}, {"aria-label", kControlsName}});
    WriteStepButtons(html);
    WriteSpeeds(html);
    WriteSlider(html);
    WriteZoom(html, scale);
    html.End();
}

}  // namespace

// Call while the body's start is still open, before any content is written into it.
void WritePlayerWords(CHtmlWriter& html) {
    html.Attribute("data-play", kPlayButton);
    html.Attribute("data-pause", kPauseButton);
}

void WriteReplayBar(CHtmlWriter& html, std::optional<int> scale) {
    html.Start("div", {{"id", "bar"}});
    WriteStepLine(html);
    WriteControls(html, scale);
    html.Element("p", {{"id", "sentence"}}, "");
    html.End();
}

void WriteLiveRegion(CHtmlWriter& html) {
    // Written empty: screen readers announce changes to a live region, so it has to exist before
    // its first words arrive.
    html.Start("p", {{"id", "live"}, {"role", "status"}, {"aria-live", "polite"},
                     {"aria-atomic", "true"}});
    html.End();
}

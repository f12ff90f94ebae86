#include "tools/replay/ReplayControls.h"

#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"

#include <string_view>

void WriteStepLine(CHtmlWriter& html, std::string_view shown, std::string_view count) {
    html.Start("p", {{"id", "step"}});
    html.Text(kStepBefore);
    html.Element("span", {{"id", "k"}}, shown);
    html.Text(kStepBetween);
    html.Element("span", {{"id", "n"}}, count);
    html.Text(kStepAfter);
    html.End();
}

void StartControls(CHtmlWriter& html, PlayButton play) {
    html.Start("div", {{"id", "controls"}, {"role", "group"}, {"aria-label", kControlsName}});
    const std::string_view buttons[][3] = {{"first", kFirstStepButton, "Home"},
                                           {"back", kBackButton, "ArrowLeft"},
                                           {"play", kPlayButton, "Space"},
                                           {"next", kNextButton, "ArrowRight"},
                                           {"last", kLastStepButton, "End"}};
    for (const auto& [id, name, keys] : buttons) {
        if (id == "play" && play == PlayButton::Without) continue;
        html.Start("button", {{"type", "button"}, {"id", id}, {"aria-keyshortcuts", keys}});
        html.Text(name);
        html.End();
    }
}

void WriteLiveRegion(CHtmlWriter& html) {
    html.Start("p", {{"id", "live"}, {"role", "status"}, {"aria-live", "polite"},
                     {"aria-atomic", "true"}});
    html.End();
}

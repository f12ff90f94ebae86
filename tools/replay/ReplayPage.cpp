/*
 * Assembles the whole replay page as one string, with its styles and scripts inline. Three entry
 * points, for a descent replay, a steps replay and a page with only the input panel, each reduce
 * their input to a PageShown and hand it to WritePage, which writes head and body through one
 * CHtmlWriter. Success is passed up as bools, and a page with any part failed is dropped whole,
 * with a message in the caller's error string if there is one.
 */
#include "tools/replay/ReplayPage.h"

#include "res/ReplayTexts.h"
#include "tools/replay/DescentData.h"
#include "tools/replay/DescentReplay.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageCompare.h"
#include "tools/replay/PageHead.h"
#include "tools/replay/PageInput.h"
#include "tools/replay/ReplayControls.h"
#include "tools/replay/ReplayEngine.h"
#include "tools/replay/StepsPageJson.h"
#include "tools/replay/StepsReplay.h"

namespace {

constexpr std::string_view kWithoutEngine =
    "this ravo-solve was built without the engine for the page (em++)";

// The replay a page shows first, if any.
enum class ReplayKind { None, Descent, Steps };

// The defaults describe a page without a replay, so each entry point sets only what differs. The
// steps pointer is borrowed: the request must outlive the writing of the page.
struct PageShown {
    ReplayKind kind = ReplayKind::None;
    std::string title = std::string(kReplayTitle);
    ViewMode mode = ViewMode::Tree;
    std::optional<int> scale;  // --scale, where given
    std::optional<PanelChoice> panel;
    std::string descentData;          // with Descent
    const SearchRequest* steps = nullptr;  // with Steps: the search the page runs
};

// Anything but Descent gives "steps", None included, so callers rule out None first.
constexpr std::string_view KindWord(ReplayKind kind) {
    return kind == ReplayKind::Descent ? "descent" : "steps";
}

// False when the style could not be written.
bool WriteHead(CHtmlWriter& html, const PageShown& shown) {
    // The sheets are joined in this order, and in CSS the later of two equally specific rules
    // wins, so reordering them can change the look.
    return WritePageHead(html, shown.title,
                         {":/replay/ReplayPage.css", ":/replay/StepsReplay.css",
                          ":/replay/PageInput.css", ":/replay/PageCompare.css"});
}

void WriteReplayOf(CHtmlWriter& html, ReplayKind kind, const PageShown& shown) {
    if (kind == ReplayKind::Descent) {
        // The braces build the descent replay's argument from title, scale and data, in that
        // order.
        WriteDescentReplay(html, {shown.title, shown.scale, shown.descentData});
    } else {
        WriteStepsReplay(html, shown.steps);
    }
}

// The replay shown, then each kind of replay still to be filled, for the input panel's script
// to put in its place when a typed board asks for it.
void WriteReplays(CHtmlWriter& html, const PageShown& shown) {
    html.Start("div", {{"id", "replay"}});
    if (shown.kind == ReplayKind::None) {
        // The container is written even when empty, so the script has a place to put a replay.
        html.Attribute("hidden", "hidden");
    } else {
        html.Attribute("data-replay", KindWord(shown.kind));
        WriteReplayOf(html, shown.kind, shown);
    }
    html.End();
    // No title, no data: the script fills them in.
    PageShown empty;
    // A fresh PageShown carries the default title, so it is cleared by hand; its data and steps
    // pointer are already empty. The scale is kept, so a replay filled in later opens at the same
    // zoom as the first.
    empty.title.clear();
    empty.scale = shown.scale;
    for (const ReplayKind kind : {ReplayKind::Descent, ReplayKind::Steps}) {
        // Browsers keep a template's content inert, so ids repeated between the replay shown and
        // the templates do not clash until one is put in place.
        html.Start("template", {{"id", std::string(KindWord(kind)) + "-replay"}});
        WriteReplayOf(html, kind, empty);
        html.End();
    }
}

bool WriteScripts(CHtmlWriter& html) {
    const std::optional<std::string> script =
        PageParts({":/replay/ReplayAddress.js", ":/replay/ReplayPlayer.js",
                   ":/replay/BoardGrid.js", ":/replay/ReplayDrawing.js",
                   ":/replay/DescentReplay.js", ":/replay/ReplayPrint.js",
                   ":/replay/EngineWorker.js", ":/replay/StepsReplay.js",
                   ":/replay/PageCompare.js", ":/replay/PageInput.js"});
    // Read as text too: the page's worker is made of it.
    const std::optional<std::string> engine = EngineScript();
    // A build without an engine is no failure and simply skips this script; an engine that is
    // there but cannot be written is one. It goes before the page's own scripts.
    if (engine && !html.Script(*engine, "engine")) return false;
    return script && html.Script(*script);
}

bool WriteBody(CHtmlWriter& html, const PageShown& shown) {
    // The words the scripts say, so that they hold none of their own.
    html.Start("body");
    // These four calls add attributes to the body, so they must all run before main is started.
    WritePlayerWords(html);
    WriteDescentWords(html);
    WriteStepsWords(html);
    WriteInputWords(html, shown.mode);
    html.Start("main");
    // The same optional choice goes to the panel and to the comparison below, so both name the
    // same boards; a null pointer makes each fall back to its form without a replay.
    WriteInputPanel(html, shown.panel ? &*shown.panel : nullptr);
    WriteReplays(html, shown);
    WriteSearchesCompared(html, shown.panel ? &*shown.panel : nullptr);
    WriteLiveRegion(html);
    html.End();
    // Held in a variable so that the body is closed before the result is returned.
    const bool scripted = WriteScripts(html);
    html.End();
    return scripted;
}

std::optional<std::string> WritePage(const PageShown& shown, std::string* error) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    const bool styled = WriteHead(html, shown);
    // The body stands first in the condition, so it is written even when the style failed and the
    // writer's elements stay in order.
    const bool written = WriteBody(html, shown) && styled;
    // EndPage is called first for the same reason: the page is finished before an earlier failure
    // is looked at.
    if (!html.EndPage() || !written) {
        if (error) *error = "the page could not be written";
        return std::nullopt;
    }
    return page.toStdString();
}

}  // namespace

std::optional<std::string> WriteReplayPage(const ReplayContent& content, std::string* error) {
    PageShown shown;
    shown.kind = ReplayKind::Descent;
    shown.title = DescentTitle(content.mode);
    shown.mode = content.mode;
    shown.scale = content.scale;
    // Null search and estimate stand for the program's own search and the default estimate; the
    // weight is the default too.
    shown.panel = PanelChoice{content.facts.start, content.facts.goal, nullptr, nullptr, {}};
    shown.descentData = DescentDataJson(content);
    return WritePage(shown, error);
}

std::optional<std::string> WriteSearchStepsPage(const SearchRequest& request, SearchEnd outcome,
                                                std::string* error) {
    // Asked before anything is written: an outcome that has no steps to replay comes back as a
    // reason, which is passed on as the error.
    if (const std::optional<std::string> refusal = UnreplayableSteps(outcome)) {
        if (error) *error = *refusal;
        return std::nullopt;
    }
    // The page runs the search itself, with the engine it carries.
    if (!EngineEmbedded()) {
        if (error) *error = kWithoutEngine;
        return std::nullopt;
    }
    PageShown shown;
    shown.kind = ReplayKind::Steps;
    shown.title = StepsTitleOf(request);
    // An estimate the search does not use is dropped, so the panel shows the default one instead
    // of a choice that had no effect.
    const EstimateRow* estimate = request.search->takesEstimate ? request.estimate : nullptr;
    shown.panel = PanelChoice{request.start, request.goal, request.search, estimate, request.weight};
    // Points at the caller's request, which stays valid because the page is complete before this
    // function returns.
    shown.steps = &request;
    return WritePage(shown, error);
}

std::optional<std::string> WriteSearchInputPage(std::string* error) {
    if (!EngineEmbedded()) {
        if (error) *error = kWithoutEngine;
        return std::nullopt;
    }
    // With the defaults there is no replay and no panel choice, so the replay container is hidden
    // and the panel starts with its own default boards.
    return WritePage(PageShown{}, error);
}

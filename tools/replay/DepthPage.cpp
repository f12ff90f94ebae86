/*
 * Puts together the body of the page of searches by depth and hands it to WriteSweepPage as a
 * callback, along with the title and the style sheet. The callback writes the introduction, the
 * table, the chart and the reasons, in reading order, all into the same writer. Every part reads
 * the same DepthPageContent and none changes it. What WriteSweepPage returns, and the error it
 * reports, go straight to the caller.
 */
#include "tools/replay/DepthPage.h"

#include "draw/ResultBoards.h"
#include "res/ByDepthTexts.h"
#include "res/ReplayTexts.h"
#include "tools/replay/DepthChart.h"
#include "tools/replay/DepthPageTable.h"
#include "tools/replay/DepthReasons.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"
#include "tools/replay/SweepPage.h"

namespace {

// The lengths the published figures give: "2、4、6".
std::string PublishedDepths(const DepthPageContent& content) {
    // One flag for each length the page covers. A length is marked if any source of any column
    // gives a figure for it, so lengths given several times are listed once and in rising order.
    std::vector<bool> given(content.starts.size());
    for (const DepthPageColumn& column : content.columns) {
        for (const DepthPublished& figures : column.published) {
            // The two lists may differ in length: published figures beyond the page's own lengths
            // are ignored.
            for (std::size_t d = 0; d < figures.byDepth.size() && d < given.size(); ++d) {
                if (figures.byDepth[d]) given[d] = true;
            }
        }
    }
    std::string depths;
    for (std::size_t d = 0; d < given.size(); ++d) {
        if (!given[d]) continue;
        // The separator goes before each length except the first, so flags 2, 4 and 6 give three
        // numbers with two gaps, and no flags give an empty string.
        if (!depths.empty()) depths += kListGap;
        depths += std::to_string(d);
    }
    return depths;
}

void WriteIntro(CHtmlWriter& html, const DepthPageContent& content) {
    html.Element("h1", kDepthPageTitle);
    html.Element("p", {{"id", "goal"}}, Labelled(kGoalBoardWord, BoardText(content.goal)));
    html.Element("p", kDepthIntroLine);
    html.Element("p", kDepthBranchingLine);
    // The sentence on the weight appears just when the content carries one.
    if (content.weight) {
        html.Element("p", FilledText(kDepthWeightLine, {{"{weight}", *content.weight}}));
    }
    html.Element("p",
                 FilledText(kDepthSampleLine,
                            {{"{sample}", std::to_string(content.sample)},
                             {"{seed}", std::to_string(content.seed)},
                             {"{sampleBudget}", std::to_string(content.sampleBudget)},
                             {"{everyBudget}", std::to_string(content.everyStartBudget)}}));
    const std::string depths = PublishedDepths(content);
    // Without published figures the introduction ends here, as the line below would name no
    // lengths; anything added for all pages must come before this return.
    if (depths.empty()) return;
    html.Element("p", FilledText(kDepthPublishedLine,
                                 {{"{problems}", std::to_string(content.publishedProblems)},
                                  {"{depths}", depths}}));
}

// The table in a region of its own that scrolls sideways.
void WriteTableSection(CHtmlWriter& html, const DepthPageContent& content) {
    StartTableSection(html, {"counts", "counts-title", kDepthTableCaptionId}, kDepthTableTitle,
                      [&] { WriteDepthTable(html, content); });
    // Closes the section that StartTableSection leaves open, so that the chart comes after it and
    // not inside it.
    html.End();
}

}  // namespace

std::optional<std::string> WriteDepthPage(const DepthPageContent& content, std::string* error) {
    return WriteSweepPage(kDepthPageTitle, ":/replay/DepthPage.css",
                          [&content](CHtmlWriter& html) {
                              WriteIntro(html, content);
                              WriteTableSection(html, content);
                              WriteDepthChart(html, content);
                              WriteDepthReasons(html, content);
                          },
                          error);
}

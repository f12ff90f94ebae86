#include "tools/replay/DepthPage.h"

#include "draw/ResultBoards.h"
#include "res/ByDepthTexts.h"
#include "res/ReplayTexts.h"
#include "tools/replay/DepthChart.h"
#include "tools/replay/DepthPageTable.h"
#include "tools/replay/DepthReasons.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageHead.h"
#include "tools/replay/PageText.h"

#include <QByteArray>

namespace {

// The lengths the published figures give: "2、4、6".
std::string PublishedDepths(const DepthPageContent& content) {
    std::vector<bool> given(content.starts.size());
    for (const DepthPageColumn& column : content.columns) {
        for (const DepthPublished& figures : column.published) {
            for (std::size_t d = 0; d < figures.byDepth.size() && d < given.size(); ++d) {
                if (figures.byDepth[d]) given[d] = true;
            }
        }
    }
    std::string depths;
    for (std::size_t d = 0; d < given.size(); ++d) {
        if (!given[d]) continue;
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
    if (content.weight) {
        html.Element("p", FilledText(kDepthWeightLine, {{"{weight}", *content.weight}}));
    }
    html.Element("p", FilledText(kDepthSampleLine, {{"{sample}", std::to_string(content.sample)},
                                                    {"{seed}", std::to_string(content.seed)}}));
    const std::string depths = PublishedDepths(content);
    if (depths.empty()) return;
    html.Element("p", FilledText(kDepthPublishedLine,
                                 {{"{problems}", std::to_string(content.publishedProblems)},
                                  {"{depths}", depths}}));
}

// The table in a region of its own that scrolls sideways, reachable by keyboard and named by
// the table's caption.
void WriteTableSection(CHtmlWriter& html, const DepthPageContent& content) {
    html.Start("section", {{"id", "counts"}, {"aria-labelledby", "counts-title"}});
    html.Element("h2", {{"id", "counts-title"}}, kDepthTableTitle);
    html.Start("div", {{"class", "scroller"},
                       {"role", "region"},
                       {"aria-labelledby", std::string(kDepthTableCaptionId)},
                       {"tabindex", "0"}});
    WriteDepthTable(html, content);
    html.End();
    html.End();
}

}  // namespace

std::optional<std::string> WriteDepthPage(const DepthPageContent& content, std::string* error) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    const bool styled =
        WritePageHead(html, kDepthPageTitle, {":/replay/ReplayPage.css", ":/replay/DepthPage.css"});
    html.Start("body");
    html.Start("main");
    WriteIntro(html, content);
    WriteTableSection(html, content);
    WriteDepthChart(html, content);
    WriteDepthReasons(html, content);
    html.End();
    html.End();
    if (!html.EndPage() || !styled) {
        if (error) *error = "the page could not be written";
        return std::nullopt;
    }
    return page.toStdString();
}

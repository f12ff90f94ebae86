/*
 * Puts together the page of the estimates: the intro with its warnings, then three sections, each
 * around a table, the last with the charts too. WriteEstimatePage hands WriteMain to
 * WriteSweepPage as a callback that writes the content through the page's writer. StartSection
 * leaves its section open, so WriteMain must end each one itself before it starts the next.
 */
#include "tools/replay/EstimatePage.h"

#include "draw/ResultBoards.h"
#include "res/EstimateTexts.h"
#include "res/ReplayTexts.h"
#include "tools/replay/EstimateChart.h"
#include "tools/replay/EstimateTables.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageText.h"
#include "tools/replay/SweepPage.h"

namespace {

void WriteIntro(CHtmlWriter& html, const EstimatePageContent& content) {
    html.Element("h1", kEstimatePageTitle);
    html.Element("p", {{"id", "goal"}}, Labelled(kGoalBoardWord, BoardText(content.goal)));
    const std::string boards = std::to_string(content.boards);
    html.Element("p", FilledText(kEstimateIntroLine, {{"{boards}", boards}}));
    html.Element("p", kEstimateTermsLine);
    // Adds nothing when the words of each row agree with what was found.
    for (const std::string& line : EstimateMismatches(content)) {
        html.Element("p", {{"class", "mismatch"}}, line);
    }
}

// A section of its own for each table, in a region that scrolls sideways.
void StartSection(CHtmlWriter& html, std::string_view id, std::string_view title,
                  std::string_view tableId,
                  void (*writeTable)(CHtmlWriter&, const EstimatePageContent&),
                  const EstimatePageContent& content) {
    const std::string titleId = std::string(id) + "-title";
    // The same id that StartTable gives the caption in EstimateTables.cpp; the two must change
    // together.
    const std::string captionId = std::string(tableId) + "-caption";
    StartTableSection(html, {id, titleId, captionId}, title,
                      [&] { writeTable(html, content); });
}

void WriteMain(CHtmlWriter& html, const EstimatePageContent& content) {
    WriteIntro(html, content);
    StartSection(html, "estimates", kEstimateTableTitle, kEstimateTableId, &WriteEstimateTable,
                 content);
    html.End();
    StartSection(html, "dominance", kDominanceTitle, kDominanceTableId, &WriteDominanceTable,
                 content);
    html.End();
    StartSection(html, "gaps", kGapTableTitle, kGapTableId, &WriteGapTable, content);
    // Written before the section is ended, so the charts sit inside it, with the table whose
    // figures they draw.
    WriteGapCharts(html, content);
    html.End();
}

}  // namespace

std::optional<std::string> WriteEstimatePage(const EstimatePageContent& content,
                                             std::string* error) {
    return WriteSweepPage(kEstimatePageTitle, ":/replay/EstimatePage.css",
                          [&content](CHtmlWriter& html) { WriteMain(html, content); }, error);
}

/*
 * Writes the hidden section that compares searches: an optional set of data attributes naming the
 * boards and search already on the page, then a heading, two paragraphs and a table with a
 * complete head and an empty body. WriteSearchesCompared drives the order and calls the two local
 * helpers at the point where the element they fill is open. No search runs here; the ids and data
 * attributes are what the result rows are later attached by.
 */
#include "tools/replay/PageCompare.h"

#include "res/ReplayTexts.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/replay/HtmlWriter.h"

#include <string>
#include <string_view>

namespace {

// "5,0,1,7,3,2,8,6,4", as the page's address names a board.
std::string CellList(const Board& board) {
    std::string list;
    for (const std::int32_t value : board.cells) {
        // The list is empty only before the first cell, since every number gives at least one
        // character, so commas fall between values and never at an end.
        list += (list.empty() ? "" : ",") + std::to_string(value);
    }
    return list;
}

// The replay written with the page, in the words of its address.
void NameWritten(CHtmlWriter& html, const PanelChoice& written) {
    // A null search or estimate in the choice stands for the default one, so the attributes name a
    // concrete search even when the caller left it open.
    const SearchRow& search = written.search ? *written.search : DescribedSearch();
    const EstimateRow& estimate = written.estimate ? *written.estimate : kDefaultEstimate;
    html.Attribute("data-start", CellList(written.start));
    html.Attribute("data-goal", CellList(written.goal));
    html.Attribute("data-algorithm", search.word);
    // A search that takes no estimate or weight still gets the attribute, with an empty value, so
    // all five are present whenever a replay is named.
    html.Attribute("data-heuristic", search.takesEstimate ? estimate.info.word : "");
    html.Attribute("data-weight", search.takesWeight ? FormatWeight(written.weight) : "");
}

void WriteHead(CHtmlWriter& html) {
    html.Start("thead");
    html.Start("tr");
    // This order fixes what each column means; rows put into the body must give their cells in the
    // same order.
    for (const std::string_view column :
         {kComparedSearchColumn, kOutcomeWord, kMovesWord, kComparedExpandedColumn,
          kComparedGeneratedColumn, kComparedChildrenColumn, kComparedShortestColumn}) {
        html.Element("th", {{"scope", "col"}}, column);
    }
    html.End();
    html.End();
}

}  // namespace

void WriteSearchesCompared(CHtmlWriter& html, const PanelChoice* written) {
    // No landmark of its own: the replay's parts are the page's regions; the heading and the
    // table's name lead to it.
    html.Start("section",
               {{"id", "searches"}, {"hidden", "hidden"}, {"data-shown-mark", kComparedShownMark}});
    // Has to come straight after the section is started, because the attributes go on the element
    // just opened.
    if (written) NameWritten(html, *written);
    html.Element("h2", {{"id", "searches-title"}}, kSearchesComparedTitle);
    html.Element("p", {{"id", "searches-fewest"}}, "");
    html.Start("table", {{"id", "searches-table"}, {"aria-labelledby", "searches-title"}});
    WriteHead(html);
    html.Start("tbody", {{"id", "searches-rows"}});
    html.End();
    html.End();
    html.Element("p", {{"id", "searches-note"}}, kComparedDescribedNote);
    html.End();
}

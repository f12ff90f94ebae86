#include "tools/replay/StepsReplay.h"

#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/SearchRow.h"
#include "tools/replay/BoardTable.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayControls.h"
#include "tools/replay/StepsPageJson.h"

#include <string_view>
#include <utility>

namespace {

// The entries of the open list shown at once, and then again on each asking for more.
constexpr std::string_view kFrontPart = "100";

void WriteNamedBoard(CHtmlWriter& html, std::string_view word, const Board& board) {
    html.Start("figure");
    html.Element("figcaption", word);
    WriteBoardTable(html, board, "board", Labelled(word, BoardText(board)));
    html.End();
}

void WriteHeader(CHtmlWriter& html, const SearchRequest* shown) {
    html.Element("h1", shown ? StepsTitleOf(*shown) : std::string());
    html.Start("div", {{"id", "panel"}});
    const SearchRequest none;
    const SearchRequest& request = shown ? *shown : none;
    WriteNamedBoard(html, kStartBoardWord, request.start);
    WriteNamedBoard(html, kGoalBoardWord, request.goal);
    html.Start("div");
    html.Element("p", {{"id", "counts"}}, "");
    html.End();
    html.End();
}

// While the search runs in the page's worker: how long it has run, and a button that stops it.
void WriteProgress(CHtmlWriter& html) {
    html.Start("div", {{"id", "progress"}, {"hidden", "hidden"}});
    html.Element("p", {{"id", "progress-line"}}, "");
    html.Element("button", {{"type", "button"}, {"id", "cancel"}}, kCancelButton);
    html.End();
}

// A part of a step: a heading and a list the script fills.
void WritePart(CHtmlWriter& html, std::string_view id, std::string_view heading,
               std::string_view list) {
    const std::string title = std::string(id) + "-title";
    html.Start("section", {{"id", id}, {"aria-labelledby", title}});
    html.Element("h2", {{"id", title}}, heading);
    html.Start(list, {{"id", std::string(id) + "-list"}, {"class", "boards"}});
    html.End();
    html.End();
}

// A long list of boards in the order of the search: its size, the part shown (the list
// scrolls) and a button for more. The open list whole, in the order the search takes it, and
// the boards closed, in the order taken off.
void WriteLongList(CHtmlWriter& html, std::string_view id, std::string_view heading,
                   std::string_view more) {
    const std::string name(id);
    html.Start("section", {{"id", name}, {"aria-labelledby", name + "-title"}});
    html.Element("h2", {{"id", name + "-title"}}, heading);
    html.Element("p", {{"id", name + "-size"}}, "");
    // It scrolls where it is long: a keyboard reaches it to scroll it.
    html.Start("ol", {{"id", name + "-list"}, {"class", "boards"}, {"tabindex", "0"},
                      {"aria-labelledby", name + "-title"}});
    html.End();
    html.Element("button", {{"type", "button"}, {"id", more}, {"hidden", "hidden"}}, "");
    html.End();
}

// The branch of the search tree down to the board taken off, a row a depth.
void WriteTreePart(CHtmlWriter& html) {
    html.Start("section", {{"id", "tree"}, {"aria-labelledby", "tree-title"}});
    html.Element("h2", {{"id", "tree-title"}}, kTreeWord);
    html.Start("ol", {{"id", "tree-list"}});
    html.End();
    html.End();
}

void WriteStepParts(CHtmlWriter& html) {
    html.Start("div", {{"id", "parts"}});
    WriteTreePart(html);
    WritePart(html, "taken", kTakenOffWord, "div");
    WritePart(html, "children", kStepChildrenWord, "ul");
    WriteLongList(html, "open", kOpenWord, "more-front");
    WriteLongList(html, "closed", kClosedWord, "more-closed");
    html.End();
}

// The end: the goal taken off, the moves beside the fewest, and the path, board by board.
void WriteEnd(CHtmlWriter& html) {
    html.Start("section", {{"id", "end"}, {"aria-labelledby", "end-title"}});
    html.Element("h2", {{"id", "end-title"}}, kOutcomeWord);
    html.Element("p", {{"id", "outcome"}}, kGoalTakenLine);
    html.Element("p", {{"id", "moves"}}, "");
    html.Element("h3", kPathWord);
    html.Start("ol", {{"id", "path"}, {"class", "boards"}});
    html.End();
    html.End();
}

std::string CellsText(const Board& board) {
    std::string text;
    for (const std::int32_t value : board.cells) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

// The search the script asks the engine for, in the words of the page's address.
void WriteRequest(CHtmlWriter& html, const SearchRequest* shown) {
    html.Start("div", {{"id", "data"}, {"hidden", "hidden"}});
    if (shown) {
        html.Attribute("data-start", CellsText(shown->start));
        html.Attribute("data-goal", CellsText(shown->goal));
        html.Attribute("data-algorithm", shown->search->word);
        const bool estimated = shown->search->takesEstimate && shown->estimate;
        html.Attribute("data-heuristic", estimated ? shown->estimate->info.word : "");
        html.Attribute("data-weight",
                       shown->search->takesWeight ? FormatWeight(shown->weight) : std::string());
    }
    html.End();
}

}  // namespace

void WriteStepsWords(CHtmlWriter& html) {
    const std::pair<std::string_view, std::string_view> words[] = {
        {"data-added", kAddedFate},
        {"data-first", kStartBoardWord},
        {"data-taken", kTakenOffWord},
        {"data-open-size-before", kOpenSizeBefore},
        {"data-open-size-after", kOpenSizeAfter},
        {"data-closed-size-after", kClosedSizeAfter},
        {"data-more-before", kMoreFrontBefore},
        {"data-more-after", kMoreFrontAfter},
        {"data-front-part", kFrontPart},
        {"data-searching-before", kSearchingBefore},
        {"data-searching-after", kSearchingAfter},
        {"data-cancelled", kCancelledLine},
        {"data-label", kWordAfterLabel},
        {"data-sep", kNameGap},
        {"data-end", kSentenceEnd}};
    for (const auto& [name, text] : words) html.Attribute(name, text);
}

void WriteStepsReplay(CHtmlWriter& html, const SearchRequest* shown) {
    WriteHeader(html, shown);
    WriteProgress(html);
    // Its boards are tables sized by the style: they need no fitting to the window.
    WriteReplayBar(html, std::nullopt);
    WriteStepParts(html);
    WriteEnd(html);
    WriteRequest(html, shown);
}

std::optional<std::string> UnreplayableSteps(SearchEnd outcome) {
    switch (outcome) {
        case SearchEnd::Found: return std::nullopt;
        case SearchEnd::Unsolvable: return "the start cannot reach the goal: nothing to replay";
        case SearchEnd::LimitReached: return "no path within the depth limit: nothing to replay";
        case SearchEnd::OverBudget:
            return "the search stopped at its budget of expanded boards: nothing to replay";
        case SearchEnd::StartRefused:
        case SearchEnd::GoalRefused: break;
    }
    return "only boards that hold each of 0 to 8 once can be replayed";
}

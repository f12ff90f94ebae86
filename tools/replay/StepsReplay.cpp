#include "tools/replay/StepsReplay.h"

#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"
#include "tools/replay/BoardTable.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayControls.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/SearchRow.h"

#include <string_view>
#include <utility>

namespace {

// The key as the search shows it, key / scale: "5", "6.5".
std::string KeyText(std::int32_t key, std::int32_t scale) {
    const std::int32_t tenths = key * (10 / scale);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += '.' + std::to_string(tenths % 10);
    return text;
}

// "g=2，h=3，f=5": g, h where the search takes an estimate, and the key where it has a name of
// its own; breadth-first search shows g alone.
std::string ScoreText(const ScoredBoard& scored, const SearchSteps& steps) {
    std::string text = "g=" + std::to_string(scored.g);
    if (!steps.estimate) return text;
    text += "，h=" + std::to_string(scored.h);
    if (steps.search->keyName.empty()) return text;
    return text + "，" + std::string(steps.search->keyName) + "=" +
           KeyText(scored.key, steps.search->key(steps.weight).scale);
}

void WriteNamedBoard(CHtmlWriter& html, std::string_view word, const Board& board) {
    html.Start("figure");
    html.Element("figcaption", word);
    WriteBoardTable(html, board, "board", Labelled(word, BoardText(board)));
    html.End();
}

void WriteHeader(CHtmlWriter& html, const SearchSteps& steps) {
    html.Element("h1", StepsTitle(steps));
    html.Start("div", {{"id", "panel"}});
    WriteNamedBoard(html, kStartBoardWord, steps.start);
    WriteNamedBoard(html, kGoalBoardWord, steps.goal);
    html.Start("div");
    html.Start("p", {{"id", "counts"}});
    html.End();
    html.End();
    html.End();
}

// A part of a step: a heading and a list the script fills.
void WritePart(CHtmlWriter& html, std::string_view id, const std::string& heading,
               std::string_view list) {
    const std::string title = std::string(id) + "-title";
    html.Start("section", {{"id", id}, {"aria-labelledby", title}});
    html.Start("h2", {{"id", title}});
    html.Text(heading);
    html.End();
    html.Start(list, {{"id", std::string(id) + "-list"}, {"class", "boards"}});
    html.End();
    html.End();
}

void WriteStepParts(CHtmlWriter& html) {
    html.Start("div", {{"id", "parts"}});
    WritePart(html, "taken", std::string(kTakenOffWord), "div");
    WritePart(html, "children", std::string(kStepChildrenWord), "ul");
    const std::string openHeading = std::string(kOpenFrontBefore) +
                                    std::to_string(kTracedOpenEntries) +
                                    std::string(kOpenFrontAfter);
    WritePart(html, "open", openHeading, "ol");
    html.End();
}

// The end: the goal taken off, the moves and the path, board by board.
void WriteEnd(CHtmlWriter& html, const SearchSteps& steps, const StepsData& data) {
    html.Start("section", {{"id", "end"}, {"aria-labelledby", "end-title"}});
    html.Start("h2", {{"id", "end-title"}});
    html.Text(kOutcomeWord);
    html.End();
    html.Start("p", {{"id", "outcome"}});
    html.Text(kGoalTakenLine);
    html.End();
    html.Start("p", {{"id", "moves"}});
    html.Text(data.moves);
    html.End();
    html.Element("h3", kPathWord);
    html.Start("ol", {{"id", "path"}, {"class", "boards"}});
    for (const ScoredBoard& board : steps.path) {
        const std::string score = ScoreText(board, steps);
        html.Start("li");
        WriteBoardTable(html, board.board, "board", BoardText(board.board) + "，" + score);
        // Said with the board's name already.
        html.Start("p", {{"class", "score"}, {"aria-hidden", "true"}});
        html.Text(score);
        html.End();
        html.End();
    }
    html.End();
    html.End();
}

void WriteData(CHtmlWriter& html, const StepsData& data) {
    html.Start("div", {{"id", "data"}, {"hidden", "hidden"}});
    for (const StepsDataField& field : kStepsDataFields) {
        html.Attribute("data-" + std::string(field.name), data.*field.text);
    }
    html.End();
}

constexpr std::string_view kOnlyPermutations =
    "only boards that hold each of 0 to 8 once can be replayed";

// Why the steps have no page: a search that did not find its goal has no path to end on.
std::optional<std::string_view> Unreplayable(SearchEnd outcome) {
    switch (outcome) {
        case SearchEnd::Found: return std::nullopt;
        case SearchEnd::Unsolvable: return "the start cannot reach the goal: nothing to replay";
        case SearchEnd::StartRefused:
        case SearchEnd::GoalRefused: break;
    }
    return kOnlyPermutations;
}

}  // namespace

void WriteStepsWords(CHtmlWriter& html, const SearchSteps* shown) {
    const std::string fates = std::string(kAddedFate) + "|" + std::string(kAddedAgainFate) + "|" +
                              std::string(kClosedFate) + "|" + std::string(kAlreadyAddedFate);
    const std::pair<std::string_view, std::string_view> words[] = {
        {"data-fates", fates},
        {"data-first", kStartBoardWord},
        {"data-taken", kTakenOffWord},
        {"data-expanded", kExpandedWord},
        {"data-generated", kGeneratedWord},
        {"data-open", kOpenCountWord},
        {"data-label", kWordAfterLabel},
        {"data-sep", kNameGap},
        {"data-end", kSentenceEnd}};
    for (const auto& [name, text] : words) html.Attribute(name, text);
    if (shown && shown->estimate) html.Attribute("data-estimated", "1");
}

void WriteStepsReplay(CHtmlWriter& html, const SearchSteps* shown, const StepsData& data) {
    const SearchSteps none;
    const SearchSteps& steps = shown ? *shown : none;
    WriteHeader(html, steps);
    // Its boards are tables sized by the style: they need no fitting to the window.
    WriteReplayBar(html, std::nullopt);
    WriteStepParts(html);
    WriteEnd(html, steps, data);
    WriteData(html, data);
}

std::optional<StepsData> ReplayableSteps(const SearchSteps& steps, std::string* error) {
    std::optional<std::string_view> refusal = Unreplayable(steps.outcome);
    std::optional<StepsData> data =
        refusal ? std::nullopt : EncodeSteps(steps, FewestMoves(steps));
    if (!data && error) *error = std::string(refusal.value_or(kOnlyPermutations));
    return data;
}

std::string StepsTitle(const SearchSteps& steps) {
    std::string name(steps.search ? steps.search->name : std::string_view());
    if (steps.estimate) {
        name += kNameGap;
        name += steps.estimate->info.name;
    }
    if (steps.search && steps.search->takesWeight) {
        name += kNameGap;
        name += "W=" + FormatWeight(steps.weight);
    }
    return Labelled(kReplayTitle, name);
}

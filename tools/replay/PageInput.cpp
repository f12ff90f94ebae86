#include "tools/replay/PageInput.h"

#include "draw/OutcomeText.h"
#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "res/CellNames.h"
#include "res/PageInputTexts.h"
#include "res/ReplayTexts.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayEngine.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

void WriteBoardFields(CHtmlWriter& html, std::string_view id, std::string_view word,
                      const Board* board) {
    html.Start("fieldset", {{"id", id}});
    html.Element("legend", word);
    for (int i = 0; i < kBoardCells; ++i) {
        const std::string name = std::string(word) + ' ' + CellPlaceName(i / kBoardSide,
                                                                          i % kBoardSide);
        const std::string value = board ? std::to_string(board->cells[i]) : std::string();
        html.Empty("input", {{"type", "text"},
                             {"id", std::string(id) + '-' + std::to_string(i)},
                             {"inputmode", "numeric"},
                             {"autocomplete", "off"},
                             {"aria-label", name},
                             {"value", value}});
    }
    html.End();
}

void WriteLabel(CHtmlWriter& html, std::string_view id, std::string_view word) {
    html.Start("label", {{"for", id}});
    html.Text(word);
    html.End();
}

// The searches, each shown by its name, the chosen one selected; each says what it takes and
// which replay shows it, for the panel's script.
void WriteSearchChoice(CHtmlWriter& html, const SearchRow& chosen) {
    WriteLabel(html, "algorithm", kSearchChoiceWord);
    html.Start("select", {{"id", "algorithm"}});
    for (const SearchRow& row : Searches()) {
        html.Start("option", {{"value", row.word}});
        if (&row == &chosen) html.Attribute("selected", "selected");
        if (row.takesEstimate) html.Attribute("data-estimate", "1");
        if (row.takesWeight) html.Attribute("data-weight", "1");
        html.Attribute("data-replay", row.IsDescribed() ? "descent" : "steps");
        html.Text(row.name);
        html.End();
    }
    html.End();
}

void WriteEstimateChoice(CHtmlWriter& html, const EstimateRow& chosen) {
    WriteLabel(html, "heuristic", kEstimateChoiceWord);
    html.Start("select", {{"id", "heuristic"}});
    for (const EstimateRow& row : kEstimates) {
        html.Start("option", {{"value", row.info.word}});
        if (&row == &chosen) html.Attribute("selected", "selected");
        html.Text(row.info.name);
        html.End();
    }
    html.End();
}

void WriteWeightChoice(CHtmlWriter& html, SearchWeight chosen) {
    WriteLabel(html, "weight", kWeightChoiceWord);
    html.Empty("input", {{"type", "text"},
                         {"id", "weight"},
                         {"inputmode", "decimal"},
                         {"autocomplete", "off"},
                         {"size", "4"},
                         {"value", FormatWeight(chosen)}});
}

// The refusal of a weight, with the range the weights have.
std::string BadWeightLine() {
    std::string line(kBadWeightLine);
    for (const auto& [key, weight] : {std::pair{std::string_view("{least}"), kLeastWeight},
                                      std::pair{std::string_view("{most}"), kMostWeight}}) {
        line.replace(line.find(key), key.size(), FormatWeight(weight));
    }
    return line;
}

// ravo-solve's goal where none is given: 1 to 8 in order, the blank last.
Board DefaultGoal() {
    Board goal;
    for (int i = 0; i < kBoardCells; ++i) goal.cells[i] = (i + 1) % kBoardCells;
    return goal;
}

}  // namespace

void WriteInputWords(CHtmlWriter& html, ViewMode mode) {
    html.Attribute("data-parse-int", LoadResString(AFX_IDP_PARSE_INT).value_or(""));
    html.Attribute("data-no-blank", OutcomeBoxText(SearchOutcome::NoBlank));
    html.Attribute("data-mismatch", OutcomeBoxText(SearchOutcome::Mismatch));
    html.Attribute("data-unsolvable", kParityRefusedLine);
    html.Attribute("data-not-permutation", kNotPermutationLine);
    html.Attribute("data-bad-weight", BadWeightLine());
    html.Attribute("data-unknown-word", kUnknownWordLine);
    html.Attribute("data-title", kReplayTitle);
    html.Attribute("data-start-word", kStartBoardWord);
    html.Attribute("data-goal-word", kGoalBoardWord);
    std::string goal;
    for (const std::int32_t value : DefaultGoal().cells) {
        goal += (goal.empty() ? "" : ",") + std::to_string(value);
    }
    html.Attribute("data-default-goal", goal);
    html.Attribute("data-mode", RowOf(mode).word);
    html.Attribute("data-default-search", DescribedSearch().word);
    html.Attribute("data-default-estimate", kDefaultEstimate.info.word);
    html.Attribute("data-default-weight", FormatWeight(SearchWeight{}));
}

void WriteInputPanel(CHtmlWriter& html, const PanelChoice* shown) {
    html.Start("form",
               {{"id", "input"}, {"aria-labelledby", "input-title"}, {"novalidate", "novalidate"}});
    html.Start("h2", {{"id", "input-title"}});
    html.Text(kInputPanelTitle);
    html.End();
    html.Start("div", {{"id", "input-boards"}});
    WriteBoardFields(html, "start", kStartBoardWord, shown ? &shown->start : nullptr);
    const Board defaultGoal = DefaultGoal();
    WriteBoardFields(html, "goal", kGoalBoardWord, shown ? &shown->goal : &defaultGoal);
    html.End();
    html.Start("div", {{"id", "input-choices"}});
    WriteSearchChoice(html, shown && shown->search ? *shown->search : DescribedSearch());
    WriteEstimateChoice(html, shown && shown->estimate ? *shown->estimate : kDefaultEstimate);
    WriteWeightChoice(html, shown ? shown->weight : SearchWeight{});
    html.Start("button", {{"type", "submit"}, {"id", "solve"}});
    if (!EngineEmbedded()) html.Attribute("disabled", "disabled");
    html.Text(kSolveButton);
    html.End();
    html.End();
    html.Start("p", {{"id", "input-error"}, {"role", "alert"}});
    if (!EngineEmbedded()) html.Text(kNoEngineLine);
    html.End();
    html.End();
}

#include "tools/replay/PageInput.h"

#include "draw/OutcomeText.h"
#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "res/CellNames.h"
#include "res/PageInputTexts.h"
#include "res/ReplayTexts.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayEngine.h"
#include "tools/replay/SearchNames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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

// A labelled list of the rows' words, each shown by its name, the chosen one selected.
template <typename Row, std::size_t N, typename NameOf>
void WriteChoice(CHtmlWriter& html, std::string_view id, std::string_view word,
                 const std::array<Row, N>& rows, NameOf nameOf, std::string_view chosen) {
    html.Start("label", {{"for", id}});
    html.Text(word);
    html.End();
    html.Start("select", {{"id", id}});
    for (const Row& row : rows) {
        html.Start("option", {{"value", row.word}});
        if (row.word == chosen) html.Attribute("selected", "selected");
        html.Text(nameOf(row));
        html.End();
    }
    html.End();
}

// ravo-solve's goal where none is given: 1 to 8 in order, the blank last.
Board DefaultGoal() {
    Board goal;
    for (int i = 0; i < kBoardCells; ++i) goal.cells[i] = (i + 1) % kBoardCells;
    return goal;
}

std::string_view ChosenSearch(const PanelChoice* shown) {
    return SearchChoiceOf(shown ? shown->kind : std::nullopt).word;
}

std::string_view ChosenEstimate(const PanelChoice* shown) {
    const bool estimated = shown && shown->heuristic;
    return HeuristicRowOf(estimated ? *shown->heuristic : Heuristic::Manhattan).word;
}

}  // namespace

void WriteInputWords(CHtmlWriter& html, ViewMode mode) {
    html.Attribute("data-parse-int", LoadResString(AFX_IDP_PARSE_INT).value_or(""));
    html.Attribute("data-no-blank", OutcomeBoxText(SearchOutcome::NoBlank));
    html.Attribute("data-mismatch", OutcomeBoxText(SearchOutcome::Mismatch));
    html.Attribute("data-unsolvable", OutcomeBoxText(SearchOutcome::Exhausted));
    html.Attribute("data-not-permutation", kNotPermutationLine);
    html.Attribute("data-title", kReplayTitle);
    html.Attribute("data-start-word", kStartBoardWord);
    html.Attribute("data-goal-word", kGoalBoardWord);
    html.Attribute("data-moves-word", kMovesWord);
    std::string goal;
    for (const std::int32_t value : DefaultGoal().cells) {
        goal += (goal.empty() ? "" : ",") + std::to_string(value);
    }
    html.Attribute("data-default-goal", goal);
    html.Attribute("data-mode", RowOf(mode).word);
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
    WriteChoice(
        html, "algorithm", kSearchChoiceWord, kSearchChoices,
        [](const SearchChoiceRow& row) { return SearchName(row.kind); }, ChosenSearch(shown));
    WriteChoice(
        html, "heuristic", kEstimateChoiceWord, kHeuristics,
        [](const HeuristicRow& row) { return EstimateName(row.heuristic); },
        ChosenEstimate(shown));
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

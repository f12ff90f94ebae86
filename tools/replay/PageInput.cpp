#include "tools/replay/PageInput.h"

#include "tools/replay/StepsSession.h"

#include "draw/OutcomeText.h"
#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "res/CellNames.h"
#include "res/PageInputTexts.h"
#include "res/ReplayTexts.h"
#include "search/board/BoardGeometry.h"
#include "search/board/DistanceLayers.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/ReplayEngine.h"
#include "tools/replay/StepsSession.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

// The fields get the ids "<id>-0", "<id>-1" and so on, row by row, and an accessible name made of
// the board's word and the cell's place. With three cells a side, i = 5 is row 1, column 2,
// counted from 0.
void WriteBoardFields(CHtmlWriter& html, std::string_view id, std::string_view word,
                      const Board* board) {
    html.Start("fieldset", {{"id", id}});
    html.Element("legend", word);
    for (int i = 0; i < kBoardCells; ++i) {
        const std::string name = std::string(word) + ' ' + CellPlaceName(i / kBoardSide,
                                                                          i % kBoardSide);
        // A null board leaves the fields empty, while the blank of a given board shows as "0".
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

// The board's tiles as buttons, a tile beside the blank sliding into it when pressed, and why
// none slides; each button names the cells beside its own, up, right, down and left (-1: the
// edge), for the arrow keys and the slides. The script fills them from the fields and shows
// them once the engine, which reads the fields, is there.
void WriteSlideGrid(CHtmlWriter& html, std::string_view id, std::string_view word) {
    const std::string grid = std::string(id) + "-slide";
    html.Start("div", {{"class", "slide-box"}});
    html.Start("div", {{"id", grid},
                       {"class", "slide"},
                       {"role", "group"},
                       {"aria-label", std::string(kSlideWord) + std::string(word)},
                       {"aria-describedby", "slide-hint " + grid + "-note"},
                       {"hidden", "hidden"}});
    for (int cell = 0; cell < kBoardCells; ++cell) {
        std::string beside;
        for (const int next : kNeighbours[cell]) {
            beside += (beside.empty() ? "" : " ") + std::to_string(next);
        }
        html.Start("button", {{"type", "button"}, {"tabindex", "-1"}, {"data-beside", beside}});
        html.End();
    }
    html.End();
    html.Element("p", {{"id", grid + "-note"}, {"class", "slide-note"}}, "");
    html.End();
}

void WriteBoard(CHtmlWriter& html, std::string_view id, std::string_view word,
                const Board* board) {
    html.Start("div", {{"class", "board-input"}});
    WriteBoardFields(html, id, word, board);
    WriteSlideGrid(html, id, word);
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
        if (!ReplaysSteps(row)) continue;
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

// A line with {least} and {most} put in.
std::string LineWithRange(std::string_view line, const std::string& least,
                          const std::string& most) {
    std::string filled(line);
    for (const auto& [key, value] : {std::pair{std::string_view("{least}"), &least},
                                     std::pair{std::string_view("{most}"), &most}}) {
        filled.replace(filled.find(key), key.size(), *value);
    }
    return filled;
}

// The refusal of a weight, with the range the weights have.
std::string BadWeightLine() {
    return LineWithRange(kBadWeightLine, FormatWeight(kLeastWeight), FormatWeight(kMostWeight));
}

// The refusal of an integer past the range a cell holds.
std::string PastRangeLine() {
    using Limits = std::numeric_limits<std::int32_t>;
    return LineWithRange(kCellPastRangeLine, std::to_string(Limits::min()),
                         std::to_string(Limits::max()));
}

// The number of moves a random start stands from the goal, and the button that draws it; the
// field goes up to the farthest board from the goal the panel holds first.
void WriteRandomChoice(CHtmlWriter& html, const Board& goal) {
    html.Start("div", {{"id", "input-random"}});
    WriteLabel(html, "random-moves", kRandomMovesWord);
    html.Empty("input", {{"type", "number"},
                         {"id", "random-moves"},
                         {"min", "0"},
                         {"step", "1"},
                         {"inputmode", "numeric"},
                         {"autocomplete", "off"}});
    if (IsPermutationBoard(goal)) {
        html.Attribute("max", std::to_string(DistanceLayers(goal).Farthest()));
    }
    html.Start("button", {{"type", "button"}, {"id", "random-start"}});
    if (!EngineEmbedded()) html.Attribute("disabled", "disabled");
    html.Text(kRandomStartButton);
    html.End();
    html.End();
}

// ravo-solve's goal where none is given: 1 to 8 in order, the blank last.
Board DefaultGoal() {
    Board goal;
    // i = 0 gives 1 and i = 7 gives 8; the last cell gives 9 % 9 = 0, the blank.
    for (int i = 0; i < kBoardCells; ++i) goal.cells[i] = (i + 1) % kBoardCells;
    return goal;
}

// The start a page without a replay of its own opens solved: the worked example of the
// program's own search.
Board DefaultStart() {
    return Board{{1, 2, 3, 5, 7, 6, 4, 0, 8}};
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
    html.Attribute("data-past-range", PastRangeLine());
    html.Attribute("data-paste-refused", kPasteRefusedLine);
    html.Attribute("data-slide-tile", kSlideTileName);
    html.Attribute("data-stuck-tile", kStuckTileName);
    html.Attribute("data-empty-cell", kEmptyCellName);
    html.Attribute("data-blank-cell", kBlankCellName);
    html.Attribute("data-no-blank-slide", kNoBlankToSlide);
    html.Attribute("data-several-blanks-slide", kSeveralBlanksToSlide);
    html.Attribute("data-random-start", kRandomStartLine);
    html.Attribute("data-bad-moves", kBadMovesLine);
    html.Attribute("data-random-goal", kRandomGoalRefusedLine);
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
    // The page's main heading where the panel stands alone; beside a written replay, whose
    // title is the main heading, one of the second level.
    html.Start(shown ? "h2" : "h1", {{"id", "input-title"}});
    html.Text(kInputPanelTitle);
    html.End();
    const Board defaultStart = DefaultStart();
    const Board defaultGoal = DefaultGoal();
    const Board& goal = shown ? shown->goal : defaultGoal;
    html.Start("div", {{"id", "input-boards"}});
    WriteBoard(html, "start", kStartBoardWord, shown ? &shown->start : &defaultStart);
    WriteBoard(html, "goal", kGoalBoardWord, &goal);
    html.End();
    html.Start("p", {{"id", "slide-hint"}, {"hidden", "hidden"}});
    html.Text(kSlideHint);
    html.End();
    WriteRandomChoice(html, goal);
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
    // Said politely; the replay's own status stays the page's one status.
    html.Element("p", {{"id", "input-note"}, {"aria-live", "polite"}}, "");
    html.End();
}

#pragma once
// The replay page's input panel: a start and a goal typed as nine integers each, the search,
// its estimate and its weight, and a button that solves them in the page with the engine
// built to WebAssembly (ReplayEngine.h); the page's script (PageInput.js) then shows the answer
// in the replay of that search, drawn by the same script as a written page's. Each board's
// tiles also slide with a click, and a start can be drawn at random a number of moves from the
// goal. Without the engine the panel says so.

#include "draw/ViewMode.h"
#include "search/board/Board.h"
#include "search/searches/SearchRow.h"

#include <optional>

class CHtmlWriter;

// What the panel holds at first: the boards and the search of the replay the page shows.
struct PanelChoice {
    Board start;
    Board goal;
    const SearchRow* search = nullptr;      // nullptr: the program's own search
    const EstimateRow* estimate = nullptr;  // nullptr: the default estimate
    SearchWeight weight;
};

// The words the panel's script says, as attributes of the <body> just started, and the view
// mode it draws the program's own search of a typed board in.
void WriteInputWords(CHtmlWriter& html, ViewMode mode);

// The panel, filled with `shown` where the page shows a replay, else with a default start (the
// worked example of the program's own search, which the page then opens solved) and goal.
void WriteInputPanel(CHtmlWriter& html, const PanelChoice* shown);

#pragma once
// The replay page's input panel: a start and a goal typed as nine integers each, the search
// and its estimate, and a button that solves them in the page with the engine built to
// WebAssembly (ReplayEngine.h); the page's script (PageInput.js) then replays the answer with
// the same renderer as a written page. Without the engine the panel says so.

#include "tools/replay/HtmlWriter.h"
#include "tools/replay/SearchSteps.h"

#include <string>

// The words the panel's script says, as attributes of the <body> just started.
void WriteInputWords(CHtmlWriter& html);

// The panel, filled with the boards and the search of `shown` where the page has one.
void WriteInputPanel(CHtmlWriter& html, const SearchSteps* shown);

// Where the panel draws the described search of a typed board: its outcome and its nodes in
// list order, the path's framed.
void WriteDescribedPart(CHtmlWriter& html);

// The engine's script (where this build holds it) and the panel's own; false when one could
// not be written.
bool WriteInputScripts(CHtmlWriter& html, const std::string& panelScript);

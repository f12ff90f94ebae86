#pragma once
// The replay page's comparison of every search on the boards of the replay shown, under the
// replay: its heading, the line of the fewest moves, the table's head and a note on the program's
// own search's counts. The page's script (PageCompare.js) fills the table's rows from the rows
// the engine built to WebAssembly gives (tools/replay/ComparePageJson.h) once a board is solved,
// each row's name a link to its search's replay, and keeps the section hidden until then and for
// a pair the searches do not take. A written replay's boards and search are named on the
// section, for the script to compare as the page opens.

#include "tools/replay/PageInput.h"

class CHtmlWriter;

// `written`: the boards and search of the replay the page was written with; nullptr for none.
void WriteSearchesCompared(CHtmlWriter& html, const PanelChoice* written);

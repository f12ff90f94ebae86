#pragma once
// What the engine built to WebAssembly gives the page to replay the program's own search of a
// typed board: the very JSON object ravo-solve --render FILE.html writes into its page for the
// same boards and view mode (tools/replay/DescentData.h), from the same engine and writer, so
// that one script draws both. Where the page says how few moves the goal is away, the engine's
// A* search with Manhattan distances, which finds a shortest path, counts them.
//
// A pair the advanced dialog's input check refuses is one object {"refused":"NoBlank"} or
// {"refused":"Mismatch","missing":<the first start value the goal lacks>}; a mode word that
// ravo-solve --mode does not take is {"refused":"UnknownMode"}.

#include "search/board/Board.h"

#include <string>
#include <string_view>

std::string DescentToJson(const Board& start, const Board& goal, std::string_view mode);

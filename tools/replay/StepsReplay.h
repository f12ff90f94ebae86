#pragma once
// The replay of greedy best-first, A*, weighted A* and breadth-first search on the page, from
// the search itself: the page's engine runs the search in a worker (EngineWorker.js), then
// gives each step as it is shown (StepsSession.h): step 0 the start put on the open list;
// each expansion with the board taken off and why, its children and what became of each, the
// whole open list in the order the search takes it (a part at a time), the counts so far and
// the step's sentence; at the end the path and the fewest moves. The player (ReplayPlayer.js)
// steps, plays and zooms it. This writes what the script fills: the headings, the parts, the
// end and the search it asks the engine for; the page carries no steps of its own.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <optional>
#include <string>

class CHtmlWriter;

// The words the script says, as attributes of the <body> just started.
void WriteStepsWords(CHtmlWriter& html);

// The replay of the search `shown` asks for, or, without one, a replay still to be filled.
void WriteStepsReplay(CHtmlWriter& html, const SearchRequest* shown);

// Why a search that ended so has no replay: one that did not find its goal has no path to end
// on, and only boards that are arrangements of 0 to 8 are searched; nothing for Found.
std::optional<std::string> UnreplayableSteps(SearchEnd outcome);

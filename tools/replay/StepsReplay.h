#pragma once
// The replay of greedy best-first, A* and breadth-first search on the page: step 0 the start
// put on the open list, then a step for each expansion (the board taken off with its g, h and
// f, its children and what became of each, the first entries of the open list in order, the
// counts so far) and at the end the path. The player's bar (ReplayControls.h) steps and plays
// through it, and the page's live region says each step. The script (StepsReplay.js) reads
// the steps from the data this writes (StepsData.h).

#include "tools/replay/SearchSteps.h"
#include "tools/replay/StepsData.h"

#include <optional>
#include <string>

class CHtmlWriter;

// The words the script says, as attributes of the <body> just started; `shown`, where the page
// shows a replay at first, says whether its search has an estimate.
void WriteStepsWords(CHtmlWriter& html, const SearchSteps* shown);

// The replay of `shown`, or, without one, a replay still to be filled.
void WriteStepsReplay(CHtmlWriter& html, const SearchSteps* shown, const StepsData& data);

// The data of the steps of a search; nothing, with the reason in *error, for a search that
// did not find its goal (it has no path to end on) or boards that are no arrangement of 0 to 8.
std::optional<StepsData> ReplayableSteps(const SearchSteps& steps, std::string* error);

// "搜索回放：A* 搜索，曼哈顿距离".
std::string StepsTitle(const SearchSteps& steps);

#pragma once
// The sweep by depth as ravo-solve prints it: a table, or one JSON object; and what its page
// shows (--render FILE.html), the published figures (PublishedFigures.h) beside ours.

#include "search/board/Board.h"
#include "tools/analysis/ByDepth.h"
#include "tools/render/DepthPageFile.h"

#include <iosfwd>
#include <string>

// A column's name in the JSON: "astar_manhattan"; a search without an estimate is
// "breadth_first_sampled".
std::string DepthJsonName(const DepthColumn& column);

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table);
void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table);

// The table's means, b* and moves as the page shows them, each published figure beside the
// column of its search and estimate, and the published pairs the page remarks on.
DepthPageContent DepthPageOf(const Board& goal, const DepthTable& table);

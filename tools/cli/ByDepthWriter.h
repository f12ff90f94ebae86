#pragma once
// The sweep by depth as ravo-solve prints it: a table, or one JSON object.

#include "search/board/Board.h"
#include "tools/analysis/ByDepth.h"

#include <iosfwd>
#include <string>

// A column's name in the JSON: "astar_manhattan"; a search without an estimate is
// "breadth_first_sampled".
std::string DepthJsonName(const DepthColumn& column);

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table);
void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table);

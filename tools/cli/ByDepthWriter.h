#pragma once
// The sweep by depth as ravo-solve prints it: a table, or one JSON object.

#include "search/Board.h"
#include "tools/analysis/ByDepth.h"

#include <iosfwd>

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table);
void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table);

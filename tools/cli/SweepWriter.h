#pragma once
// The sweep's summary as ravo-solve prints it: plain text or one JSON object.

#include "search/board/Board.h"
#include "tools/analysis/Sweep.h"

#include <iosfwd>

void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& result);
void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& result);

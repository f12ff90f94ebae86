#pragma once
// The sweep's summary as ravo-solve prints it: plain text or one JSON object.

#include "framework/base/JsonText.h"
#include "search/board/Board.h"
#include "tools/analysis/Sweep.h"

#include <iosfwd>

void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& result);
void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& result);

// A histogram as JSON: an object from value to boards, in the order of the values.
JsonValue HistJson(const Histogram& hist);

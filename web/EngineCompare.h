#pragma once
// What the engine built to WebAssembly gives the page to show every search on one start and
// goal beside the replay: the rows ravo-solve --compare prints, with their words
// (tools/replay/ComparePageJson.h), from the same function. A search that takes a weight runs
// with `weight`, a text as ravo-solve --weight takes it ("" for its default).
//
// A pair or weight the comparison cannot take is one object {"refused":"<reason>"}:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair (with Mismatch
//                         also "missing", the first start value the goal lacks)
//   StartRefused, GoalRefused
//                         a board does not hold each of 0 to 8 exactly once: the searches of
//                         the table take none of it
//   Unsolvable            a pair of unlike parity: the start cannot reach the goal
//   BadWeight             the weight is none ravo-solve --weight takes

#include "search/board/Board.h"

#include <string>
#include <string_view>

std::string CompareToJson(const Board& start, const Board& goal, std::string_view weight);

#pragma once
// What the engine built to WebAssembly gives the page to replay a typed board: the steps of a
// greedy, A* or breadth-first search in the very attributes the page writer embeds for a
// written page (StepsData.h), so one script draws both. The same engine and encoder as
// ravo-solve --render, compiled from the same sources.
//
// The answer is one JSON object with the strings "boards", "h", "names", "steps", "goal" and
// "final" of StepsData, "path" (the path's boards as nine digits each, apart by spaces),
// "moves", "algorithm" and "heuristic" (the words; "" for a search without an estimate).
// A pair the search cannot replay is one object {"refused":"<reason>"}:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair (with Mismatch
//                         also "missing", the first start value the goal lacks)
//   StartRefused, GoalRefused
//                         a board does not hold each of 0 to 8 exactly once
//   Unsolvable            the start cannot reach the goal
//   UnknownAlgorithm, UnknownHeuristic, HeuristicUnused
//                         as SolveToJson (EngineJson.h); "described" is an unknown word here

#include "search/Board.h"

#include <string>
#include <string_view>

std::string StepsToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic);

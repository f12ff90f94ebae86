#pragma once
// What the engine built to WebAssembly gives the page to replay a typed board: the steps of a
// search of the table of searches in the very attributes the page writer embeds for a
// written page (StepsData.h), so one script draws both. The same engine and encoder as
// ravo-solve --render, compiled from the same sources.
//
// The answer is one JSON object with the strings "boards", "h", "names", "steps", "goal",
// "final", "key" and "scale" of StepsData, "path" (the path's boards as nine digits each, apart
// by spaces), "pathKeys" (their keys, apart by spaces), "moves", "algorithm" and "heuristic"
// (the words; "" for a search without an estimate), and "weight" for a search that takes one.
// A pair the search cannot replay is one object {"refused":"<reason>"}:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair (with Mismatch
//                         also "missing", the first start value the goal lacks)
//   StartRefused, GoalRefused
//                         a board does not hold each of 0 to 8 exactly once
//   Unsolvable            the start cannot reach the goal
//   UnknownAlgorithm, UnknownHeuristic, HeuristicUnused, BadWeight, WeightUnused
//                         as SolveToJson (EngineJson.h); "described" and "" are unknown here

#include "search/board/Board.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string StepsToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic, std::string_view weight);

// The replay a step at a time (tools/replay/StepsSession.h, the JSON of StepsPageJson.h): the
// refusal of a pair and words, or {} where the search may run, without running it; the run
// of the search, kept for the steps asked after it, or its refusal (the reasons above); and
// step k with up to `frontCount` entries of the frontier from `frontFrom` on, or
// {"refused":"NoSuchStep"} for a step the search kept has not.
std::string StepsCheckJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight);
std::string StepsRunToJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight);
std::string StepAtJson(std::int32_t k, std::int32_t frontFrom, std::int32_t frontCount);

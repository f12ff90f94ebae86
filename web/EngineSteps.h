#pragma once
// What the engine built to WebAssembly gives the page to replay a search of the table of
// searches a step at a time (tools/replay/StepsSession.h, in the JSON of
// tools/replay/StepsPageJson.h), from the same engine and words as ravo-solve. One search is
// kept at a time: the last run.
//
// A pair or words the search cannot replay are one object {"refused":"<reason>"}:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair (with Mismatch
//                         also "missing", the first start value the goal lacks)
//   StartRefused, GoalRefused
//                         a board does not hold each of 0 to 8 exactly once
//   Unsolvable            the start cannot reach the goal: the parity check refuses it, and
//                         nothing is searched
//   UnknownAlgorithm, UnknownHeuristic, HeuristicUnused, BadWeight, WeightUnused
//                         as SolveToJson (EngineJson.h); "described" and "" are unknown here

#include "search/board/Board.h"

#include <cstdint>
#include <string>
#include <string_view>

// The refusal of a pair and words, or {} where the search may run, without running it; the run
// of the search, kept for the steps asked after it, or its refusal (the reasons above); and
// step k with up to `frontCount` entries of the frontier from `frontFrom` on, or
// {"refused":"NoSuchStep"} for a step the search kept has not.
std::string StepsCheckJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight);
std::string StepsRunToJson(const Board& start, const Board& goal, std::string_view algorithm,
                           std::string_view heuristic, std::string_view weight);
std::string StepAtJson(std::int32_t k, std::int32_t frontFrom, std::int32_t frontCount);

// The boards closed by step k of the search kept, up to `count` of them from `from` on
// (ClosedJson of StepsPageJson.h), or {"refused":"NoSuchStep"}.
std::string ClosedAtJson(std::int32_t k, std::int32_t from, std::int32_t count);

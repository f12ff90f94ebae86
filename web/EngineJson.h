#pragma once
// What the engine built to WebAssembly answers the replay page: for a start and a goal board and
// the words that choose a search, the JSON object ravo-solve --json prints for that search, or a
// refusal. Plain C++ on the engine and the writers ravo-solve uses, so the page, the window and
// ravo-solve run the same code.
//
// A refusal is one object {"refused":"<reason>"}; with Mismatch also "missing", the first start
// value the goal lacks, as the input check names it:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair
//   UnknownAlgorithm      the algorithm word is none ravo-solve --algorithm takes
//   UnknownHeuristic      the heuristic word is none ravo-solve --heuristic takes
//   HeuristicUnused       a heuristic word for a search that uses none
// Each text ends with a line feed, as ravo-solve's output does.

#include "search/Board.h"

#include <string>
#include <string_view>

// An empty algorithm word is the described search; an empty heuristic word is the default.
std::string SolveToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic);

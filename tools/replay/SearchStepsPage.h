#pragma once
// ravo-solve's replay page of greedy best-first, A* and breadth-first search: one HTML page,
// with nothing to fetch, that shows a step for each expansion (the board taken off with its
// g, h and f, its children and what became of each, the first entries of the open list in
// order, the counts so far) and at the end the path. Buttons and keys step through it, a
// live region says each step, and the address "#step=N" (or "#step=end") names the step it
// opens at. An input panel above it solves a typed board in the page (PageInput.h).

#include "tools/replay/SearchSteps.h"

#include <optional>
#include <string>

// The page of a search that found its goal, UTF-8; on failure nothing, with the reason in
// *error. Boards the searches refuse, and a pair they cannot join, have no page.
std::optional<std::string> WriteSearchStepsPage(const SearchSteps& steps, std::string* error);

// The page with the input panel alone and no search to show first; nothing, with the reason in
// *error, in a build without the engine for the page.
std::optional<std::string> WriteSearchInputPage(std::string* error);

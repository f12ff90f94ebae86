#pragma once
// ravo-solve's replay page: one HTML page, with nothing to fetch, that replays a search one
// expansion a step. The program's own search is replayed on the view's drawing with a sentence
// for each step (DescentReplay.h); greedy best-first, A* and breadth-first search step by step
// through their open list (StepsReplay.h). Above the replay an input panel (PageInput.h)
// solves a typed board in the page with the engine built to WebAssembly and replays it with
// the same script, in either replay. The address names the step the page opens at ("#step=N",
// "#step=end") and, once a board was typed, the boards and the search.

#include "tools/replay/ReplayContent.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"

#include <optional>
#include <string>

// The page of the program's own search, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteReplayPage(const ReplayContent& content, std::string* error);

// The page of a search students compare with it, when it found its goal; nothing, with the
// reason in *error, for other searches and for boards that are no arrangement of 0 to 8.
std::optional<std::string> WriteSearchStepsPage(const SearchRequest& request, SearchEnd outcome,
                                                std::string* error);

// The page with the input panel alone and no search to show first; nothing, with the reason in
// *error, in a build without the engine for the page.
std::optional<std::string> WriteSearchInputPage(std::string* error);

#pragma once
// What the replay page's script shows of a search of the table of searches, as the JSON texts
// the engine built to WebAssembly answers, every word made here:
//
//   the run   {"title", "start", "goal" (boards with their word), "last" (the number of the
//             last step), "moves", "movesLine" ("步数：47，最少 31 步"), "outcome", "counts",
//             "path" (boards start to goal), "algorithm", "heuristic", "weight"}; or a refusal
//   a step    {"k", "kind" ("start", "expansion", "end"), "taken" (a board: the one taken off;
//             at the start the one put on the list), "children" (boards with "fate", its words,
//             and "mark": "added", "again", "closed", "open"), "front" (the frontier's boards
//             from "frontFrom" on, in the order the search takes them), "frontSize" (the boards
//             on the open list), "counts" ("已展开：3，已生成：8，OPEN 表中：5"), "sentence",
//             "tree" (the branch of the search tree down to the board taken off: rows of
//             boards, the start's row first, then the children of the board of the branch in
//             the row above, each with "mark" ("branch", "taken", "open", "closed") and
//             "state", its words; none at the end)}
//
// A board is {"cells": its nine values, "name": its cells and score read out ("1 2 3，…，
// g=2，h=3，f=5"), "score": "g=2，h=3，f=5"}. Plain C++ on the engine alone.

#include "tools/replay/StepsSession.h"

#include <cstdint>
#include <optional>
#include <string>

std::string StepsRunJson(const CStepsSession& session, std::optional<std::int32_t> fewestMoves);

std::string StepJson(const CStepsSession& session, const StepView& view);

// The boards closed by a step: {"closed": boards in the order taken off, from "closedFrom" on,
// "closedSize": how many}.
std::string ClosedJson(const CStepsSession& session, const CStepsSession::ClosedPart& part);

// "搜索回放：A* 搜索，曼哈顿距离", with ", W=2" for a search that takes a weight.
std::string StepsTitleOf(const SearchRequest& request);

// The search's name in that title: "A* 搜索，曼哈顿距离", "加权 A* 搜索，曼哈顿距离，W=2".
std::string SearchChoiceName(const SearchRequest& request);

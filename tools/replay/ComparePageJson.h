#pragma once
// What the replay page's script shows of the comparison of every search on one start and goal
// (CompareData.h), as the JSON text the engine built to WebAssembly answers, every word made
// here:
//
//   {"fewest": N or null, "fewestLine": "最少 21 步" ("" without N),
//    "rows": [{"algorithm", "heuristic" ("" for none), "weight" (a search that takes one:
//              "2"), the words of the page's address that name the search's replay;
//              "name" ("A* 搜索，曼哈顿距离"), "outcome" (how it ended, in words),
//              "moves" (N or null: no path to the goal), "movesText" ("23，最少 21 步"),
//              "expanded", "generated", "shortest" (true, false or null),
//              "shortestText" ("是", "否", "无路径")}, ...]}
//
// in the order of SearchChoices(). Plain C++ on the engine alone.

#include "tools/replay/CompareData.h"

#include <string>

std::string ComparisonJson(const Comparison& comparison);

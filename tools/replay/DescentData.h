#pragma once
// What the replay page's script draws the program's own search from: one JSON object for one
// search, which ravo-solve writes into the page and the engine built to WebAssembly answers
// for a board typed into the page, from this same code. Plain C++: no toolkit.
//
//   title      the replay's heading ("搜索回放：本程序的搜索，搜索树")
//   drawing    what assistive technology calls the drawing: the view mode's spoken name
//   start, goal  {"cells": the nine values, "name": "初状态：1 2 3，…"}
//   outcome    the lines of the program's outcome box
//   count      "节点数：16"
//   reach      "能否到达：…"
//   size       [width, height] of the drawing: the view's scroll range
//   cellAt     [x, y] of each cell's text, row by row, from the text origin of a board
//   noteAt     [x, y] where the baseline of a board's h starts, from the same origin
//   noteFont   the pixel size of the h
//   other      the colour of a board not coloured as the path (yet)
//   boards     in drawing order, which is the order of the steps: {"at": [left, top], "depth",
//              "path": true (only on the path), "dup": true (only a duplicate), "fill":
//              its colour once the search has chosen it, "name": the view's accessible name
//              ("，重复" after a duplicate's), "h": "h=4", "cells": the nine values}
//   sentences  for each step from 0 (the start): [what the expansion made, the choice]
//   compare    the greedy path beside a shortest one, when the content has one, else []: each
//              row {"heading": "贪心路径：5 步", "boards": [{"caption", "name", "cells"}]}

#include "tools/replay/ReplayContent.h"

#include <string>

std::string DescentDataJson(const ReplayContent& content);

// The replay's heading in the mode: "搜索回放：本程序的搜索，搜索树".
std::string DescentTitle(ViewMode mode);

#pragma once
// The boards of a result as the view draws them, in drawing order, and the words that read
// them out: what assistive technology gets instead of the pixels.

#include "draw/ResultDrawing.h"
#include "search/Board.h"

#include <cstdint>
#include <string>
#include <vector>

struct ShownBoard {
    std::int32_t depth;
    std::int32_t index;
    bool onPath;
    Board cells;
};

// Tree: every node of the list; result: the nodes of the path. List order either way.
std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, ViewMode mode);

// "深度 1，序号 0，在路径上：1 2 3，4 5 6，7 空格 8" (rows apart with "，", the blank as "空格").
std::string DescribeBoard(const ShownBoard& board);

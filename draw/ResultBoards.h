#pragma once
// The boards of a result as the view draws them, in drawing order, and the words that read
// them out: what assistive technology gets instead of the pixels.

#include "draw/ResultDrawing.h"
#include "search/board/Board.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ShownBoard {
    std::int32_t depth;
    std::int32_t index;
    bool onPath;
    Board cells;
    std::optional<std::int32_t> height = std::nullopt;  // the h, where the drawing labels it
};

// The nodes the mode's row shows (all of them, or those of the path), in list order. Where the
// row labels its boards with their h and `heights` holds the h of every node (LabelHeights),
// each board carries its h.
std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, const ViewModeRow& row,
                                             std::span<const std::int32_t> heights = {});
std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, ViewMode mode,
                                             std::span<const std::int32_t> heights = {});

// "1 2 3，4 5 6，7 空格 8": the rows apart with "，", the blank as "空格".
std::string BoardText(const Board& cells);

// "深度 1，序号 0，在路径上：1 2 3，4 5 6，7 空格 8" (the board as BoardText), and after it
// "，h=4" (HeightText) when the board carries its h.
std::string DescribeBoard(const ShownBoard& board);

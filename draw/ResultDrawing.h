#pragma once
// The drawing of one search result: nodes as 3x3 boards of numbered boxes, which ones and how
// as the view mode's row says (the whole tree in rows with the path in red, the path alone in
// one column, ...). It draws on any device context, so the view and the picture export share
// it.

#include "draw/ViewMode.h"
#include "framework/base/Geometry.h"
#include "search/described/PuzzleSolver.h"

#include <cstdint>
#include <optional>
#include <span>

class CDC;

// Draws the nodes in list order and returns the scroll range the drawing asks for: the point
// where it ended plus a margin. Nothing, and nothing drawn, when no board is drawn. Where the
// row labels its boards, `heights` holds the h of every node in list order (LabelHeights), and
// each board's label is written below it in the device context's font; without them, none is.
std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, const ViewModeRow& row,
                                std::span<const std::int32_t> heights = {});
std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, ViewMode mode,
                                std::span<const std::int32_t> heights = {});

// The range DrawResult would return, without drawing.
std::optional<CSize> ResultExtent(const NodeList& nodes, ViewMode mode);

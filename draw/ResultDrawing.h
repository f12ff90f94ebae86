#pragma once
// The drawing of one search result: every node as a 3x3 board of numbered boxes, either the
// whole tree (one row per depth, the path in red) or the path alone (one column, black). It
// draws on any device context, so the view and the picture export share it.

#include "draw/ViewMode.h"
#include "framework/base/Geometry.h"
#include "search/PuzzleSolver.h"

#include <optional>

class CDC;

// Draws the nodes in list order and returns the scroll range the drawing asks for: the point
// where it ended plus a margin. Nothing, and nothing drawn, when no board is drawn.
std::optional<CSize> DrawResult(CDC& dc, const NodeList& nodes, ViewMode mode);

// The range DrawResult would return, without drawing.
std::optional<CSize> ResultExtent(const NodeList& nodes, ViewMode mode);

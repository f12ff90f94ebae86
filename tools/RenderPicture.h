#pragma once
// ravo-solve --render: the picture of what the result view shows for a search result.

#include "app/ResultDrawing.h"
#include "search/PuzzleSolver.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

enum class RenderStatus { Written, NothingToDraw, CannotWrite };

// "tree" or "result"; nothing for any other word.
std::optional<ViewMode> ParseViewMode(std::string_view word);

// Writes the drawing of the nodes as a PNG exactly the size of the scroll range the drawing
// sets, or reports on err why there is no picture.
RenderStatus RenderPicture(const NodeList& nodes, ViewMode mode, const std::string& path,
                           std::ostream& err);

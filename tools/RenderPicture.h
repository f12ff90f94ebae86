#pragma once
// ravo-solve --render: the picture of what the result view shows for a search result.

#include "draw/ResultDrawing.h"
#include "search/PuzzleSolver.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

enum class RenderStatus { Written, NothingToDraw, CannotWrite };

// Whether the picture named so goes to standard output ("-" or "/dev/stdout"), as a PNG.
// A FIFO or a device without a picture extension gets a PNG too.
bool IsStandardOutputName(std::string_view path);

// Why a picture cannot be written under this name (its extension names no format and it is
// no FIFO or device), or nothing.
std::optional<std::string> CheckPictureName(std::string_view path);

// Writes the drawing of the nodes exactly the size of the scroll range the drawing sets, in the
// format the path's extension names, to the path or to out; or reports on err why there is no
// picture.
RenderStatus RenderPicture(const NodeList& nodes, ViewMode mode, const std::string& path,
                           std::ostream& out, std::ostream& err);

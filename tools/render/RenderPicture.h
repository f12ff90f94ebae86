#pragma once
// ravo-solve --render: the picture of what the result view shows for a search result, or the
// page that replays the search.

#include "tools/render/SearchPicture.h"

#include <iosfwd>
#include <string>

struct RenderOptions;

enum class RenderStatus { Written, NothingToDraw, CannotWrite };

struct RenderResult {
    RenderStatus status = RenderStatus::Written;
    std::string problem;  // why nothing could be written, as one line without the program's name
};

// Writes what the checked options ask for (RenderOptions.h) in their format to their path or
// to out: the drawing of the nodes, exactly the size of the scroll range the drawing sets
// unless a caption or a scale makes it larger, or pages of paper, or the replay page.
RenderResult RenderPicture(const SearchPicture& picture, const RenderOptions& options,
                           std::ostream& out);

#pragma once
// ravo-solve --render: the picture of what the result view shows for a search result, or the
// page that replays the search.

#include "search/PuzzleSolver.h"
#include "tools/render/RenderTarget.h"
#include "draw/SearchFacts.h"

#include <iosfwd>

struct RenderOptions;

enum class RenderStatus { Written, NothingToDraw, CannotWrite };

// The search to draw: the nodes it made (after Exhausted too) and what it says about itself.
struct SearchPicture {
    const NodeList& nodes;
    SearchFacts facts;
};

// Writes what the checked options ask for (RenderOptions.h) to their path or to out: the
// drawing of the nodes, exactly the size of the scroll range the drawing sets unless a caption
// or a scale makes it larger, or pages of paper, or the replay page. Says on err why nothing
// could be written.
RenderStatus RenderPicture(const SearchPicture& picture, const RenderOptions& options,
                           std::ostream& out, std::ostream& err);

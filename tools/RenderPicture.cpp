#include "tools/RenderPicture.h"

#include "framework/Picture.h"

#include <ostream>

std::optional<ViewMode> ParseViewMode(std::string_view word) {
    if (word == "tree") return ViewMode::Tree;
    if (word == "result") return ViewMode::Result;
    return std::nullopt;
}

RenderStatus RenderPicture(const NodeList& nodes, ViewMode mode, const std::string& path,
                           std::ostream& err) {
    const std::optional<CSize> range = ResultExtent(nodes, mode);
    if (!range) {
        err << "ravo-solve: nothing to draw (the search ended without a result); no picture "
               "written to '" << path << "'\n";
        return RenderStatus::NothingToDraw;
    }
    std::string error;
    const bool written = AfxWritePicture(
        path, *range, [&](CDC& dc) { DrawResult(dc, nodes, mode); }, &error);
    if (written) return RenderStatus::Written;
    err << "ravo-solve: cannot write picture '" << path << "': " << error << '\n';
    return RenderStatus::CannotWrite;
}

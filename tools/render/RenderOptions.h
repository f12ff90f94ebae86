#pragma once
// The options of ravo-solve that say what --render writes: the file and its format, the view
// mode, and how a picture is dressed (a caption, the h of each board, a larger PNG, pages of
// paper). The option parser (tools/cli/CommandLine.h) fills them in and checks them.

#include "draw/ViewMode.h"
#include "tools/render/Picture.h"

#include <optional>
#include <string_view>

struct RenderFormat;

struct RenderOptions {
    std::optional<std::string_view> path;
    const RenderFormat* format = nullptr;  // the one the path asks for, once checked
    ViewMode mode = ViewMode::Tree;
    bool caption = false;
    bool showHeights = false;
    std::optional<int> scale;  // --scale, where given
    std::optional<Paper> paper;
};

#pragma once
// The options of ravo-solve that say what --render writes: the file, the view mode, and how a
// picture is dressed (a caption, the h of each board, a larger PNG, pages of paper).

#include "draw/ViewMode.h"
#include "tools/render/Picture.h"

#include <optional>
#include <string>
#include <string_view>

struct RenderOptions {
    std::optional<std::string_view> path;
    std::optional<std::string_view> modeWord;
    std::optional<std::string_view> scaleWord;
    std::optional<std::string_view> paperWord;
    bool caption = false;
    bool showHeights = false;

    // Read from the words above by the option parser (tools/cli/RenderArgs.h).
    ViewMode mode = ViewMode::Tree;
    int scale = 1;
    std::optional<Paper> paper;
};

#pragma once
// The options of ravo-solve that say what --render writes: the file, the view mode, and how a
// picture is dressed (a caption, the h of each board, a larger PNG, pages of paper).

#include "draw/ViewMode.h"
#include "tools/Picture.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct RenderOptions {
    std::optional<std::string_view> path;
    std::optional<std::string_view> modeWord;
    std::optional<std::string_view> scaleWord;
    std::optional<std::string_view> paperWord;
    bool caption = false;
    bool showHeights = false;

    // Read from the words above by CheckRenderOptions.
    ViewMode mode = ViewMode::Tree;
    int scale = 1;
    std::optional<Paper> paper;
};

// Takes args[i] when it is one of these options, moving i past its value. False when it is
// none of them; else true, with the reason in *failure when its value is missing.
bool TakeRenderOption(std::span<const std::string_view> args, std::size_t& i,
                      RenderOptions& options, std::optional<std::string>& failure);

// Checks the options together and reads their values: why they cannot go together, or
// nothing.
std::optional<std::string> CheckRenderOptions(RenderOptions& options);

#pragma once
// ravo-solve's replay page: one HTML page, with nothing to fetch, that replays a search step by
// step on the view's drawing (inline SVG), with buttons, keys, a live region for screen
// readers, and the address "#step=N" (or "#step=end") naming the step it opens at.

#include "tools/replay/ReplayContent.h"

#include <optional>
#include <string>

// The page, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteReplayPage(const ReplayContent& content, std::string* error);

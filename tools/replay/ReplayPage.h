#pragma once
// ravo-solve's replay page: one HTML page, with nothing to fetch, that replays a search one
// expansion a step on the view's drawing (inline SVG), with a sentence for each step, buttons,
// a slider, keys, a live region for screen readers, the outcome explained, and the address
// "#step=N" (or "#step=end") naming the step it opens at.

#include "tools/replay/ReplayContent.h"

#include <optional>
#include <string>

// The page, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteReplayPage(const ReplayContent& content, std::string* error);

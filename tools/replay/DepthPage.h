#pragma once
// ravo-solve's page of the searches by shortest solution length (--sweep --by-depth --render
// FILE.html): one HTML page with nothing to fetch and no script, in the replay pages' look.
// What the table holds, the table with the published figures beside ours, a chart of the
// expanded boards on a log scale, and why our figures differ from the published ones.

#include "tools/replay/DepthPageContent.h"

#include <optional>
#include <string>

// The page, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteDepthPage(const DepthPageContent& content, std::string* error);

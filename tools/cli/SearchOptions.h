#pragma once
// How the options that choose the search go with the others: --heuristic only with a search
// that takes one, --tree with one that has a tree search, alone and not on a page, --compare
// alone; --optimal, --mode and pictures only with the described
// search, whose tree they draw (the others replay on a page: --render FILE.html).

#include "tools/cli/OptionTable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whether an option was given on the command line, by its name.
using WasGiven = std::function<bool(std::string_view name)>;

// Why the chosen search cannot go with the other options given, or nothing.
std::optional<std::string> CheckSearchChoice(const CommandLine& line, const WasGiven& given);

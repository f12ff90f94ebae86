#pragma once
// The command-line front end over the search engine.

#include "tools/cli/ExitStatus.h"

#include <iosfwd>
#include <span>
#include <string_view>

// Runs `ravo-solve` with the arguments that follow the program name. A long run shows its
// progress on `err` when that is a terminal.
int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal = false);

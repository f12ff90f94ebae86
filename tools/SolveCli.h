#pragma once
// The command-line front end over the search engine.

#include <iosfwd>
#include <span>
#include <string_view>

inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;  // Exhausted or GaveUp
inline constexpr int kExitUsage = 2;     // a usage error, a bad board or an unwritable picture

// Runs `ravo-solve` with the arguments that follow the program name. A long run shows its
// progress on `err` when that is a terminal.
int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal = false);

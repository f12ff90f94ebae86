#pragma once
// `ravo-solve --page FILE.html`: the replay page with its input panel alone.

#include <iosfwd>
#include <span>
#include <string_view>

// Whether the arguments ask for the page alone (a --page before any --).
bool WantsPage(std::span<const std::string_view> args);

// Writes the page; a build without the engine for the page refuses with one line.
int RunPageCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

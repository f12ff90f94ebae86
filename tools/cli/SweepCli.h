#pragma once
// `ravo-solve --sweep [--by-depth] [--json] [--jobs N] [--goal BOARD]`.

#include <iosfwd>
#include <span>
#include <string_view>

// Whether the arguments ask for the sweep (a --sweep before any --).
bool WantsSweep(std::span<const std::string_view> args);

// The threads --jobs defaults to: one for each processor this process may run on (its CPU set,
// as taskset gives it), else one for each the machine has.
unsigned UsableProcessors();

// Runs the sweep; a progress bar goes to `err` when it is a terminal.
int RunSweepCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal);

#pragma once
// `ravo-solve --sweep [--by-depth | --estimates] [--json] [--jobs N] [--goal BOARD]
// [--render FILE.html]`.

#include "search/board/Board.h"
#include "tools/analysis/ByDepth.h"

#include <iosfwd>
#include <span>
#include <string_view>

// Whether the arguments ask for the sweep (a --sweep before any --).
bool WantsSweep(std::span<const std::string_view> args);

// The threads --jobs defaults to: one for each processor this process may run on (its CPU set,
// as taskset gives it), else one for each the machine has.
unsigned UsableProcessors();

struct CommandLine;

// What the sweep by depth gives once its table is made: the table or its JSON on `out`, and
// with --render the page in its file; the exit status.
int WriteByDepthOutputs(const CommandLine& options, const Board& goal, const DepthTable& table,
                        std::ostream& out, std::ostream& err);

// Runs the sweep; a progress bar goes to `err` when it is a terminal.
int RunSweepCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal);

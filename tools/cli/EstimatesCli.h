#pragma once
// `ravo-solve --sweep --estimates [--json] [--goal BOARD] [--render FILE.html]`: what the
// sweep of the estimates gives once it has run (EstimateSweep.h).

#include "tools/analysis/EstimateSweep.h"

#include <iosfwd>

struct CommandLine;

// The table or its JSON on `out`, then a line on `err` for each row whose words the figures
// disprove, then with --render the page in its file. The exit status: 2 when the page cannot
// be written, else 1 when a row is disproved, else 0.
int WriteEstimatesOutputs(const CommandLine& options, const EstimateSweepResult& result,
                          std::ostream& out, std::ostream& err);

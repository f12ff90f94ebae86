#pragma once
// ravo-solve --compare: every search from one start to one goal, a row each, beside the
// length of a shortest path, as a table or as a JSON array.

#include <iosfwd>

struct Board;
struct CommandLine;

// Runs every search and writes the table; the exit status (0: the table is written). The pair
// has passed the input check, so the described search can run.
int RunCompare(const Board& start, const Board& goal, const CommandLine& options,
               std::ostream& out);

#pragma once
// ravo-solve --algorithm WORD: one of the searches students compare with the program's own,
// its outcome, counts and path as lines or as one JSON object (SearchJson.h).

#include <iosfwd>
#include <optional>
#include <string>

struct Board;
struct CommandLine;
struct SearchRequest;
struct SearchResult;

// The search, estimate, weight and check of repeated boards the command line chooses, with the
// boards.
SearchRequest RequestOf(const Board& start, const Board& goal, const CommandLine& options);

// Runs the search the command line chooses (not the described one) and writes its result;
// the exit status. A board that is not a permutation of 0 to 8, or a pair that no sequence of
// moves joins, gets one line on `err` and status 2.
int RunChosenSearch(const Board& start, const Board& goal, const CommandLine& options,
                    std::ostream& out, std::ostream& err);

// Why the search did not search (a refused board or an unsolvable pair), or nothing when it
// found its path. `option` names what asked for the search, as the line says it.
std::optional<std::string> SearchRefusal(const SearchResult& result, const Board& start,
                                         const Board& goal, std::string_view option);

// "<Outcome> <moves>", "expanded E", "generated G", then the path's boards, one a line.
void WriteSearchText(std::ostream& out, const SearchResult& result);

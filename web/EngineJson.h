#pragma once
// What the engine built to WebAssembly answers the replay page: for a start and a goal board and
// the words that choose a search, the JSON object ravo-solve --json prints for that search, or a
// refusal. Plain C++ on the engine and the writers ravo-solve uses, so the page, the window and
// ravo-solve run the same code.
//
// A refusal is one object {"refused":"<reason>"}; with Mismatch also "missing", the first start
// value the goal lacks, as the input check names it:
//   NoBlank, Mismatch     the advanced dialog's input check refuses the pair (described search)
//   StartRefused, GoalRefused
//                         a board does not hold each of 0 to 8 exactly once (the other
//                         searches; an unsolvable pair is no refusal: its JSON says so)
//   UnknownAlgorithm      the algorithm word is none ravo-solve --algorithm takes
//   UnknownHeuristic      the heuristic word is none ravo-solve --heuristic takes
//   HeuristicUnused       a heuristic word for a search that uses none
//   BadWeight             the weight is none ravo-solve --weight takes
//   WeightUnused          a weight for a search that takes none
//   LimitMissing          no depth limit for a search that needs one
//   BadLimit              the limit is none ravo-solve --limit takes
//   LimitUnused           a limit for a search that takes none
//   NotReplayed           (the steps, web/EngineSteps.h) a search whose steps the page does
//                         not tell
// Each text ends with a line feed, as ravo-solve's output does.

#include "search/board/Board.h"
#include "search/described/InputCheck.h"
#include "search/searches/SearchRow.h"

#include <optional>
#include <string>
#include <string_view>

// The words are those of ravo-solve --algorithm, --heuristic, --weight and --limit; an empty
// algorithm word is the described search, an empty heuristic word or weight the default (for
// a search that takes one); a search that takes a limit needs one.
std::string SolveToJson(const Board& start, const Board& goal, std::string_view algorithm,
                        std::string_view heuristic, std::string_view weight,
                        std::string_view limit = {});

// The search, estimate, weight and limit the words name, into the request; the reason of a
// refusal (UnknownAlgorithm to LimitUnused, above) otherwise. `empty` is the search of an empty
// word.
std::optional<std::string_view> ReadWords(std::string_view algorithm, std::string_view heuristic,
                                          std::string_view weight, std::string_view limit,
                                          const SearchRow* empty, SearchRequest& request);

// {"refused":"<reason>"}, without a line feed.
std::string RefusalJson(std::string_view reason);

// The refusal of the advanced dialog's input check (NoBlank, Mismatch), with a line feed.
std::string InputRefusalJson(const InputRefusal& refusal);

// The refusal of a pair the searches of the table do not search: the input check's (as
// above), then StartRefused, GoalRefused or Unsolvable (without a line feed); nothing for a
// pair they search.
std::optional<std::string> UnsearchablePair(const Board& start, const Board& goal);


/*
 * Runs the one search the command line chose, writes its result and derives the exit status.
 * SearchRefusal turns the outcome into a sentence or nothing, and that answer decides whether text
 * is written, whether a complaint follows and which status is returned.
 */
#include "tools/cli/SearchCli.h"

#include "search/SearchChoice.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ProgramName.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"

#include <ostream>

std::optional<std::string> SearchRefusal(const SearchResult& result, const Board& start,
                                         const Board& goal, std::string_view option) {
    const std::string needs =
        std::string(option) + " needs boards that hold each of 0 to 8 once; the ";
    switch (result.outcome) {
        case SearchEnd::Found: return std::nullopt;
        case SearchEnd::StartRefused: return needs + "start board is " + FormatBoard(start);
        case SearchEnd::GoalRefused: return needs + "goal board is " + FormatBoard(goal);
        case SearchEnd::Unsolvable: break;
    }
    // A sideways move keeps the reading order of the tiles, and an up or down move carries one
    // tile past two others, so the parity of the inversions never changes. Boards of unlike parity
    // therefore cannot be joined.
    return "the start board " + FormatBoard(start) + " cannot reach the goal board " +
           FormatBoard(goal) + ": their tiles 1 to 8 differ in the parity of their inversions";
}

void WriteSearchText(std::ostream& out, const SearchResult& result) {
    out << SearchEndName(result.outcome) << ' ' << result.moves << '\n'
        << "expanded " << result.expanded << '\n'
        << "generated " << result.generated << '\n';
    for (const Board& board : result.path) WriteBoardLine(out, board);
}

int RunChosenSearch(const Board& start, const Board& goal, const CommandLine& options,
                    std::ostream& out, std::ostream& err) {
    const SearchChoiceRow& choice = SearchChoiceOf(options.algorithm);
    // Left empty for a search that takes no heuristic, so that the JSON says null instead of
    // naming a default that played no part.
    const std::optional<Heuristic> heuristic =
        choice.takesHeuristic ? std::optional(options.heuristic) : std::nullopt;
    CBoardSearcher searcher;
    // The algorithm must be set here; RunSolveCli calls this function only when it is.
    const SearchResult result =
        RunSearch(searcher, *options.algorithm, start, goal, options.heuristic);
    const std::optional<std::string> refusal =
        SearchRefusal(result, start, goal, "--algorithm " + std::string(choice.word));
    // An unsolvable pair is an answer a JSON reader may want as well; a refused board is not.
    if (options.json && result.outcome != SearchEnd::StartRefused &&
        result.outcome != SearchEnd::GoalRefused) {
        WriteSearchJson(out, result, choice.word, heuristic);
        out << '\n';
    } else if (!refusal) {
        WriteSearchText(out, result);
    }
    // Flushed before the complaint, so that an Unsolvable object comes ahead of the error line
    // when both streams go to one terminal.
    out.flush();
    if (!refusal) return kExitFound;
    Complain(err, *refusal);
    return kExitUsage;
}

/*
 * Runs the search chosen on the command line and reports it. One request feeds the solver, the
 * JSON and the replay page, so all three speak of the same search. The outcome is first turned
 * into a refusal or none, then the result goes to standard output, then any complaint to the error
 * stream, and last the page is written if one was asked for.
 */
#include "tools/cli/SearchCli.h"

#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ProgramName.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchJson.h"
#include "tools/render/SearchStepsFile.h"

#include <ostream>

std::optional<std::string> SearchRefusal(const SearchResult& result, const Board& start,
                                         const Board& goal, std::string_view option) {
    const std::string needs =
        std::string(option) + " needs boards that hold each of 0 to 8 once; the ";
    switch (result.outcome) {
        case SearchEnd::Found:
        case SearchEnd::LimitReached:
        case SearchEnd::OverBudget: return std::nullopt;
        case SearchEnd::StartRefused: return needs + "start board is " + FormatBoard(start);
        case SearchEnd::GoalRefused: return needs + "goal board is " + FormatBoard(goal);
        // Leaves the switch for the message below it. An outcome added to SearchEnd without a case
        // here would get that message too.
        case SearchEnd::Unsolvable: break;
    }
    // A sideways slide keeps the order of the tiles and an up or down slide carries one tile past
    // two others, so the parity of the inversions never changes. 1 2 3/4 5 6/8 7 0 has one
    // inversion and 1 2 3/4 5 6/7 8 0 has none: no moves join them.
    return "the start board " + FormatBoard(start) + " cannot reach the goal board " +
           FormatBoard(goal) + ": their tiles 1 to 8 differ in the parity of their inversions";
}

void WriteSearchText(std::ostream& out, const SearchResult& result) {
    out << SearchEndName(result.outcome) << ' ' << result.moves << '\n'
        << "expanded " << result.expanded << '\n'
        << "generated " << result.generated << '\n'
        << "children_made " << result.childrenMade << '\n';
    for (const SearchIteration& iteration : result.iterations) {
        out << "iteration bound " << iteration.bound << " expanded " << iteration.expanded
            << " generated " << iteration.generated << " children_made "
            << iteration.childrenMade << '\n';
    }
    for (const Board& board : result.path) WriteBoardLine(out, board);
}

SearchRequest RequestOf(const Board& start, const Board& goal, const CommandLine& options) {
    SearchRequest request;
    request.search = options.search;
    // A search that takes no estimate keeps the request's own default here.
    if (options.search->takesEstimate) request.estimate = options.estimate;
    request.weight = options.weight;
    // CheckLimit already asks for --limit with such a search, so the 0 is a fallback for a caller
    // that skipped that check.
    if (options.search->takesLimit) request.limit = options.limit.value_or(0);
    request.start = start;
    request.goal = goal;
    // Only the JSON lists the boards in the order expanded.
    request.order = options.json ? ExpansionOrder::Kept : ExpansionOrder::Dropped;
    return request;
}

int RunChosenSearch(const Board& start, const Board& goal, const CommandLine& options,
                    std::ostream& out, std::ostream& err) {
    const SearchRequest request = RequestOf(start, goal, options);
    CSearcher searcher;
    const SearchResult result = searcher.Solve(request);
    const std::optional<std::string> refusal =
        SearchRefusal(result, start, goal, "--algorithm " + std::string(request.search->word));
    // An unsolvable pair is an answer a JSON reader may want as well; a refused board is not.
    if (options.json && result.outcome != SearchEnd::StartRefused &&
        result.outcome != SearchEnd::GoalRefused) {
        WriteSearchJson(out, result, request);
        out << '\n';
    } else if (!refusal) {
        // Without --json a refusal leaves standard output empty, and the line on err is the whole
        // answer.
        WriteSearchText(out, result);
    }
    // Sends the result out before anything is written to err, so the two keep their order on a
    // shared terminal.
    out.flush();
    if (refusal) {
        Complain(err, *refusal);
        return kExitUsage;
    }
    // LimitReached and OverBudget come this far as well: they are answers without a path, not
    // refusals, and a page may still be written for them.
    const int status = result.outcome == SearchEnd::Found ? kExitFound : kExitNotFound;
    if (!options.render.path) return status;
    // The page carries the search, not its steps: it runs the search itself.
    std::string problem;
    if (WriteSearchStepsFile(std::string(*options.render.path), request, result.outcome, out,
                             &problem)) {
        return status;
    }
    // A page that could not be written replaces the search's own status, though its result is
    // already printed.
    Complain(err, problem);
    return kExitUsage;
}

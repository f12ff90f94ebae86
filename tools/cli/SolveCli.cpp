/*
 * Turns a command line into one run and an exit status. RunSolveCli answers help and version
 * first, hands sweeps and pages to their own runners, and otherwise reads the options and both
 * boards. A search that is not the described one leaves for RunChosenSearch; the described one
 * goes through the input checks and then to RunCompare or Solve. Solve writes the report before
 * any picture, and complaints go to `err`, apart from the results on `out`.
 */
#include "tools/cli/SolveCli.h"

#include "res/Version.h"
#include "search/board/BoardGeometry.h"
#include "search/described/InputCheck.h"
#include "search/described/PuzzleSolver.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/CompareCli.h"
#include "tools/cli/OptionDocs.h"
#include "tools/cli/ProgramName.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/RenderPicture.h"
#include "tools/render/RenderTarget.h"
#include "tools/cli/ResultWriter.h"
#include "tools/cli/SearchCli.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/PageCli.h"
#include "tools/cli/SweepCli.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::optional<Board> ReadBoard(std::string_view text, std::string_view what, std::ostream& err) {
    BoardParseResult parsed = ParseBoard(text);
    if (!parsed.board) Complain(err, std::string(what) + " board: " + parsed.error);
    return parsed.board;
}

// The refusal of the input check, worded as the program's boxes word it.
std::string RefusalLine(const InputRefusal& refusal, const Board& start) {
    // Any code other than NoBlank falls through to the mismatch wording, which reads
    // refusal.missing; a new refusal code needs its own branch here.
    if (refusal.code == SearchOutcome::NoBlank) {
        return "sorry, no blank: the start board holds no 0 (" + FormatBoard(start) + ")";
    }
    return "sorry, the start board does not match the goal board: " +
           std::to_string(refusal.missing) + " occurs nowhere on the goal board";
}

// --optimal needs permutation boards; says so on `err` otherwise.
bool OptimalApplies(const Board& start, const Board& goal, std::ostream& err) {
    // The start board is tested first and the loop returns at the first bad board, so two bad
    // boards still give one complaint.
    for (const auto& [board, what] : {std::pair{&start, "start"}, std::pair{&goal, "goal"}}) {
        if (IsPermutationBoard(*board)) continue;
        Complain(err, "--optimal needs boards that hold each of 0 to 8 once; the " +
                          std::string(what) + " board is " + FormatBoard(*board));
        return false;
    }
    return true;
}

// The page says how few moves the goal is away; with --optimal it shows such a path too.
ShortestFacts PageShortest(const Board& start, const Board& goal, const CommandLine& options,
                           const std::optional<OptimalAnswer>& optimal) {
    const RenderFormat* format = options.render.format;
    // The shortest path is worked out just for an HTML page of a solvable pair; other formats get
    // empty facts and skip that search.
    if (!format || format->name != "HTML" || !IsSolvable(start, goal)) return {};
    // With --optimal the path is already at hand in `optimal`, so it is reused, not searched for
    // again.
    std::optional<std::vector<Board>> path = optimal ? optimal->path : ShortestPath(start, goal);
    if (!path || path->empty()) return {};
    // The path holds both end boards, so its moves are one fewer than its boards: 5 boards are 4
    // moves, and a start equal to the goal is 1 board and 0 moves. The count is taken before the
    // path is moved from below.
    const auto moves = static_cast<std::int32_t>(path->size() - 1);
    return {moves, options.optimal ? std::move(*path) : std::vector<Board>{}};
}

void WriteReport(const SearchReport& report, const CommandLine& options, std::ostream& out) {
    // A picture on standard output has it to itself (CheckStandardOutputPicture).
    if (options.render.path && IsStandardOutputName(*options.render.path)) return;
    if (options.json) WriteJson(out, report);
    else WriteText(out, report);
}

// The exit status follows the search's outcome, Found or not, unless the picture fails: then it is
// kExitUsage, even though the report is already out.
int Solve(const Board& start, const Board& goal, const CommandLine& options, std::ostream& out,
          std::ostream& err) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    std::optional<OptimalAnswer> optimal;
    if (options.optimal) optimal = OptimalAnswer{ShortestPath(start, goal)};
    // The report points into the local `optimal`, so it must not outlive this call; the pointer is
    // null without --optimal, which tells the writers there is no such answer.
    const SearchReport report{outcome, solver.Nodes(), optimal ? &*optimal : nullptr};
    WriteReport(report, options, out);
    // Pushes the report out before the picture is made, so it comes first and does not wait on the
    // rendering.
    out.flush();
    if (options.render.path) {
        // After Exhausted too: the nodes made until the search got stuck.
        const SearchPicture picture{report.nodes, {start, goal, outcome, report.nodes.size()},
                                    PageShortest(start, goal, options, optimal)};
        const RenderResult rendered = RenderPicture(picture, options.render, out);
        if (rendered.status != RenderStatus::Written) {
            Complain(err, rendered.problem);
            return kExitUsage;
        }
    }
    return outcome == SearchOutcome::Found ? kExitFound : kExitNotFound;
}

}  // namespace

int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
    // Help and version win over everything else on the line, so they answer even when the other
    // arguments would be refused.
    switch (FindInfoRequest(args)) {
        case InfoRequest::Help:
            out << HelpText();
            return kExitFound;
        case InfoRequest::Version:
            out << kProgramName << ' ' << kVersionDotted << " (" << kProductName << ")\n";
            return kExitFound;
        case InfoRequest::None:
            break;
    }
    if (WantsSweep(args)) {
        return RunSweepCli(args, out, err, errIsTerminal);
    }
    if (WantsPage(args)) return RunPageCli(args, out, err);
    CommandLine options;
    if (std::optional<std::string> failure = ReadSolveLine(args, options)) {
        ComplainOfUsage(err, *failure);
        return kExitUsage;
    }
    // ReadSolveLine must have left at least one board and a search in the options: boards[0] and
    // options.search are used unchecked from here on.
    const std::optional<Board> start = ReadBoard(options.boards[0], "start", err);
    if (!start) return kExitUsage;
    const std::string_view goalText = options.boards.size() > 1 ? options.boards[1] : kDefaultGoal;
    const std::optional<Board> goal = ReadBoard(goalText, "goal", err);
    if (!goal) return kExitUsage;
    // This exit comes before the --optimal rule, the input check and --compare, so none of the
    // three below touches a search that is not the described one.
    if (!options.search->IsDescribed()) return RunChosenSearch(*start, *goal, options, out, err);
    // --optimal's own rule is the stricter one: permutation boards always pass the input check.
    if (options.optimal && !OptimalApplies(*start, *goal, err)) return kExitUsage;
    if (const std::optional<InputRefusal> refusal = CheckInput(*start, *goal)) {
        Complain(err, RefusalLine(*refusal, *start));
        return kExitUsage;
    }
    if (options.compare) return RunCompare(*start, *goal, options, out);
    return Solve(*start, *goal, options, out, err);
}

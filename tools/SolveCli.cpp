/*
 * Runs the command line from arguments to exit status. Help and version requests are answered
 * first, then a sweep is passed on to its own front end, and what remains is parsed into options
 * and one or two boards. The boards are checked before any searching, so a usage error leaves no
 * partial result on the output. The search then runs once, its report is written, and a picture is
 * drawn from the same nodes if one was asked for. Messages go to the error stream, apart from the
 * results.
 */
#include "tools/SolveCli.h"

#include "res/Version.h"
#include "search/PuzzleSolver.h"
#include "tools/BoardParser.h"
#include "tools/OptionSyntax.h"
#include "tools/RenderPicture.h"
#include "tools/FastSearch.h"
#include "tools/ResultWriter.h"
#include "tools/ShortestPath.h"
#include "tools/SweepCli.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kProgram = "ravo-solve";
// Read by the same parser as a typed goal. The help text spells it out again, so the two must
// change together.
constexpr std::string_view kDefaultGoal = "1 2 3/4 5 6/7 8 0";

// Repeats facts that the code sets elsewhere, such as the option names, the default goal and the
// exit statuses; a change there has to be carried over here.
constexpr std::string_view kHelp =
    R"(Usage: ravo-solve [OPTIONS] [--] START [GOAL]
Solve an 8-puzzle board by greedy best-first search and print the search tree.

A board is nine 32-bit integers in row-major order, separated by blanks, commas
or slashes ("1 2 3/4 5 6/7 8 0"), or nine digits written together (123456780).
0 is the blank. GOAL defaults to "1 2 3/4 5 6/7 8 0".

Output: a first line "<Outcome> <N>" (Found, Exhausted or GaveUp, and the
number of nodes), then one line per node in the order the search made them:
  depth index state onpath c00 c01 c02 c10 c11 c12 c20 c21 c22
The search gives up when its list holds 284 nodes or more at the start of an
iteration; the expansion before that adds up to four, so GaveUp comes with
284 to 287 nodes.

Options:
  --json      print one JSON object instead of lines: "outcome", "count",
              "nodes" and "path", the boards of the chosen path from START
              (to GOAL after Found, to the board where the search stopped
              after Exhausted or GaveUp)
  --render FILE
              also write a picture of what the program's view shows for the
              result: exactly the view's scroll range, on white. The name's
              extension picks the format: .png, .svg or .pdf (texts stay
              texts in SVG and PDF). "-" or /dev/stdout writes a PNG to
              standard output instead of the lines; --json and --optimal
              are then refused as a usage error, since their output would
              have no place. An existing FIFO or device is written in place
              (a PNG unless its name says otherwise); a regular file is
              replaced only once the whole picture is written, keeping its
              mode, and a read-only one is refused. Nothing is written after
              Exhausted (there is no result to draw).
  --mode tree|result
              with --render: the whole search tree (default, the path in
              red) or only the move sequence
  --optimal   also print a shortest move sequence from START to GOAL, found
              by breadth-first search; both boards must hold each of 0 to 8
              once. After the usual output comes a line "Optimal <moves>",
              then one line per board from START to GOAL, its nine cells as
              on the node lines ("c00 c01 c02 c10 c11 c12 c20 c21 c22"), or
              the one line "Optimal none" when no sequence of moves joins
              the boards (their tiles 1 to 8 differ in inversion parity).
              With --json the object gets "optimal":{"moves":M,"path":[...]}
              (boards as in "path"), or "optimal":null when none exists.
              It goes with --json and with --render FILE; the exit status
              stays that of the greedy search.
  --help      show this help and exit (it wins over every other option)
  --version   show the version and exit
  --          end of options (use it before boards with negative values)
Options that take a value also take it as --name=VALUE.

Sweep:
  ravo-solve --sweep [--json] [--jobs N] [--goal BOARD]
              search from every start board that is a permutation of 0 to 8
              towards GOAL (default "1 2 3/4 5 6/7 8 0") and print how the
              searches ended: counts of each outcome and of solvable boards
              ("n/a", or null in JSON, for a GOAL that is not a permutation
              of 0 to 8), histograms of the final node count and of the path
              length. It also compares with the shortest solutions, from one
              breadth-first search from GOAL: the histogram of the shortest
              length of every solvable start with its mean and maximum, and
              for the Found starts the histogram of extra moves (path length
              minus shortest length) with its mean and maximum. JSON keys:
              optimal_hist, optimal_mean, optimal_max, excess_hist,
              excess_mean, excess_max. For a GOAL that is not a permutation
              of 0 to 8 they do not apply: "n/a" in text, null in JSON.
              --jobs N uses N threads (default: every core).

Exit status: 0 Found, 1 Exhausted or GaveUp, 2 usage error, bad board, a
picture that cannot be written or output that cannot be written (then one
line "ravo-solve: cannot write output: REASON").
)";

// What ParseOptions collects. The string views point into the caller's arguments, which must
// outlive this object. An empty optional means that the option was not given, which is how --mode
// without --render is noticed.
struct Options {
    bool json = false;
    bool optimal = false;
    std::optional<std::string_view> renderPath;
    std::optional<std::string_view> modeWord;
    ViewMode mode = ViewMode::Tree;
    std::vector<std::string_view> boards;
};

// A usage error as bare text; RunSolveCli adds the program name in front and the hint about --help
// behind.
struct Failure {
    std::string message;
};

std::string UnknownOption(std::string_view arg) {
    std::string message = "unknown option " + Quote(arg);
    // A board such as "-1 2 3/4 5 6/7 8 0" looks like an option because of its sign, so a digit
    // after the dash earns the hint about "--".
    if (arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9') {
        message += " (put -- before a board that starts with a minus sign)";
    }
    return message;
}

// A picture on standard output has it to itself: what --json or --optimal would print there
// has no place left, and is refused rather than dropped.
std::optional<Failure> CheckStandardOutputPicture(const Options& options) {
    if (!options.renderPath || !IsStandardOutputName(*options.renderPath)) return std::nullopt;
    // Looks at --json first, so with both options given the message names just that one.
    for (const auto& [given, name] : {std::pair{options.json, "--json"},
                                      std::pair{options.optimal, "--optimal"}}) {
        if (!given) continue;
        return Failure{std::string(name) + " prints to standard output, which --render " +
                       Quote(*options.renderPath) +
                       " takes for the picture (give the picture a file name)"};
    }
    return std::nullopt;
}

// "tree or result": the words --mode takes.
std::string ModeWords() {
    // Built from the same table that lists the modes, so the error text follows when a mode is
    // added there.
    std::string words;
    for (const ViewModeRow& row : ViewModes()) {
        if (!words.empty()) words += " or ";
        words += row.word;
    }
    return words;
}

// Checks how the picture options fit together and turns the mode word into a ViewMode. It needs
// the complete options, since --mode may stand before --render on the command line. The name of
// the picture is judged first, then the clash over standard output, then the mode.
std::optional<Failure> CheckRenderOptions(Options& options) {
    if (options.renderPath) {
        if (std::optional<std::string> problem = CheckPictureName(*options.renderPath)) {
            return Failure{*problem};
        }
    }
    if (std::optional<Failure> failure = CheckStandardOutputPicture(options)) return failure;
    // Without --mode the default stays in place, the whole tree.
    if (!options.modeWord) return std::nullopt;
    if (!options.renderPath) return Failure{"option '--mode' needs '--render FILE'"};
    const std::optional<ViewMode> mode = ViewModeOfWord(*options.modeWord);
    if (!mode) {
        return Failure{"unknown mode " + Quote(*options.modeWord) + " (use " + ModeWords() + ")"};
    }
    options.mode = *mode;
    return std::nullopt;
}

// Sorts the arguments into options and boards, then checks the combination. On success there are
// one or two boards, which RunSolveCli relies on when it reads boards[0]. On failure the options
// may be partly filled and are not to be used.
std::optional<Failure> ParseOptions(std::span<const std::string_view> args, Options& options) {
    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is too short to be an option and counts as a board, as does everything after
        // "--". So -- "-1 2 3/4 5 6/7 8 0" passes a board with a negative cell.
        if (!endOfOptions && arg.size() > 1 && arg.front() == '-') {
            std::optional<std::string> failure;
            if (arg == "--") endOfOptions = true;
            else if (IsOption(arg, "--render")) {
                // The index goes along because the value may be the next argument instead of
                // following an equals sign. emplace() drops the value of an earlier --render, so a
                // repeated option starts afresh.
                failure = TakeValue(args, i, "--render", options.renderPath.emplace());
            } else if (IsOption(arg, "--mode")) {
                failure = TakeValue(args, i, "--mode", options.modeWord.emplace());
            } else if (IsOption(arg, "--jobs") || IsOption(arg, "--goal")) {
                // Both names are six characters long, so the cut turns "--jobs=4" into "--jobs"
                // for the message.
                return Failure{std::string(arg.substr(0, 6)) + " goes only with --sweep"};
            } else if (arg == "--json") options.json = true;
            else if (arg == "--optimal") options.optimal = true;
            else return Failure{UnknownOption(arg)};
            if (failure) return Failure{*failure};
            continue;
        }
        options.boards.push_back(arg);
    }
    // Runs before the boards are counted, so a bad picture option is reported ahead of a missing
    // START.
    if (std::optional<Failure> failure = CheckRenderOptions(options)) return failure;
    if (options.boards.empty()) return Failure{"missing START board"};
    if (options.boards.size() > 2) {
        return Failure{"too many arguments: expected START and at most GOAL (quote each board)"};
    }
    return std::nullopt;
}

// Reports a bad board on `err` under the name given in `what` and returns an empty optional; the
// caller has only to choose the exit status.
std::optional<Board> ReadBoard(std::string_view text, std::string_view what, std::ostream& err) {
    BoardParseResult parsed = ParseBoard(text);
    if (!parsed.board) err << kProgram << ": " << what << " board: " << parsed.error << '\n';
    return parsed.board;
}

bool HasBlank(const Board& board) {
    for (std::int32_t cell : board.cells) {
        if (cell == 0) return true;
    }
    return false;
}

// --optimal needs permutation boards; says so on `err` otherwise.
bool OptimalApplies(const Board& start, const Board& goal, std::ostream& err) {
    // The pairs hold pointers so that the boards aren't copied. The start comes first, and
    // checking stops at the first board that doesn't qualify.
    for (const auto& [board, what] : {std::pair{&start, "start"}, std::pair{&goal, "goal"}}) {
        if (IsPermutationBoard(*board)) continue;
        err << kProgram << ": --optimal needs boards that hold each of 0 to 8 once; the " << what
            << " board is " << FormatBoard(*board) << '\n';
        return false;
    }
    return true;
}

void WriteReport(const SearchReport& report, const Options& options, std::ostream& out) {
    // A picture on standard output has it to itself.
    if (options.renderPath && IsStandardOutputName(*options.renderPath)) return;
    if (options.json) WriteJson(out, report);
    else WriteText(out, report);
}

// Runs the greedy search, writes its report and then the picture. The exit status follows the
// greedy outcome, whatever --optimal finds, unless the picture can't be written.
int Solve(const Board& start, const Board& goal, const Options& options, std::ostream& out,
          std::ostream& err) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    // Holds a node list if the solver handed one over; otherwise the report falls back on the
    // nodes still kept in the solver.
    std::optional<NodeList> handedOver = solver.Run();
    // Read after Run(), which settles the outcome; the dereference relies on there being one.
    const SearchOutcome outcome = *solver.Outcome();
    std::optional<OptimalAnswer> optimal;
    if (options.optimal) optimal = OptimalAnswer{ShortestPath(start, goal)};
    // The report refers to the node list without owning it, so `handedOver` and `solver` must live
    // until the report is written.
    const SearchReport report{outcome, handedOver ? *handedOver : solver.Nodes(),
                              optimal ? &*optimal : nullptr};
    WriteReport(report, options, out);
    // Pushes the lines out before the picture step, which is given the same stream.
    out.flush();
    if (options.renderPath) {
        // After Exhausted the program's view has nothing to draw either: an empty list.
        static const NodeList kNothing;
        const NodeList& drawn = handedOver ? *handedOver : kNothing;
        const std::string path(*options.renderPath);
        // A failed picture turns even a Found search into exit status 2; the report has already
        // been written by then.
        if (RenderPicture(drawn, options.mode, path, out, err) == RenderStatus::CannotWrite) {
            return kExitUsage;
        }
    }
    return outcome == SearchOutcome::Found ? kExitFound : kExitNotFound;
}

}  // namespace

int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
    // Comes before any other parsing, so --help works even beside arguments that would be refused.
    switch (FindInfoRequest(args)) {
        case InfoRequest::Help:
            out << kHelp;
            return kExitFound;
        case InfoRequest::Version:
            out << kProgram << ' ' << kVersionDotted << " (" << kProductName << ")\n";
            return kExitFound;
        case InfoRequest::None:
            break;
    }
    // Must come before ParseOptions, which rejects --jobs and --goal as belonging to the sweep.
    if (WantsSweep(args)) {
        return RunSweepCli(args, out, err, errIsTerminal);
    }
    Options options;
    if (std::optional<Failure> failure = ParseOptions(args, options)) {
        err << kProgram << ": " << failure->message << "\nTry 'ravo-solve --help'.\n";
        return kExitUsage;
    }
    const std::optional<Board> start = ReadBoard(options.boards[0], "start", err);
    if (!start) return kExitUsage;
    const std::string_view goalText = options.boards.size() > 1 ? options.boards[1] : kDefaultGoal;
    const std::optional<Board> goal = ReadBoard(goalText, "goal", err);
    if (!goal) return kExitUsage;
    // Only the start needs this check: the moves slide its blank, while the goal is just compared
    // against. Both boards have been parsed by now, so a malformed goal is reported before a
    // missing blank.
    if (!HasBlank(*start)) {
        err << kProgram << ": start board has no blank (0): " << FormatBoard(*start) << '\n';
        return kExitUsage;
    }
    // Refused before the search, so that no greedy result is printed ahead of the error.
    if (options.optimal && !OptimalApplies(*start, *goal, err)) return kExitUsage;
    return Solve(*start, *goal, options, out, err);
}

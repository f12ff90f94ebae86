#include "tools/cli/SolveCli.h"

#include "res/Version.h"
#include "search/BoardGeometry.h"
#include "search/InputCheck.h"
#include "search/PuzzleSolver.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/cli/RenderArgs.h"
#include "tools/render/RenderPicture.h"
#include "tools/cli/ResultWriter.h"
#include "tools/analysis/ShortestPath.h"
#include "tools/cli/SweepCli.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kProgram = "ravo-solve";
constexpr std::string_view kDefaultGoal = "1 2 3/4 5 6/7 8 0";

constexpr std::string_view kHelp =
    R"(Usage: ravo-solve [OPTIONS] [--] START [GOAL]
Solve an 8-puzzle board by greedy best-first search and print the search tree.

A board is nine 32-bit integers in row-major order, separated by blanks, commas
or slashes ("1 2 3/4 5 6/7 8 0"), or nine digits written together (123456780).
0 is the blank. GOAL defaults to "1 2 3/4 5 6/7 8 0". START must hold a blank,
and every value of START must occur on GOAL; any other pair is refused.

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
              texts in SVG and PDF), or .html for a page that replays the
              search step by step (see below). "-" or /dev/stdout writes a PNG
              to standard output instead of the lines; --json and --optimal
              are then refused as a usage error, since their output would
              have no place. An existing FIFO or device is written in place
              (a PNG unless its name says otherwise); a regular file is
              replaced only once the whole picture is written, keeping its
              mode, and a read-only one is refused; a writable file in a
              folder you may not write is written in place, which is not
              atomic. After Exhausted it draws the nodes made until the search
              got stuck, the chosen chain in red.
  --mode tree|result
              with --render: the whole search tree (default, the path in
              red) or only the move sequence
  --caption   with --render: write the start, the goal, the outcome (in the
              words of the program's box) and the node count above the
              drawing (the page always shows them)
  --show-h    with --render: write each board's h, the sum of the Manhattan
              distances of its tiles to their goal cells, below it ("h=∞"
              for a board with a value the goal does not hold)
  --scale N   with a PNG: N times larger (1 to 4), for a projector
  --paper a4|letter
              with a PDF: lay the drawing on as many pages of that paper as
              it needs, whole rows of boards on each, numbered at the foot;
              without it the PDF is one page the size of the drawing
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

Replay page (--render FILE.html):
  one HTML file that needs nothing else (no network): the view's drawing as
  SVG, its boards appearing in the order the search made them, one a step.
  Buttons and keys: Right and Left step, Space plays and pauses (speed: slow,
  medium, fast), Home and End jump. The node being expanded is marked blue,
  each board shows its h, the chosen child is marked yellow; a panel shows
  the start, the goal, "第 k 步，共 n 步" and at the end the outcome and the
  node count. FILE.html#step=N opens it at step N, #step=end at the end.

Examples:
  ravo-solve --render replay.html "1 2 3/5 7 6/4 0 8"      # the replay page
  ravo-solve --render tree.pdf --paper a4 "5 0 1/7 3 2/8 6 4"  # 10 A4 pages
  ravo-solve --render tree.svg --caption "4 2 8/6 0 1/3 5 7"   # Exhausted
  ravo-solve --render tree.png --show-h --scale 3 123576408 # h, 3 times larger

Sweep:
  ravo-solve --sweep [--json] [--jobs N] [--goal BOARD]
              search from every start board that is a permutation of 0 to 8
              towards GOAL (default "1 2 3/4 5 6/7 8 0"), which must hold
              each of 0 to 8 once, and print how the searches ended: counts
              of each outcome and of solvable boards, histograms of the final
              node count and of the path length. It also compares with the
              shortest solutions, from one breadth-first search from GOAL:
              the histogram of the shortest length of every solvable start
              with its mean and maximum, and for the Found starts the
              histogram of extra moves (path length minus shortest length)
              with its mean and maximum. JSON keys: optimal_hist,
              optimal_mean, optimal_max, excess_hist, excess_mean,
              excess_max. --jobs N uses N threads (default: every core).

Exit status: 0 Found, 1 Exhausted or GaveUp, 2 usage error, bad board, a
refused pair of boards, a picture that cannot be written or output that cannot
be written (then one line "ravo-solve: cannot write output: REASON").
)";

struct Options {
    bool json = false;
    bool optimal = false;
    RenderOptions render;
    std::vector<std::string_view> boards;
};

struct Failure {
    std::string message;
};

std::string UnknownOption(std::string_view arg) {
    std::string message = "unknown option " + Quote(arg);
    if (arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9') {
        message += " (put -- before a board that starts with a minus sign)";
    }
    return message;
}

// A picture on standard output has it to itself: what --json or --optimal would print there
// has no place left, and is refused rather than dropped.
std::optional<Failure> CheckStandardOutputPicture(const Options& options) {
    const std::optional<std::string_view>& path = options.render.path;
    if (!path || !IsStandardOutputName(*path)) return std::nullopt;
    for (const auto& [given, name] : {std::pair{options.json, "--json"},
                                      std::pair{options.optimal, "--optimal"}}) {
        if (!given) continue;
        return Failure{std::string(name) + " prints to standard output, which --render " +
                       Quote(*path) + " takes for the picture (give the picture a file name)"};
    }
    return std::nullopt;
}

std::optional<Failure> ParseOptions(std::span<const std::string_view> args, Options& options) {
    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!endOfOptions && arg.size() > 1 && arg.front() == '-') {
            std::optional<std::string> failure;
            if (arg == "--") endOfOptions = true;
            else if (IsOption(arg, "--jobs") || IsOption(arg, "--goal")) {
                return Failure{std::string(arg.substr(0, 6)) + " goes only with --sweep"};
            } else if (arg == "--json") options.json = true;
            else if (arg == "--optimal") options.optimal = true;
            else if (!TakeRenderOption(args, i, options.render, failure)) {
                return Failure{UnknownOption(arg)};
            }
            if (failure) return Failure{*failure};
            continue;
        }
        options.boards.push_back(arg);
    }
    if (std::optional<std::string> failure = CheckRenderOptions(options.render)) {
        return Failure{*failure};
    }
    if (std::optional<Failure> failure = CheckStandardOutputPicture(options)) return failure;
    if (options.boards.empty()) return Failure{"missing START board"};
    if (options.boards.size() > 2) {
        return Failure{"too many arguments: expected START and at most GOAL (quote each board)"};
    }
    return std::nullopt;
}

std::optional<Board> ReadBoard(std::string_view text, std::string_view what, std::ostream& err) {
    BoardParseResult parsed = ParseBoard(text);
    if (!parsed.board) err << kProgram << ": " << what << " board: " << parsed.error << '\n';
    return parsed.board;
}

// The refusal of the input check, worded as the program's boxes word it.
std::string RefusalLine(const InputRefusal& refusal, const Board& start) {
    if (refusal.code == SearchOutcome::NoBlank) {
        return "sorry, no blank: the start board holds no 0 (" + FormatBoard(start) + ")";
    }
    return "sorry, the start board does not match the goal board: " +
           std::to_string(refusal.missing) + " occurs nowhere on the goal board";
}

// --optimal needs permutation boards; says so on `err` otherwise.
bool OptimalApplies(const Board& start, const Board& goal, std::ostream& err) {
    for (const auto& [board, what] : {std::pair{&start, "start"}, std::pair{&goal, "goal"}}) {
        if (IsPermutationBoard(*board)) continue;
        err << kProgram << ": --optimal needs boards that hold each of 0 to 8 once; the " << what
            << " board is " << FormatBoard(*board) << '\n';
        return false;
    }
    return true;
}

void WriteReport(const SearchReport& report, const Options& options, std::ostream& out) {
    // A picture on standard output has it to itself (CheckStandardOutputPicture).
    if (options.render.path && IsStandardOutputName(*options.render.path)) return;
    if (options.json) WriteJson(out, report);
    else WriteText(out, report);
}

int Solve(const Board& start, const Board& goal, const Options& options, std::ostream& out,
          std::ostream& err) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    const SearchOutcome outcome = solver.Search();
    std::optional<OptimalAnswer> optimal;
    if (options.optimal) optimal = OptimalAnswer{ShortestPath(start, goal)};
    const SearchReport report{outcome, solver.Nodes(), optimal ? &*optimal : nullptr};
    WriteReport(report, options, out);
    out.flush();
    if (options.render.path) {
        // After Exhausted too: the nodes made until the search got stuck.
        const SearchPicture picture{report.nodes, {start, goal, outcome, report.nodes.size()}};
        if (RenderPicture(picture, options.render, out, err) != RenderStatus::Written) {
            return kExitUsage;
        }
    }
    return outcome == SearchOutcome::Found ? kExitFound : kExitNotFound;
}

}  // namespace

int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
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
    // --optimal's own rule is the stricter one: permutation boards always pass the input check.
    if (options.optimal && !OptimalApplies(*start, *goal, err)) return kExitUsage;
    if (const std::optional<InputRefusal> refusal = CheckInput(*start, *goal)) {
        err << kProgram << ": " << RefusalLine(*refusal, *start) << '\n';
        return kExitUsage;
    }
    return Solve(*start, *goal, options, out, err);
}

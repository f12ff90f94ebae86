#include "tools/SolveCli.h"

#include "res/Version.h"
#include "search/PuzzleSolver.h"
#include "tools/BoardParser.h"
#include "tools/ResultWriter.h"
#include "tools/SweepCli.h"

#include <unistd.h>

#include <iostream>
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
0 is the blank. GOAL defaults to "1 2 3/4 5 6/7 8 0".

Output: a first line "<Outcome> <N>" (Found, Exhausted or GaveUp, and the
number of nodes), then one line per node in the order the search made them:
  depth index state onpath c00 c01 c02 c10 c11 c12 c20 c21 c22

Options:
  --json      print one JSON object instead of lines
  --help      show this help and exit
  --version   show the version and exit
  --          end of options (use it before boards with negative values)

Sweep:
  ravo-solve --sweep [--json] [--jobs N] [--goal BOARD]
              search from every start board that is a permutation of 0 to 8
              towards GOAL (default "1 2 3/4 5 6/7 8 0") and print how the
              searches ended: counts of each outcome and of solvable boards,
              histograms of the final node count and of the path length.
              --jobs N uses N threads (default: every core).

Exit status: 0 Found, 1 Exhausted or GaveUp, 2 usage error or bad board.
)";

struct Options {
    bool json = false;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> boards;
};

struct Failure {
    std::string message;
};

std::string UnknownOption(std::string_view arg) {
    std::string message = "unknown option '" + std::string(arg) + "'";
    if (arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9') {
        message += " (put -- before a board that starts with a minus sign)";
    }
    return message;
}

std::optional<Failure> ParseOptions(std::span<const std::string_view> args, Options& options) {
    bool endOfOptions = false;
    for (std::string_view arg : args) {
        if (!endOfOptions && arg.size() > 1 && arg.front() == '-') {
            if (arg == "--") endOfOptions = true;
            else if (arg == "--json") options.json = true;
            else if (arg == "--help" || arg == "-h") options.help = true;
            else if (arg == "--version") options.version = true;
            else return Failure{UnknownOption(arg)};
            continue;
        }
        options.boards.push_back(arg);
    }
    if (options.help || options.version) return std::nullopt;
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

bool HasBlank(const Board& board) {
    for (std::int32_t cell : board.cells) {
        if (cell == 0) return true;
    }
    return false;
}

int Solve(const Board& start, const Board& goal, bool json, std::ostream& out) {
    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    std::optional<NodeList> handedOver = solver.Run();
    const SearchOutcome outcome = *solver.Outcome();
    const SearchReport report{outcome, handedOver ? *handedOver : solver.Nodes()};
    if (json) WriteJson(out, report);
    else WriteText(out, report);
    return outcome == SearchOutcome::Found ? kExitFound : kExitNotFound;
}

}  // namespace

int RunSolveCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (WantsSweep(args)) {
        const bool errIsTerminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
        return RunSweepCli(args, out, err, errIsTerminal);
    }
    Options options;
    if (std::optional<Failure> failure = ParseOptions(args, options)) {
        err << kProgram << ": " << failure->message << "\nTry 'ravo-solve --help'.\n";
        return kExitUsage;
    }
    if (options.help) {
        out << kHelp;
        return kExitFound;
    }
    if (options.version) {
        out << kProgram << ' ' << kVersionDotted << " (" << kProductName << ")\n";
        return kExitFound;
    }
    const std::optional<Board> start = ReadBoard(options.boards[0], "start", err);
    if (!start) return kExitUsage;
    const std::string_view goalText = options.boards.size() > 1 ? options.boards[1] : kDefaultGoal;
    const std::optional<Board> goal = ReadBoard(goalText, "goal", err);
    if (!goal) return kExitUsage;
    if (!HasBlank(*start)) {
        err << kProgram << ": start board has no blank (0): " << FormatBoard(*start) << '\n';
        return kExitUsage;
    }
    return Solve(*start, *goal, options.json, out);
}

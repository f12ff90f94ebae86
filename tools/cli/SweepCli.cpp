#include "tools/cli/SweepCli.h"

#include "search/BoardGeometry.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/analysis/Sweep.h"
#include "tools/cli/SweepWriter.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

constexpr std::string_view kDefaultGoal = "1 2 3/4 5 6/7 8 0";
constexpr unsigned kMaxJobs = 256;

struct SweepOptions {
    bool json = false;
    unsigned jobs = 0;
    std::string_view goal = kDefaultGoal;
};

std::optional<unsigned> ParseJobs(std::string_view text) {
    unsigned jobs = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (ec != std::errc() || end != text.data() + text.size() || jobs == 0 || jobs > kMaxJobs) {
        return std::nullopt;
    }
    return jobs;
}

// Returns an error message, or nothing when the options are good.
std::optional<std::string> ParseSweepOptions(std::span<const std::string_view> args,
                                             SweepOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--sweep") continue;
        if (arg == "--json") {
            options.json = true;
        } else if (IsOption(arg, "--goal")) {
            if (auto problem = TakeValue(args, i, "--goal", options.goal)) return problem;
        } else if (IsOption(arg, "--jobs")) {
            std::string_view value;
            if (auto problem = TakeValue(args, i, "--jobs", value)) return problem;
            const std::optional<unsigned> jobs = ParseJobs(value);
            if (!jobs) return "--jobs takes a whole number from 1 to 256, not " + Quote(value);
            options.jobs = *jobs;
        } else {
            return Quote(arg) + " does not go with --sweep";
        }
    }
    return std::nullopt;
}

void DrawProgress(std::ostream& err, std::int64_t done) {
    constexpr int kWidth = 40;
    const auto filled = static_cast<int>(done * kWidth / kPermutationCount);
    err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] "
        << done << '/' << kPermutationCount << std::flush;
}

}  // namespace

bool WantsSweep(std::span<const std::string_view> args) {
    for (std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == "--sweep") return true;
    }
    return false;
}

int RunSweepCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
    SweepOptions options;
    if (std::optional<std::string> problem = ParseSweepOptions(args, options)) {
        err << "ravo-solve: " << *problem << "\nTry 'ravo-solve --help'.\n";
        return kExitUsage;
    }
    const BoardParseResult goal = ParseBoard(options.goal);
    if (!goal.board) {
        err << "ravo-solve: goal board: " << goal.error << '\n';
        return kExitUsage;
    }
    const unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    SweepProgress progress;
    if (errIsTerminal) progress = [&err](std::int64_t done) { DrawProgress(err, done); };
    const std::optional<SweepResult> result = RunSweep(*goal.board, jobs, progress);
    if (!result) {
        err << "ravo-solve: --sweep needs a goal that holds each of 0 to 8 once; the goal board "
            << "is " << FormatBoard(*goal.board) << '\n';
        return kExitUsage;
    }
    if (errIsTerminal) err << '\n';
    if (options.json) WriteSweepJson(out, *goal.board, *result);
    else WriteSweepText(out, *goal.board, *result);
    return kExitFound;
}

#include "tools/cli/SweepCli.h"

#include "search/BoardGeometry.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/ProgramName.h"
#include "tools/analysis/Sweep.h"
#include "tools/cli/SweepWriter.h"

#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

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
        if (arg == kSweepOption) return true;
    }
    return false;
}

int RunSweepCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool errIsTerminal) {
    CommandLine options;
    if (std::optional<std::string> problem = ReadSweepLine(args, options)) {
        ComplainOfUsage(err, *problem);
        return kExitUsage;
    }
    const BoardParseResult goal = ParseBoard(options.goal);
    if (!goal.board) {
        Complain(err, "goal board: " + goal.error);
        return kExitUsage;
    }
    const unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    SweepProgress progress;
    if (errIsTerminal) progress = [&err](std::int64_t done) { DrawProgress(err, done); };
    const std::optional<SweepResult> result = RunSweep(*goal.board, jobs, progress);
    if (!result) {
        Complain(err, std::string(kSweepOption) + " needs a goal that holds each of 0 to 8 once; the " +
                          "goal board is " + FormatBoard(*goal.board));
        return kExitUsage;
    }
    if (errIsTerminal) err << '\n';
    if (options.json) WriteSweepJson(out, *goal.board, *result);
    else WriteSweepText(out, *goal.board, *result);
    return kExitFound;
}

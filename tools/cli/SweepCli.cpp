#include "tools/cli/SweepCli.h"

#include "search/board/BoardGeometry.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/ExitStatus.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/ProgramName.h"
#include "tools/analysis/Sweep.h"
#include "tools/cli/SweepWriter.h"
#include "tools/analysis/ByDepth.h"
#include "tools/cli/ByDepthWriter.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <sched.h>

namespace {


void DrawProgress(std::ostream& err, std::int64_t done, std::int64_t total) {
    constexpr int kWidth = 40;
    const auto filled = static_cast<int>(total == 0 ? kWidth : done * kWidth / total);
    err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] "
        << done << '/' << total << std::flush;
}

std::string GoalRefused(const Board& goal) {
    return std::string(kSweepOption) + " needs a goal that holds each of 0 to 8 once; the " +
           "goal board is " + FormatBoard(goal);
}

int RunByDepthCli(const CommandLine& options, const Board& goal, unsigned jobs,
                  std::ostream& out, std::ostream& err, bool errIsTerminal) {
    DepthProgress progress;
    if (errIsTerminal) {
        progress = [&err](std::int64_t done, std::int64_t total) { DrawProgress(err, done, total); };
    }
    const std::optional<DepthTable> table = RunByDepth(goal, jobs, progress);
    if (!table) {
        Complain(err, GoalRefused(goal));
        return kExitUsage;
    }
    if (errIsTerminal) err << '\n';
    if (options.json) WriteByDepthJson(out, goal, *table);
    else WriteByDepthText(out, goal, *table);
    return kExitFound;
}

}  // namespace

unsigned UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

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
    const unsigned jobs = options.jobs ? options.jobs : UsableProcessors();
    if (options.byDepth) return RunByDepthCli(options, *goal.board, jobs, out, err, errIsTerminal);
    SweepProgress progress;
    if (errIsTerminal) {
        progress = [&err](std::int64_t done) { DrawProgress(err, done, kPermutationCount); };
    }
    const std::optional<SweepResult> result = RunSweep(*goal.board, jobs, progress);
    if (!result) {
        Complain(err, GoalRefused(*goal.board));
        return kExitUsage;
    }
    if (errIsTerminal) err << '\n';
    if (options.json) WriteSweepJson(out, *goal.board, *result);
    else WriteSweepText(out, *goal.board, *result);
    return kExitFound;
}

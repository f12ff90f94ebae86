/*
 * Runs a sweep over boards for one goal and writes its table. RunSweepCli reads and checks the
 * whole line first, then takes one of three ways: by depth, the estimates, or the plain sweep.
 * Each way gets an empty result back when the goal is refused, and words that through GoalRefused.
 * Options and goal are settled before the run starts, so a bad page name is refused at once and
 * not after a long computation.
 */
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
#include "tools/cli/EstimatesCli.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/render/DepthPageFile.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/RenderTarget.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <sched.h>

namespace {

// "FILE.html or FILE.htm": the names a page takes.
std::string PageNames() {
    const RenderFormat& page = PageFormat();
    std::string names = "FILE" + std::string(page.extension);
    if (!page.alias.empty()) names += " or FILE" + std::string(page.alias);
    return names;
}

// --render with the sweep: only the table by depth and the estimates' tables have a picture,
// and only as a page, which leaves standard output to the table itself.
std::optional<std::string> CheckSweepPage(const CommandLine& options) {
    // Returns the complaint, or nothing when the options are fine; without --render there is
    // nothing to check.
    if (!options.render.path) return std::nullopt;
    const std::string_view path = *options.render.path;
    if (!options.byDepth && !options.estimates) {
        return "--render goes with --sweep only with --by-depth or " +
               std::string(kEstimatesOption) + ", whose tables it writes as a page (" +
               PageNames() + ")";
    }
    const std::string mode = std::string(kSweepOption) + " " +
                             std::string(options.estimates ? kEstimatesOption : "--by-depth");
    const RenderFormat* format = RenderFormatOf(path);
    // Compares addresses, not names: it holds only while RenderFormatOf points at the same object
    // that PageFormat refers to.
    if (format == &PageFormat()) return std::nullopt;
    if (format == nullptr) {
        return "cannot tell the format of " + Quote(path) + ": " + mode + " writes its " +
               "table as a page (name it " + PageNames() + ")";
    }
    // A known format that is no page ends here; for one named PNG the text says \"not as a PNG
    // picture\", and standard output adds the reason that the table goes there.
    return mode + " writes its table only as a page (" + PageNames() + "), not as " + "a " +
           std::string(format->name) + " picture" +
           (IsStandardOutputName(path) ? " on standard output, where the table goes" : "");
}

// Redraws one line in place: the carriage return goes back to its start and no newline follows, so
// the caller must end the line. The flush makes the bar show at once.
void DrawProgress(std::ostream& err, std::int64_t done, std::int64_t total) {
    constexpr int kWidth = 40;
    // Multiplies before dividing, as whole-number division would otherwise give 0 until the end:
    // 50 of 200 is 50 * 40 / 200 = 10 marks and 30 spaces. A total of 0 draws a full bar instead
    // of dividing by zero.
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
    // Stays empty unless `err` is a terminal, so a log or a pipe gets no carriage returns. The
    // lambda holds `err` by reference, which outlives the run.
    DepthProgress progress;
    if (errIsTerminal) {
        progress = [&err](std::int64_t done, std::int64_t total) { DrawProgress(err, done, total); };
    }
    const std::optional<DepthTable> table = RunByDepth(goal, jobs, progress);
    if (!table) {
        Complain(err, GoalRefused(goal));
        return kExitUsage;
    }
    // Ends the bar's line, so that later text does not land on it.
    if (errIsTerminal) err << '\n';
    return WriteByDepthOutputs(options, goal, *table, out, err);
}

int RunEstimatesCli(const CommandLine& options, const Board& goal, std::ostream& out,
                    std::ostream& err) {
    const std::optional<EstimateSweepResult> result = RunEstimateSweep(goal);
    if (!result) {
        Complain(err, GoalRefused(goal));
        return kExitUsage;
    }
    return WriteEstimatesOutputs(options, *result, out, err);
}

}  // namespace

// Writes the table first and flushes it, so it is out even when the page then fails; that failure
// still turns the status into kExitUsage.
int WriteByDepthOutputs(const CommandLine& options, const Board& goal, const DepthTable& table,
                        std::ostream& out, std::ostream& err) {
    if (options.json) WriteByDepthJson(out, goal, table);
    else WriteByDepthText(out, goal, table);
    out.flush();
    if (!options.render.path) return kExitFound;
    std::string problem;
    if (WriteDepthPageFile(std::string(*options.render.path), DepthPageOf(goal, table), &problem)) {
        return kExitFound;
    }
    Complain(err, problem);
    return kExitUsage;
}

// A process id of 0 asks about the calling thread. The call can fail, for one when the kernel's
// mask is larger than cpu_set_t; then the machine's count is used. hardware_concurrency may return
// 0 for unknown, hence the floor of 1.
unsigned UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// Matches whole arguments in order, so `--sweep -- x` is a sweep and `-- --sweep` is not.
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
    std::optional<std::string> problem = ReadSweepLine(args, options);
    // The page check reads the filled options, so it runs only once the line was read without a
    // problem; the first problem is the one reported.
    if (!problem) problem = CheckSweepPage(options);
    if (problem) {
        ComplainOfUsage(err, *problem);
        return kExitUsage;
    }
    const BoardParseResult goal = ParseBoard(options.goal);
    if (!goal.board) {
        Complain(err, "goal board: " + goal.error);
        return kExitUsage;
    }
    // A job count of 0 stands for none given and takes the processors this process may use.
    const unsigned jobs = options.jobs ? options.jobs : UsableProcessors();
    if (options.byDepth) return RunByDepthCli(options, *goal.board, jobs, out, err, errIsTerminal);
    if (options.estimates) return RunEstimatesCli(options, *goal.board, out, err);
    SweepProgress progress;
    if (errIsTerminal) {
        // The plain sweep reports just how many boards are done, so the total is supplied here.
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

// Start-up time, from process start to the first paint of the main window, of the program
// and of a minimal Qt main window, measured in the same run. Needs an X display: run it
// under xvfb-run (scripts/bench.sh does).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

extern char** environ;

namespace {

// Seconds from spawning the probe to its exit, or nothing when it cannot start or fails.
std::optional<double> RunProbe(const char* probe) {
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(probe), nullptr};
    if (posix_spawn(&pid, probe, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::chrono::duration<double>(end - begin).count();
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") != nullptr) return true;
    state.SkipWithError("needs an X display: run under xvfb-run");
    return false;
}

void Startup(benchmark::State& state, const char* probe) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) {
        const std::optional<double> seconds = RunProbe(probe);
        if (!seconds) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The program and the yardstick started in turns, so a load that comes and goes on a shared
// machine weighs on both alike; the ratio is that of the medians. The time is the program's.
void StartupInTurns(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    std::vector<double> yardstick;
    std::vector<double> program;
    for (auto _ : state) {
        const std::optional<double> minimal = RunProbe(MINIMAL_PROBE);
        const std::optional<double> ravo = RunProbe(RAVO_PROBE);
        if (!minimal || !ravo) {
            state.SkipWithError("a probe failed");
            return;
        }
        yardstick.push_back(*minimal);
        program.push_back(*ravo);
        state.SetIterationTime(*ravo);
    }
    const double yardstickMedian = Median(yardstick);
    const double programMedian = Median(program);
    state.counters["yardstick_ms"] = yardstickMedian * 1000;
    state.counters["ravo_ms"] = programMedian * 1000;
    state.counters["ratio"] = programMedian / yardstickMedian;
}

BENCHMARK_CAPTURE(Startup, MinimalQtMainWindow, MINIMAL_PROBE)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Startup, Ravo, RAVO_PROBE)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartupInTurns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

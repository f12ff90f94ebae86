// Start-up time, from process start to the first paint of the main window, of the program
// and of a minimal Qt main window, measured in the same run. Needs an X display: run it
// under xvfb-run (scripts/bench.sh does).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

void Startup(benchmark::State& state, const char* probe) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(probe), nullptr};
        if (posix_spawn(&pid, probe, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

BENCHMARK_CAPTURE(Startup, MinimalQtMainWindow, MINIMAL_PROBE)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Startup, Ravo, RAVO_PROBE)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

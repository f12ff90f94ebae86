// The best-first core against the yardstick (MinimalSearch.h), side by side in one run: A* with
// Manhattan distances on the two farthest boards and on 1,000 random boards, and breadth-first
// search over the whole class from a farthest board. Each case is timed four ways:
//   <case>/Minimal         the minimal search, counts only
//   <case>/CoreSolve       CSearcher::Solve with its path (what --compare, --algorithm's lines
//                          and the page ask for)
//   <case>/CoreSolveOrder  CSearcher::Solve with its path and every board expanded in order
//                          (what --algorithm --json asks for)
//   <case>/CoreCount       CSearcher::Count, the counts only (the by-depth table)
// Before anything is timed, each board's expanded, generated and moves are checked to be the
// same all three ways in every case (so that every run starts from the same state of the
// allocator, whatever the filter); a case where they differ is not timed and reports the board
// that differs.
// After the table, the time of each core run over the minimal one's (medians where there are
// repetitions, else means), e.g. with --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true.
//
// One iteration is one search of each board of the case; items per second are boards expanded.

#include "bench/MinimalSearch.h"
#include "bench/SeededBoards.h"
#include "search/board/BoardGeometry.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kFarthest[] = {Board{{8, 6, 7, 2, 5, 4, 3, 0, 1}},
                               Board{{6, 4, 7, 8, 5, 0, 3, 2, 1}}};
constexpr std::size_t kRandomBoards = 1000;
constexpr std::uint64_t kRandomSeed = 20240611;

std::vector<Board> RandomBoards() {
    return SeededBoards(kRandomBoards, kRandomSeed, kGoal);
}

struct Case {
    std::string name;
    bool breadthFirst = false;
    std::vector<Board> starts;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"AStarManhattan/Farthest1", false, {kFarthest[0]}},
        {"AStarManhattan/Farthest2", false, {kFarthest[1]}},
        {"AStarManhattan/Random1000", false, RandomBoards()},
        {"BreadthFirst/WholeClass", true, {kFarthest[0]}},
    };
    return cases;
}

SearchRequest RequestOf(const Case& c) {
    if (c.breadthFirst) return {FindSearch("bfs"), nullptr, SearchWeight{}, kGoal, kGoal};
    return {FindSearch("astar"), FindEstimate("manhattan"), SearchWeight{}, kGoal, kGoal};
}

MinimalCounts RunMinimal(const Case& c, CMinimalAStar& astar, CMinimalBreadthFirst& breadthFirst,
                         const Board& start) {
    return c.breadthFirst ? breadthFirst.Solve(start.cells, kGoal.cells)
                          : astar.Solve(start.cells, kGoal.cells);
}

std::string BoardText(const Board& board) {
    std::string text;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        text += std::to_string(board.cells[cell]);
        text += cell == kBoardCells - 1 ? "" : cell % kBoardSide == kBoardSide - 1 ? "/" : " ";
    }
    return text;
}

std::string CountsText(bool found, std::int32_t expanded, std::int32_t generated, std::int32_t moves) {
    if (!found) return "not found";
    return std::to_string(expanded) + " expanded, " + std::to_string(generated) + " generated, " +
           std::to_string(moves) + " moves";
}

// Empty when the three agree on every board of the case, else what differs. Worked out once a
// case.
const std::string& Disagreement(const Case& c) {
    static std::map<std::string, std::string> found;
    const auto known = found.find(c.name);
    if (known != found.end()) return known->second;
    CSearcher searcher;
    CMinimalAStar astar;
    CMinimalBreadthFirst breadthFirst;
    SearchRequest request = RequestOf(c);
    std::string error;
    for (const Board& start : c.starts) {
        request.start = start;
        const MinimalCounts minimal = RunMinimal(c, astar, breadthFirst, start);
        const SearchResult solved = searcher.Solve(request);
        const std::optional<SearchCounts> counted = searcher.Count(request);
        const std::string want =
            CountsText(minimal.found, minimal.expanded, minimal.generated, minimal.moves);
        const std::string solveGot = CountsText(solved.outcome == SearchEnd::Found, solved.expanded,
                                                solved.generated, solved.moves);
        const std::string countGot =
            counted ? CountsText(true, counted->expanded, counted->generated, counted->moves)
                    : CountsText(false, 0, 0, 0);
        if (solveGot != want || countGot != want) {
            error = BoardText(start) + ": minimal " + want + "; Solve " + solveGot + "; Count " +
                    countGot;
            break;
        }
    }
    return found.emplace(c.name, std::move(error)).first->second;
}

bool Skipped(benchmark::State& state, const Case& c) {
    const std::string& error = Disagreement(c);
    if (error.empty()) return false;
    state.SkipWithError(error.c_str());
    return true;
}

void Finish(benchmark::State& state, const Case& c, std::int64_t expanded) {
    state.SetItemsProcessed(expanded);
    state.counters["boards"] = static_cast<double>(c.starts.size());
    state.counters["expanded"] = static_cast<double>(expanded) / static_cast<double>(state.iterations());
}

void Minimal(benchmark::State& state, const Case& c) {
    if (Skipped(state, c)) return;
    CMinimalAStar astar;
    CMinimalBreadthFirst breadthFirst;
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : c.starts) {
            const MinimalCounts counts = RunMinimal(c, astar, breadthFirst, start);
            expanded += counts.expanded;
            benchmark::DoNotOptimize(counts);
        }
    }
    Finish(state, c, expanded);
}

void CoreSolve(benchmark::State& state, const Case& c, ExpansionOrder order) {
    if (Skipped(state, c)) return;
    CSearcher searcher;
    SearchRequest request = RequestOf(c);
    request.order = order;
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : c.starts) {
            request.start = start;
            const SearchResult result = searcher.Solve(request);
            expanded += result.expanded;
            benchmark::DoNotOptimize(result);
        }
    }
    Finish(state, c, expanded);
}

void CoreCount(benchmark::State& state, const Case& c) {
    if (Skipped(state, c)) return;
    CSearcher searcher;
    SearchRequest request = RequestOf(c);
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : c.starts) {
            request.start = start;
            const std::optional<SearchCounts> counts = searcher.Count(request);
            expanded += counts ? counts->expanded : 0;
            benchmark::DoNotOptimize(counts);
        }
    }
    Finish(state, c, expanded);
}

// The console table, and after it each core run's time over the minimal run's of its case.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // A median wins over a mean, and either over the repetitions' own runs.
            int rank = 0;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") rank = 2;
                else if (run.aggregate_name == "mean") rank = 1;
                else continue;
            }
            Time& time = m_times[run.run_name.function_name];
            if (rank < time.rank) continue;
            if (rank > time.rank) time = {rank, 0, 0};
            time.sum += run.GetAdjustedRealTime();
            ++time.runs;
            time.unit = run.time_unit;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s %12s %10s\n", "core / minimal (real time)", "core", "minimal", "ratio");
        for (const Case& c : Cases()) {
            const auto minimal = m_times.find(c.name + "/Minimal");
            if (minimal == m_times.end()) continue;
            for (const char* side : {"/CoreSolve", "/CoreSolveOrder", "/CoreCount"}) {
                const auto core = m_times.find(c.name + side);
                if (core == m_times.end()) continue;
                const double coreTime = core->second.sum / core->second.runs;
                const double minimalTime = minimal->second.sum / minimal->second.runs;
                std::printf("%-40s %9.3f %s %9.3f %s %9.3f\n", (c.name + side).c_str(), coreTime,
                            benchmark::GetTimeUnitString(core->second.unit), minimalTime,
                            benchmark::GetTimeUnitString(minimal->second.unit),
                            coreTime / minimalTime);
            }
        }
        std::fflush(stdout);
    }

private:
    struct Time {
        int rank = -1;
        double sum = 0;
        int runs = 0;
        benchmark::TimeUnit unit = benchmark::kMillisecond;
    };
    std::map<std::string, Time> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark((c.name + "/Minimal").c_str(), Minimal, c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((c.name + "/CoreSolve").c_str(), CoreSolve, c,
                                     ExpansionOrder::Dropped)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((c.name + "/CoreSolveOrder").c_str(), CoreSolve, c,
                                     ExpansionOrder::Kept)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((c.name + "/CoreCount").c_str(), CoreCount, c)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const Case& c : Cases()) Disagreement(c);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

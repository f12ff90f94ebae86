#pragma once
// The benchmarks of searches side by side on the same boards, shared by the benches that time
// them: each iteration solves (the path, the order dropped, as --compare asks) or counts
// (CSearcher::Count, as a table by depth would) the search from every board, one searcher
// serving them all; items per second are boards expanded, "expanded" the boards expanded an
// iteration. A search that does not reach the goal skips its benchmark with its end.

#include "search/searches/Searcher.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

enum class TimedRun { Solve, Count };

inline void TimeSearch(benchmark::State& state, SearchRequest request,
                       const std::vector<Board>& starts, TimedRun run) {
    CSearcher searcher;
    std::int64_t expanded = 0;
    for (auto _ : state) {
        for (const Board& start : starts) {
            request.start = start;
            if (run == TimedRun::Count) {
                const std::optional<SearchCounts> counts = searcher.Count(request);
                if (!counts) {
                    state.SkipWithError("not found");
                    return;
                }
                expanded += counts->expanded;
                benchmark::DoNotOptimize(counts);
                continue;
            }
            const SearchResult result = searcher.Solve(request);
            if (result.outcome != SearchEnd::Found) {
                state.SkipWithError(std::string(SearchEndName(result.outcome)).c_str());
                return;
            }
            expanded += result.expanded;
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(expanded);
    state.counters["expanded"] =
        static_cast<double>(expanded) / static_cast<double>(state.iterations());
}

// A search of the tables by its words, and the name its benchmarks go by.
struct TimedSearch {
    const char* name;      // "astar/manhattan"
    const char* search;    // "astar"
    const char* estimate;  // "manhattan", nullptr for none
};

using TimedStarts = const std::vector<Board>& (*)();

inline void TimeNamedSearch(benchmark::State& state, TimedSearch timed, Board goal,
                            TimedStarts starts, TimedRun run) {
    const SearchRequest request{FindSearch(timed.search),
                                timed.estimate ? FindEstimate(timed.estimate) : nullptr,
                                SearchWeight{}, goal, goal, ExpansionOrder::Dropped};
    TimeSearch(state, request, starts(), run);
}

// <prefix>/<name>/Solve and <prefix>/<name>/Count for each search, from the boards `starts`
// gives to `goal`.
inline bool RegisterTimedSearches(const std::string& prefix,
                                  std::initializer_list<TimedSearch> searches, const Board& goal,
                                  TimedStarts starts) {
    for (const TimedSearch& timed : searches) {
        for (TimedRun run : {TimedRun::Solve, TimedRun::Count}) {
            const std::string name = prefix + "/" + timed.name +
                                     (run == TimedRun::Solve ? "/Solve" : "/Count");
            benchmark::RegisterBenchmark(name.c_str(), TimeNamedSearch, timed, goal, starts, run)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}

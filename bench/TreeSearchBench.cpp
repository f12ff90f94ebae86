// The tree searches: nodes added per second (items per second) by the counting search
// (CSearcher::Count) of A* with each estimate under RepeatCheck::Parent from a board 21 moves
// from the goal, and of breadth-first search under each check from one 12 moves away, where
// tree breadth-first search is still small; and the whole search with its order kept.

#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kTwentyOne{{5, 0, 1, 7, 3, 2, 8, 6, 4}};
constexpr Board kTwelve{{5, 4, 2, 7, 1, 3, 8, 6, 0}};

void Tree(benchmark::State& state, SearchRequest request, ExpansionOrder order) {
    CSearcher searcher;
    request.order = order;
    std::int64_t generated = 0;
    for (auto _ : state) {
        if (order == ExpansionOrder::Dropped) {
            const std::optional<SearchCounts> counts = searcher.Count(request);
            generated += counts ? counts->generated : 0;
            benchmark::DoNotOptimize(counts);
        } else {
            const SearchResult result = searcher.Solve(request);
            generated += result.generated;
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(generated);
}

const bool g_registered = [] {
    for (const EstimateRow& estimate : kEstimates) {
        SearchRequest request{FindSearch("astar"), &estimate, SearchWeight{}, kTwentyOne, kGoal};
        request.repeats = RepeatCheck::Parent;
        const std::string name = "TreeAStarParent/" + std::string(estimate.info.word);
        benchmark::RegisterBenchmark((name + "/count").c_str(), Tree, request,
                                     ExpansionOrder::Dropped)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/solve").c_str(), Tree, request,
                                     ExpansionOrder::Kept)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [word, repeats] :
         {std::pair{"parent", RepeatCheck::Parent}, std::pair{"none", RepeatCheck::None}}) {
        SearchRequest request{FindSearch("bfs"), nullptr, SearchWeight{}, kTwelve, kGoal};
        request.repeats = repeats;
        benchmark::RegisterBenchmark(("TreeBreadthFirst/" + std::string(word)).c_str(), Tree,
                                     request, ExpansionOrder::Dropped)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

#include "tools/analysis/ByDepth.h"

#include "search/board/BoardGeometry.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ShortestPath.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace {

constexpr std::int64_t kChunk = 16;

struct Task {
    std::int32_t rank = 0;
    std::int32_t depth = 0;
    bool sampled = false;  // a breadth-first search of the sample, else the exact searches
};

// The searches to run, the longest first so that no thread is left with a long one at the end.
std::vector<Task> Tasks(const StartsByDepth& starts, const StartsByDepth& sample) {
    std::vector<Task> tasks;
    for (std::size_t d = std::max(starts.size(), sample.size()); d-- > 0;) {
        const auto depth = static_cast<std::int32_t>(d);
        if (d < sample.size()) {
            for (std::int32_t rank : sample[d]) tasks.push_back({rank, depth, true});
        }
        if (d < starts.size()) {
            for (std::int32_t rank : starts[d]) tasks.push_back({rank, depth, false});
        }
    }
    return tasks;
}

void Add(CountSums& into, const SearchCounts& counts) {
    ++into.starts;
    into.expanded += counts.expanded;
    into.generated += counts.generated;
    into.moves += counts.moves;
}

void Add(CountSums& into, const CountSums& part) {
    into.starts += part.starts;
    into.expanded += part.expanded;
    into.generated += part.generated;
    into.moves += part.moves;
}

// The choices of every search that the table runs so.
std::vector<DepthColumn> ColumnsWhere(DepthRun run) {
    std::vector<DepthColumn> columns;
    for (const SearchChoice& choice : SearchChoices()) {
        if (choice.search->byDepth == run) {
            columns.push_back(choice);
        }
    }
    return columns;
}

// The columns' searches from the start added to their sums; false when one finds no path.
bool RunColumns(CSearcher& searcher, std::span<const DepthColumn> columns, SearchRequest& request,
                std::vector<CountSums>& sums) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        request.search = columns[i].search;
        request.estimate = columns[i].estimate;
        const std::optional<SearchCounts> counts = searcher.Count(request);
        if (!counts) return false;
        Add(sums[i], *counts);
    }
    return true;
}

// The task's searches added to its row; false when a search finds no path.
bool Run(CSearcher& searcher, const Board& goal, const Task& task, DepthRow& row) {
    SearchRequest request;
    request.start = PermutationAt(task.rank);
    request.goal = goal;
    if (task.sampled) return RunColumns(searcher, SampledColumns(), request, row.sampled);
    return RunColumns(searcher, ExactColumns(), request, row.exact);
}

struct Shared {
    const std::vector<Task>& tasks;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> failed{false};
};

// Takes chunks of tasks until none is left.
void Work(const Board& goal, Shared& shared, DepthTable& table) {
    CSearcher searcher;
    const auto count = static_cast<std::int64_t>(shared.tasks.size());
    for (;;) {
        const std::int64_t begin = shared.next.fetch_add(kChunk);
        if (begin >= count) return;
        const std::int64_t end = std::min(begin + kChunk, count);
        for (std::int64_t i = begin; i < end; ++i) {
            const Task& task = shared.tasks[static_cast<std::size_t>(i)];
            if (!Run(searcher, goal, task, table[static_cast<std::size_t>(task.depth)])) {
                shared.failed = true;
            }
        }
        shared.done += end - begin;
    }
}

void Report(const Shared& shared, const DepthProgress& progress) {
    const auto total = static_cast<std::int64_t>(shared.tasks.size());
    while (shared.done.load() < total) {
        progress(shared.done.load(), total);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    progress(total, total);
}

double Mean(std::int64_t sum, std::int64_t starts) {
    return starts == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(starts);
}

// Sum over i = 1..d of b^i.
double PowerSum(double b, std::int32_t depth) {
    double sum = 0.0;
    double power = 1.0;
    for (std::int32_t i = 0; i < depth; ++i) {
        power *= b;
        sum += power;
    }
    return sum;
}

}  // namespace

std::span<const DepthColumn> ExactColumns() {
    static const std::vector<DepthColumn> columns = ColumnsWhere(DepthRun::EveryStart);
    return columns;
}

std::span<const DepthColumn> SampledColumns() {
    static const std::vector<DepthColumn> columns = ColumnsWhere(DepthRun::Sample);
    return columns;
}

double CountSums::MeanExpanded() const {
    return Mean(expanded, starts);
}

double CountSums::MeanGenerated() const {
    return Mean(generated, starts);
}

double CountSums::MeanMoves() const {
    return Mean(moves, starts);
}

StartsByDepth GroupStartsByDepth(const Board& goal) {
    const DistanceTable table(goal);
    StartsByDepth starts;
    for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
        const std::optional<std::int32_t> depth = table.Distance(PermutationAt(rank));
        if (!depth) continue;
        if (starts.size() <= static_cast<std::size_t>(*depth)) starts.resize(*depth + 1);
        starts[*depth].push_back(rank);
    }
    return starts;
}

std::vector<std::int32_t> SampleStarts(std::span<const std::int32_t> starts, std::size_t count,
                                       std::mt19937_64& draws) {
    std::vector<std::int32_t> all(starts.begin(), starts.end());
    if (all.size() <= count) return all;
    for (std::size_t i = 0; i < count; ++i) {
        std::swap(all[i], all[i + draws() % (all.size() - i)]);
    }
    all.resize(count);
    return all;
}

StartsByDepth SampleByDepth(const StartsByDepth& starts, std::uint64_t seed) {
    std::mt19937_64 draws(seed);
    StartsByDepth sample;
    for (const std::vector<std::int32_t>& atDepth : starts) {
        sample.push_back(SampleStarts(atDepth, kBreadthFirstSample, draws));
    }
    return sample;
}

std::optional<double> EffectiveBranching(double generated, std::int32_t depth) {
    if (depth <= 0 || !(generated > 0.0)) return std::nullopt;
    // The sum grows with b, is 0 at b = 0 and at least N at b = N: the root lies between.
    double low = 0.0;
    double high = std::max(generated, 1.0);
    while (high - low > 1e-12 * std::max(1.0, high)) {
        const double middle = (low + high) / 2.0;
        if (middle <= low || middle >= high) break;
        (PowerSum(middle, depth) < generated ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

std::optional<DepthTable> TabulateByDepth(const Board& goal, const StartsByDepth& starts,
                                          const StartsByDepth& sample, unsigned jobs,
                                          const DepthProgress& progress) {
    const std::vector<Task> tasks = Tasks(starts, sample);
    Shared shared{tasks};
    jobs = std::max(1u, jobs);
    const std::size_t depths = std::max(starts.size(), sample.size());
    std::vector<DepthTable> parts(jobs, DepthTable(depths));
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) {
        workers.emplace_back([&, j] { Work(goal, shared, parts[j]); });
    }
    if (progress) Report(shared, progress);
    for (std::thread& w : workers) w.join();
    if (shared.failed) return std::nullopt;
    DepthTable total(depths);
    for (const DepthTable& part : parts) {
        for (std::size_t d = 0; d < depths; ++d) {
            for (std::size_t i = 0; i < total[d].exact.size(); ++i) {
                Add(total[d].exact[i], part[d].exact[i]);
            }
            for (std::size_t i = 0; i < total[d].sampled.size(); ++i) {
                Add(total[d].sampled[i], part[d].sampled[i]);
            }
        }
    }
    return total;
}

std::optional<DepthTable> RunByDepth(const Board& goal, unsigned jobs,
                                     const DepthProgress& progress) {
    if (!IsPermutationBoard(goal)) return std::nullopt;
    const StartsByDepth starts = GroupStartsByDepth(goal);
    return TabulateByDepth(goal, starts, SampleByDepth(starts, kBreadthFirstSeed), jobs, progress);
}

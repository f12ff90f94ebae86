/*
 * Worker threads search from every permutation board and tally the outcomes, which are then added
 * up into one result. RunSweep builds the distance table before any thread starts, and the workers
 * only read it. They share two atomic counters, one handing out ranks and one reporting progress,
 * while each keeps its own searcher and its own SweepResult, so the tallies need no lock.
 */
#include "tools/analysis/Sweep.h"

#include "search/board/BoardGeometry.h"
#include "tools/analysis/FastSearch.h"
#include "tools/analysis/ShortestPath.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t kChunk = 4096;

void Compare(ShortestComparison& into, std::int32_t shortest, const SearchSummary& s) {
    ++into.optimalHist[shortest];
    // Only a Found path has a length to compare; an excess of 0 means that it was a shortest one.
    if (s.outcome == SearchOutcome::Found) ++into.excessHist[s.pathLength - shortest];
}

// A start is solvable exactly when the distance table reaches it, so one look-up serves the
// count and the comparison.
void Count(SweepResult& into, const Board& start, const SearchSummary& s,
           const DistanceTable& table) {
    ++into.boards;
    if (const std::optional<std::int32_t> shortest = table.Distance(start)) {
        ++into.solvable;
        Compare(into.comparison, *shortest, s);
    }
    ++into.nodesHist[s.nodes];
    switch (s.outcome) {
        case SearchOutcome::Found:
            ++into.found;
            ++into.foundPathHist[s.pathLength];
            break;
        case SearchOutcome::Exhausted: ++into.exhausted; break;
        default: ++into.gaveUp; break;
    }
}

void Merge(Histogram& into, const Histogram& part) {
    for (const auto& [k, v] : part) into[k] += v;
}

void Merge(SweepResult& into, const SweepResult& part) {
    into.boards += part.boards;
    into.solvable += part.solvable;
    into.found += part.found;
    into.exhausted += part.exhausted;
    into.gaveUp += part.gaveUp;
    Merge(into.nodesHist, part.nodesHist);
    Merge(into.foundPathHist, part.foundPathHist);
    Merge(into.comparison.optimalHist, part.comparison.optimalHist);
    Merge(into.comparison.excessHist, part.comparison.excessHist);
}

// Takes chunks of board ranks until none is left.
void Work(const Board& goal, const DistanceTable& table, std::atomic<std::int64_t>& next,
          std::atomic<std::int64_t>& done, SweepResult& result) {
    FastSearcher fast(goal);
    for (;;) {
        // fetch_add gives each worker a range of its own. With 362,880 boards there are 89 chunks,
        // and the last is cut by the min to 2,432 boards. The counter may run past the end, which
        // tells a worker to stop.
        const std::int64_t begin = next.fetch_add(kChunk);
        if (begin >= kPermutationCount) return;
        const std::int64_t end = std::min<std::int64_t>(begin + kChunk, kPermutationCount);
        for (std::int64_t i = begin; i < end; ++i) {
            const Board start = PermutationAt(static_cast<std::int32_t>(i));
            Count(result, start, fast.Search(start), table);
        }
        done += end - begin;
    }
}

}  // namespace

double HistMean(const Histogram& hist) {
    double sum = 0.0;
    std::int64_t boards = 0;
    for (const auto& [value, count] : hist) {
        // For {2: 3, 5: 1} the sum is 2 * 3 + 5 * 1 = 11 over 4 boards, a mean of 2.75.
        sum += static_cast<double>(value) * static_cast<double>(count);
        boards += count;
    }
    return boards == 0 ? 0.0 : sum / static_cast<double>(boards);
}

std::int32_t HistMax(const Histogram& hist) {
    // A map is ordered by key, so its last entry has the largest value.
    return hist.empty() ? 0 : hist.rbegin()->first;
}

double SweepResult::MeanFoundPath() const {
    return HistMean(foundPathHist);
}

std::int32_t SweepResult::MaxFoundPath() const {
    return HistMax(foundPathHist);
}

std::optional<SweepResult> RunSweep(const Board& goal, unsigned jobs,
                                    const SweepProgress& progress) {
    if (!IsPermutationBoard(goal)) return std::nullopt;
    jobs = std::max(1u, jobs);
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    const DistanceTable table(goal);
    // Sized before the threads start and not resized after, since each worker holds a reference to
    // its element.
    std::vector<SweepResult> parts(jobs);
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) {
        workers.emplace_back([&, j] { Work(goal, table, next, done, parts[j]); });
    }
    if (progress) {
        // Progress is reported on the calling thread, which looks at the counter ten times a
        // second or so.
        while (done.load() < kPermutationCount) {
            progress(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress(kPermutationCount);
    }
    // The parts may be read only after the join, once no worker can still write to them.
    for (std::thread& w : workers) w.join();
    SweepResult total;
    for (const SweepResult& part : parts) Merge(total, part);
    return total;
}

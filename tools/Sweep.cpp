/*
 * Searches from every permutation of 0 to 8 towards one goal and sums up how the searches ended.
 * Threads claim ranges of permutation indices from a shared counter, and each fills a result of
 * its own, so counting needs no lock; the parts are merged once all threads have been joined. For
 * a permutation goal a distance table is built first and shared by the threads, which adds the
 * solvable count and a comparison with the shortest lengths. The writers print the merged result
 * as text or JSON and mark the comparison as not applicable when there is none.
 */
#include "tools/Sweep.h"

#include "tools/BoardParser.h"
#include "tools/FastSearch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iomanip>
#include <optional>
#include <string>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// Start boards per claim. 362880 boards make 88 full chunks and a last one of 2432.
constexpr std::int64_t kChunk = 4096;

// Takes a solvable start. Its shortest length is counted whatever the outcome, but extra moves
// only for Found, where the path reaches the goal: a path of 46 against a shortest length of 20
// counts under 26.
void Compare(ShortestComparison& into, std::int32_t shortest, const SearchSummary& s) {
    ++into.optimalHist[shortest];
    if (s.outcome == SearchOutcome::Found) ++into.excessHist[s.pathLength - shortest];
}

// A start is solvable exactly when the distance table (there for a permutation goal) reaches
// it, so one look-up serves the count and the comparison.
void Count(SweepResult& into, const Board& start, const SearchSummary& s,
           const DistanceTable* table) {
    ++into.boards;
    const std::optional<std::int32_t> shortest = table ? table->Distance(start) : std::nullopt;
    // A distance implies a table, and Work creates the comparison whenever there is a table, so
    // the dereference below holds.
    if (shortest) {
        ++into.solvable;
        Compare(*into.comparison, *shortest, s);
    }
    ++into.nodesHist[s.nodes];
    switch (s.outcome) {
        case SearchOutcome::Found:
            ++into.found;
            ++into.foundPathHist[s.pathLength];
            break;
        case SearchOutcome::Exhausted: ++into.exhausted; break;
        // Everything that is neither Found nor Exhausted lands here, so the three counts add up to
        // `boards`.
        default: ++into.gaveUp; break;
    }
}

void Merge(Histogram& into, const Histogram& part) {
    // A value missing from `into` starts at 0, so the two histograms need not share their keys.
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
    // With a goal that isn't a permutation no part has a comparison, so the total keeps none and
    // the writers show it as not applicable.
    if (!part.comparison) return;
    if (!into.comparison) into.comparison.emplace();
    Merge(into.comparison->optimalHist, part.comparison->optimalHist);
    Merge(into.comparison->excessHist, part.comparison->excessHist);
}

// Takes chunks of board indices until none is left. `table` is there for a permutation goal.
void Work(const Board& goal, const DistanceTable* table, std::atomic<std::int64_t>& next,
          std::atomic<std::int64_t>& done, SweepResult& result) {
    if (table) result.comparison.emplace();
    // Goals that are not permutations of 0 to 8 go through the program's own engine.
    std::optional<FastSearcher> fast;
    // Each thread builds its own searcher and keeps it for all its boards.
    if (IsPermutationBoard(goal)) fast.emplace(goal);
    for (;;) {
        // The atomic step gives each index to exactly one thread. The counter runs past the end,
        // as each thread finishes on a claim that starts beyond the last board.
        const std::int64_t begin = next.fetch_add(kChunk);
        if (begin >= kPermutationCount) return;
        const std::int64_t end = std::min(begin + kChunk, kPermutationCount);
        for (std::int64_t i = begin; i < end; ++i) {
            const Board start = PermutationAt(i);
            Count(result, start, fast ? fast->Search(start) : EngineSummary(start, goal), table);
        }
        // Added after the whole chunk has been counted, so progress moves in steps of up to 4096
        // boards.
        done += end - begin;
    }
}

void WriteHistText(std::ostream& out, const char* title, const Histogram& hist) {
    out << title << '\n';
    for (const auto& [value, count] : hist) {
        out << "  " << std::setw(5) << value << "  " << std::setw(7) << count << '\n';
    }
}

void WriteHistJson(std::ostream& out, const Histogram& hist) {
    out << '{';
    const char* separator = "";
    for (const auto& [value, count] : hist) {
        // The value is quoted because JSON object keys must be strings, as in {"20":5}.
        out << separator << '"' << value << "\":" << count;
        separator = ",";
    }
    out << '}';
}

void WriteComparisonSummary(std::ostream& out, const std::optional<ShortestComparison>& c) {
    if (!c) {
        out << "shortest length of solvable boards: n/a (the goal is not a permutation of 0 to 8)\n"
            << "extra moves of Found boards: n/a\n";
        return;
    }
    // The means come out with two fixed decimals, a format that WriteSweepText has already set on
    // the stream.
    out << "shortest length of solvable boards: mean " << HistMean(c->optimalHist) << ", max "
        << HistMax(c->optimalHist) << '\n'
        << "extra moves of Found boards (path length minus shortest): mean "
        << HistMean(c->excessHist) << ", max " << HistMax(c->excessHist) << '\n';
}

// Continues the object that WriteSweepJson has opened, hence the leading comma in both branches.
// The keys are the same with and without a comparison.
void WriteComparisonJson(std::ostream& out, const std::optional<ShortestComparison>& c) {
    if (!c) {
        out << ",\"optimal_hist\":null,\"optimal_mean\":null,\"optimal_max\":null"
            << ",\"excess_hist\":null,\"excess_mean\":null,\"excess_max\":null";
        return;
    }
    out << ",\"optimal_hist\":";
    WriteHistJson(out, c->optimalHist);
    out << ",\"optimal_mean\":" << HistMean(c->optimalHist)
        << ",\"optimal_max\":" << HistMax(c->optimalHist) << ",\"excess_hist\":";
    WriteHistJson(out, c->excessHist);
    out << ",\"excess_mean\":" << HistMean(c->excessHist)
        << ",\"excess_max\":" << HistMax(c->excessHist);
}

}  // namespace

// Mean of the values weighted by their board counts: 3 boards at 2 and 1 board at 4 give 10 / 4 =
// 2.5. An empty histogram gives 0 rather than a division by zero.
double HistMean(const Histogram& hist) {
    double sum = 0.0;
    std::int64_t boards = 0;
    for (const auto& [value, count] : hist) {
        sum += static_cast<double>(value) * static_cast<double>(count);
        boards += count;
    }
    return boards == 0 ? 0.0 : sum / static_cast<double>(boards);
}

std::int32_t HistMax(const Histogram& hist) {
    // The keys are kept in ascending order, so the last one is the largest.
    return hist.empty() ? 0 : hist.rbegin()->first;
}

double SweepResult::MeanFoundPath() const {
    return HistMean(foundPathHist);
}

std::int32_t SweepResult::MaxFoundPath() const {
    return HistMax(foundPathHist);
}

// Reads the index as digits with falling radices, each digit picking from the values still left.
// Index 40320 gives 40320 / 8! = 1, so the first cell is 1; the rest is 0, and the other cells
// take the smallest value left: 1 0 2 3 4 5 6 7 8. An index outside the range would pick past the
// end of `left`.
Board PermutationAt(std::int64_t index) {
    std::vector<std::int32_t> left{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::int64_t radix = kPermutationCount;
    Board board;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        radix /= kBoardCells - cell;
        const auto pick = static_cast<std::size_t>(index / radix);
        index %= radix;
        // `left` stays sorted after each removal, which is what makes the order lexicographic.
        board.cells[cell] = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return board;
}

SweepResult RunSweep(const Board& goal, unsigned jobs, const SweepProgress& progress) {
    // Zero jobs would start no thread, and the progress loop below would then wait forever.
    jobs = std::max(1u, jobs);
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::optional<DistanceTable> table;
    // Finished before the threads start; from then on they only read it.
    if (IsPermutationBoard(goal)) table.emplace(goal);
    const DistanceTable* shared = table ? &*table : nullptr;
    // Sized once and not grown later, because the threads hold references to its elements.
    std::vector<SweepResult> parts(jobs);
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) {
        // `j` is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        workers.emplace_back([&, j] { Work(goal, shared, next, done, parts[j]); });
    }
    if (progress) {
        // Progress is reported from the calling thread, about every 100 ms, while the workers run.
        while (done.load() < kPermutationCount) {
            progress(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress(kPermutationCount);
    }
    // The parts may be read only after the join, when no thread writes to them any more.
    for (std::thread& w : workers) w.join();
    SweepResult total;
    for (const SweepResult& part : parts) Merge(total, part);
    return total;
}

void WriteSweepText(std::ostream& out, const Board& goal, const SweepResult& r) {
    out << "goal        " << FormatBoard(goal) << '\n'
        << "boards      " << r.boards << '\n'
        << "solvable    " << (IsPermutationBoard(goal) ? std::to_string(r.solvable) : "n/a")
        << '\n'
        << "Found       " << r.found << '\n'
        << "Exhausted   " << r.exhausted << '\n'
        << "GaveUp      " << r.gaveUp << '\n'
        << "path length of Found boards: mean " << std::fixed << std::setprecision(2)
        << r.MeanFoundPath() << ", max " << r.MaxFoundPath() << '\n';
    WriteComparisonSummary(out, r.comparison);
    WriteHistText(out, "final node count   boards", r.nodesHist);
    WriteHistText(out, "path length   Found boards", r.foundPathHist);
    // The summary above has already printed "n/a" for the comparison, so its histograms are simply
    // left out.
    if (!r.comparison) return;
    WriteHistText(out, "shortest length   solvable boards", r.comparison->optimalHist);
    WriteHistText(out, "extra moves   Found boards", r.comparison->excessHist);
}

void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& r) {
    // The precision set here stays on the stream and so applies to the means in
    // WriteComparisonJson too.
    out << "{\"goal\":\"" << FormatBoard(goal) << "\",\"boards\":" << r.boards
        << ",\"solvable\":" << (IsPermutationBoard(goal) ? std::to_string(r.solvable) : "null")
        << ",\"Found\":" << r.found
        << ",\"Exhausted\":" << r.exhausted << ",\"GaveUp\":" << r.gaveUp
        << ",\"found_path_mean\":" << std::setprecision(6) << r.MeanFoundPath()
        << ",\"found_path_max\":" << r.MaxFoundPath() << ",\"nodes_hist\":";
    WriteHistJson(out, r.nodesHist);
    out << ",\"found_path_hist\":";
    WriteHistJson(out, r.foundPathHist);
    WriteComparisonJson(out, r.comparison);
    out << "}\n";
}

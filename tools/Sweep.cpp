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

constexpr std::int64_t kChunk = 4096;

int InversionParity(const Board& board) {
    int inversions = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        for (int j = i + 1; j < kBoardCells; ++j) {
            const std::int32_t a = board.cells[i];
            const std::int32_t b = board.cells[j];
            if (a != 0 && b != 0 && a > b) ++inversions;
        }
    }
    return inversions % 2;
}

void Count(SweepResult& into, const Board& start, const Board& goal, const SearchSummary& s) {
    ++into.boards;
    if (IsSolvable(start, goal)) ++into.solvable;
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

void Merge(SweepResult& into, const SweepResult& part) {
    into.boards += part.boards;
    into.solvable += part.solvable;
    into.found += part.found;
    into.exhausted += part.exhausted;
    into.gaveUp += part.gaveUp;
    for (const auto& [k, v] : part.nodesHist) into.nodesHist[k] += v;
    for (const auto& [k, v] : part.foundPathHist) into.foundPathHist[k] += v;
}

// Takes chunks of board indices until none is left.
void Work(const Board& goal, std::atomic<std::int64_t>& next, std::atomic<std::int64_t>& done,
          SweepResult& result) {
    // Goals that are not permutations of 0 to 8 go through the program's own engine.
    std::optional<FastSearcher> fast;
    if (IsPermutationBoard(goal)) fast.emplace(goal);
    for (;;) {
        const std::int64_t begin = next.fetch_add(kChunk);
        if (begin >= kPermutationCount) return;
        const std::int64_t end = std::min(begin + kChunk, kPermutationCount);
        for (std::int64_t i = begin; i < end; ++i) {
            const Board start = PermutationAt(i);
            Count(result, start, goal, fast ? fast->Search(start) : EngineSummary(start, goal));
        }
        done += end - begin;
    }
}

void WriteHistText(std::ostream& out, const char* title,
                   const std::map<std::int32_t, std::int64_t>& hist) {
    out << title << '\n';
    for (const auto& [value, count] : hist) {
        out << "  " << std::setw(5) << value << "  " << std::setw(7) << count << '\n';
    }
}

void WriteHistJson(std::ostream& out, const std::map<std::int32_t, std::int64_t>& hist) {
    out << '{';
    const char* separator = "";
    for (const auto& [value, count] : hist) {
        out << separator << '"' << value << "\":" << count;
        separator = ",";
    }
    out << '}';
}

}  // namespace

double SweepResult::MeanFoundPath() const {
    if (found == 0) return 0.0;
    double sum = 0.0;
    for (const auto& [length, count] : foundPathHist) sum += static_cast<double>(length) * count;
    return sum / static_cast<double>(found);
}

std::int32_t SweepResult::MaxFoundPath() const {
    return foundPathHist.empty() ? 0 : foundPathHist.rbegin()->first;
}

Board PermutationAt(std::int64_t index) {
    std::vector<std::int32_t> left{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::int64_t radix = kPermutationCount;
    Board board;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        radix /= kBoardCells - cell;
        const auto pick = static_cast<std::size_t>(index / radix);
        index %= radix;
        board.cells[cell] = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return board;
}

bool IsSolvable(const Board& start, const Board& goal) {
    return IsPermutationBoard(start) && IsPermutationBoard(goal) &&
           InversionParity(start) == InversionParity(goal);
}

SweepResult RunSweep(const Board& goal, unsigned jobs, const SweepProgress& progress) {
    jobs = std::max(1u, jobs);
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::vector<SweepResult> parts(jobs);
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) {
        workers.emplace_back([&, j] { Work(goal, next, done, parts[j]); });
    }
    if (progress) {
        while (done.load() < kPermutationCount) {
            progress(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress(kPermutationCount);
    }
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
    WriteHistText(out, "final node count   boards", r.nodesHist);
    WriteHistText(out, "path length   Found boards", r.foundPathHist);
}

void WriteSweepJson(std::ostream& out, const Board& goal, const SweepResult& r) {
    out << "{\"goal\":\"" << FormatBoard(goal) << "\",\"boards\":" << r.boards
        << ",\"solvable\":" << (IsPermutationBoard(goal) ? std::to_string(r.solvable) : "null")
        << ",\"Found\":" << r.found
        << ",\"Exhausted\":" << r.exhausted << ",\"GaveUp\":" << r.gaveUp
        << ",\"found_path_mean\":" << std::setprecision(6) << r.MeanFoundPath()
        << ",\"found_path_max\":" << r.MaxFoundPath() << ",\"nodes_hist\":";
    WriteHistJson(out, r.nodesHist);
    out << ",\"found_path_hist\":";
    WriteHistJson(out, r.foundPathHist);
    out << "}\n";
}

#pragma once
// The searches students compare, by the shortest solution length of their start: for each
// length d, the number of starts at d and the sums of each search's counts over them, from
// which the means and the effective branching factor follow. Every search that takes an
// estimate runs with each estimate from every start; a search that takes none (breadth-first,
// which nears all 9!/2 boards at the larger lengths) from a sample drawn with a fixed seed. The
// searches are the core's (search/searches/), counting only.

#include "search/board/Board.h"
#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"
#include "search/searches/Searches.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

// The sample: up to this many starts of each length, drawn by std::mt19937_64
// seeded with kBreadthFirstSeed (see SampleStarts).
inline constexpr std::size_t kBreadthFirstSample = 100;
inline constexpr std::uint64_t kBreadthFirstSeed = 20240607;

// A column of the table: a search with its estimate (nullptr for one that takes none), its
// weight the default.
using DepthColumn = SearchChoice;

// The searches that run from every start (DepthRun::EveryStart), each that takes an estimate
// with each estimate, in the order of the tables.
std::span<const DepthColumn> ExactColumns();
// The searches that run from every start where they stay within a budget, else from the sample
// (DepthRun::WithinBudget; see BudgetedCell).
std::span<const DepthColumn> BudgetedColumns();
// The searches that run from the sample (DepthRun::Sample).
std::span<const DepthColumn> SampledColumns();

// The sums of one search's counts over some starts.
struct CountSums {
    std::int64_t starts = 0;
    std::int64_t expanded = 0;
    std::int64_t generated = 0;
    std::int64_t moves = 0;
    std::int64_t childrenMade = 0;

    double MeanExpanded() const;
    double MeanGenerated() const;
    double MeanChildren() const;
    double MeanMoves() const;
    friend bool operator==(const CountSums&, const CountSums&) = default;
};

// How one length of a budgeted column was run. Its search runs first from the sample of the
// length (the breadth-first sample), each search and the sample's sum within
// kSampleBudget expansions: where they pass it, nothing is shown (None). Where the sample's mean
// expansions times the starts of the length stay within kEveryStartBudget, the search runs
// from every start (EveryStart; a search that passes that budget all the same leaves the
// sample's sums); else the sample's sums stand (Sample). The budgets count expansions, not
// time, so the table is the same on every machine.
enum class CellRun { EveryStart, Sample, None };

inline constexpr std::int64_t kSampleBudget = 40'000'000;
inline constexpr std::int64_t kEveryStartBudget = 40'000'000;

struct DepthBudgets {
    std::int64_t sample = kSampleBudget;
    std::int64_t everyStart = kEveryStartBudget;
};

struct BudgetedCell {
    CellRun run = CellRun::None;
    CountSums sums;

    friend bool operator==(const BudgetedCell&, const BudgetedCell&) = default;
};

struct DepthRow {
    std::vector<CountSums> exact = std::vector<CountSums>(ExactColumns().size());  // every start
    std::vector<CountSums> sampled = std::vector<CountSums>(SampledColumns().size());
    std::vector<BudgetedCell> budgeted = std::vector<BudgetedCell>(BudgetedColumns().size());

    std::int64_t Starts() const { return exact.front().starts; }
    friend bool operator==(const DepthRow&, const DepthRow&) = default;
};

// Rows by shortest length, from 0 to the largest.
using DepthTable = std::vector<DepthRow>;

// The ranks (search/board/BoardGeometry.h) of the starts at each shortest length, ascending: starts
// [d] holds those d moves from the goal.
using StartsByDepth = std::vector<std::vector<std::int32_t>>;

StartsByDepth GroupStartsByDepth(const Board& goal);

// Up to `count` of the starts, the same for the same seed: a partial Fisher-Yates shuffle of
// the starts as given, whose step i swaps place i with place i + (draw mod (n - i)), each draw
// the generator's next output. The generator goes on from one call to the next.
std::vector<std::int32_t> SampleStarts(std::span<const std::int32_t> starts, std::size_t count,
                                       std::mt19937_64& draws);

// The samples of breadth-first search: for each length in turn from 0, SampleStarts with
// kBreadthFirstSample and one generator seeded with `seed`.
StartsByDepth SampleByDepth(const StartsByDepth& starts, std::uint64_t seed);

// The b that solves N + 1 = 1 + b + b^2 + ... + b^d for N generated boards at depth d, to
// within 1e-12; nothing for d = 0 (the equation then holds for no b unless N = 0, and for every
// b when it does) or for N <= 0.
std::optional<double> EffectiveBranching(double generated, std::int32_t depth);

// Called now and then with the number of searches done and to do.
using DepthProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// The table over the starts given and the sample given, on `jobs` threads. The goal must be a
// permutation board; nothing when a start cannot reach it.
std::optional<DepthTable> TabulateByDepth(const Board& goal, const StartsByDepth& starts,
                           const StartsByDepth& sample, unsigned jobs,
                           const DepthProgress& progress = {}, DepthBudgets budgets = {});

// The table over every start that can reach the goal, with the breadth-first sample drawn with
// kBreadthFirstSeed; nothing, at once, when the goal is not a permutation of 0 to 8.
std::optional<DepthTable> RunByDepth(const Board& goal, unsigned jobs,
                                     const DepthProgress& progress = {});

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

// Tasks per claim. The longest searches lie together at the front of the list, so a larger chunk
// would leave more of them to a single thread.
constexpr std::int64_t kChunk = 16;

// One piece of work for a thread: the exact searches from a start, the sampled searches from
// a start of the sample, the whole sample of one length of a budgeted column, or a budgeted
// column from one start.
enum class TaskKind { Exact, Sampled, BudgetedSample, BudgetedStart };

struct Task {
    std::int32_t rank = 0;
    std::int32_t depth = 0;
    TaskKind kind = TaskKind::Exact;
    std::int32_t column = 0;  // of a budgeted task
};

// The searches to run, the longest first so that no thread is left with a long one at the end.
std::vector<Task> Tasks(const StartsByDepth& starts, const StartsByDepth& sample) {
    std::vector<Task> tasks;
    for (std::size_t d = std::max(starts.size(), sample.size()); d-- > 0;) {
        const auto depth = static_cast<std::int32_t>(d);
        if (d < sample.size()) {
            for (std::size_t c = 0; c < BudgetedColumns().size(); ++c) {
                tasks.push_back({0, depth, TaskKind::BudgetedSample, static_cast<std::int32_t>(c)});
            }
            for (std::int32_t rank : sample[d]) tasks.push_back({rank, depth, TaskKind::Sampled});
        }
        if (d < starts.size()) {
            for (std::int32_t rank : starts[d]) tasks.push_back({rank, depth, TaskKind::Exact});
        }
    }
    return tasks;
}

void Add(CountSums& into, const SearchCounts& counts) {
    ++into.starts;
    into.expanded += counts.expanded;
    into.generated += counts.generated;
    into.childrenMade += counts.childrenMade;
    into.moves += counts.moves;
}

void Add(CountSums& into, const CountSums& part) {
    into.starts += part.starts;
    into.expanded += part.expanded;
    into.generated += part.generated;
    into.childrenMade += part.childrenMade;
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

SearchRequest RequestFrom(std::int32_t rank, const Board& goal, const DepthColumn& column,
                          std::int64_t budget = kDefaultBudget) {
    SearchRequest request;
    request.search = column.search;
    request.estimate = column.estimate;
    request.start = PermutationAt(rank);
    request.goal = goal;
    request.budget = static_cast<std::int32_t>(std::min<std::int64_t>(budget, kDefaultBudget));
    return request;
}

// The columns' searches from the start added to their sums; false when one finds no path.
bool RunColumns(CSearcher& searcher, std::span<const DepthColumn> columns, std::int32_t rank,
                const Board& goal, std::vector<CountSums>& sums) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<SearchCounts> counts =
            searcher.Count(RequestFrom(rank, goal, columns[i]));
        if (!counts) return false;
        Add(sums[i], *counts);
    }
    return true;
}

// The sample of one length of a budgeted column, within `budget` expansions in all: the cell's
// sums with run Sample, or run None where the budget runs out first.
BudgetedCell RunSample(CSearcher& searcher, const DepthColumn& column, const Board& goal,
                       std::span<const std::int32_t> sample, std::int64_t budget) {
    BudgetedCell cell;
    for (std::int32_t rank : sample) {
        const std::int64_t left = budget - cell.sums.expanded;
        const std::optional<SearchCounts> counts =
            searcher.Count(RequestFrom(rank, goal, column, left));
        if (!counts) return {};
        Add(cell.sums, *counts);
    }
    cell.run = CellRun::Sample;
    return cell;
}

struct Shared {
    const std::vector<Task>& tasks;
    const StartsByDepth& sample;
    DepthBudgets budgets;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> failed{false};
};

// The task's searches added to its row; false when a search that must find a path finds none.
// A budgeted search from one start that passes its budget leaves its cell with run Sample.
bool Run(CSearcher& searcher, const Board& goal, const Shared& shared, const Task& task,
         DepthRow& row) {
    const auto column = static_cast<std::size_t>(task.column);
    switch (task.kind) {
        case TaskKind::Exact: return RunColumns(searcher, ExactColumns(), task.rank, goal, row.exact);
        case TaskKind::Sampled:
            return RunColumns(searcher, SampledColumns(), task.rank, goal, row.sampled);
        case TaskKind::BudgetedSample:
            row.budgeted[column] =
                RunSample(searcher, BudgetedColumns()[column], goal,
                          shared.sample[static_cast<std::size_t>(task.depth)], shared.budgets.sample);
            return true;
        case TaskKind::BudgetedStart: {
            BudgetedCell& cell = row.budgeted[column];
            const std::optional<SearchCounts> counts = searcher.Count(
                RequestFrom(task.rank, goal, BudgetedColumns()[column], shared.budgets.everyStart));
            if (counts) Add(cell.sums, *counts);
            else cell.run = CellRun::Sample;
            return true;
        }
    }
    return false;
}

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
            if (!Run(searcher, goal, shared, task, table[static_cast<std::size_t>(task.depth)])) {
                shared.failed = true;
            }
        }
        shared.done += end - begin;
    }
}

void Report(const Shared& shared, std::int64_t doneBefore, std::int64_t total,
            const DepthProgress& progress) {
    const auto tasks = static_cast<std::int64_t>(shared.tasks.size());
    while (shared.done.load() < tasks) {
        progress(doneBefore + shared.done.load(), total);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    progress(doneBefore + tasks, total);
}

// Runs the tasks on `jobs` threads, each into a table of its own: the tables, or nothing where
// a search that must find a path found none.
std::optional<std::vector<DepthTable>> RunTasks(const Board& goal, const std::vector<Task>& tasks,
                                                const StartsByDepth& sample, DepthBudgets budgets,
                                                std::size_t depths, unsigned jobs, CellRun initial,
                                                const DepthProgress& progress,
                                                std::int64_t doneBefore, std::int64_t total) {
    Shared shared{tasks, sample, budgets};
    std::vector<DepthTable> parts(jobs, DepthTable(depths));
    for (DepthTable& part : parts) {
        for (DepthRow& row : part) {
            for (BudgetedCell& cell : row.budgeted) cell.run = initial;
        }
    }
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) {
        workers.emplace_back([&, j] { Work(goal, shared, parts[j]); });
    }
    if (progress) Report(shared, doneBefore, total, progress);
    for (std::thread& w : workers) w.join();
    if (shared.failed) return std::nullopt;
    return parts;
}

// The cells whose sample fits, and whose mean expansions from the sample times the starts of
// their length fit too: the starts each runs from, as tasks.
std::vector<Task> EveryStartTasks(const DepthTable& table, const StartsByDepth& starts,
                                  std::int64_t budget) {
    std::vector<Task> tasks;
    for (std::size_t d = std::min(table.size(), starts.size()); d-- > 0;) {
        for (std::size_t c = 0; c < table[d].budgeted.size(); ++c) {
            const BudgetedCell& cell = table[d].budgeted[c];
            const auto all = static_cast<std::int64_t>(starts[d].size());
            if (cell.run != CellRun::Sample || cell.sums.starts >= all) continue;
            const double forAll = cell.sums.MeanExpanded() * static_cast<double>(all);
            if (forAll > static_cast<double>(budget)) continue;
            for (std::int32_t rank : starts[d]) {
                tasks.push_back({rank, static_cast<std::int32_t>(d), TaskKind::BudgetedStart,
                                 static_cast<std::int32_t>(c)});
            }
        }
    }
    return tasks;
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

std::span<const DepthColumn> BudgetedColumns() {
    static const std::vector<DepthColumn> columns = ColumnsWhere(DepthRun::WithinBudget);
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

double CountSums::MeanChildren() const {
    return Mean(childrenMade, starts);
}

double CountSums::MeanMoves() const {
    return Mean(moves, starts);
}

// Entry d lists the ranks of the starts d moves from the goal, in ascending order; entry 0 holds
// the goal alone. Starts that can't reach the goal are left out. The goal must be a permutation
// board, as the distance table is indexed by rank.
StartsByDepth GroupStartsByDepth(const Board& goal) {
    const DistanceTable table(goal);
    StartsByDepth starts;
    for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
        const std::optional<std::int32_t> depth = table.Distance(PermutationAt(rank));
        if (!depth) continue;
        // Depth 5 needs six entries, 0 to 5. Resizing just when needed keeps the depths filled so
        // far.
        if (starts.size() <= static_cast<std::size_t>(*depth)) starts.resize(*depth + 1);
        starts[*depth].push_back(rank);
    }
    return starts;
}

// Draws `count` different starts by the first steps of a shuffle: with 2 out of 5, position 0
// swaps with one of 0 to 4, then position 1 with one of 1 to 4. A start already chosen is not
// touched again, so none is drawn twice.
std::vector<std::int32_t> SampleStarts(std::span<const std::int32_t> starts, std::size_t count,
                                       std::mt19937_64& draws) {
    std::vector<std::int32_t> all(starts.begin(), starts.end());
    // Too few to choose from: all are taken, and no random number is used up.
    if (all.size() <= count) return all;
    for (std::size_t i = 0; i < count; ++i) {
        std::swap(all[i], all[i + draws() % (all.size() - i)]);
    }
    all.resize(count);
    return all;
}

StartsByDepth SampleByDepth(const StartsByDepth& starts, std::uint64_t seed) {
    // One generator serves all depths in turn, so the sample at a depth also depends on how many
    // numbers the shallower depths have used.
    std::mt19937_64 draws(seed);
    StartsByDepth sample;
    for (const std::vector<std::int32_t>& atDepth : starts) {
        sample.push_back(SampleStarts(atDepth, kBreadthFirstSample, draws));
    }
    return sample;
}

// Solves b + b^2 + ... + b^depth = generated for b by halving an interval. With 14 nodes at depth
// 3 the answer is 2, since 2 + 4 + 8 = 14. Depth 0 has no such b, and the negated comparison also
// turns away NaN.
std::optional<double> EffectiveBranching(double generated, std::int32_t depth) {
    if (depth <= 0 || !(generated > 0.0)) return std::nullopt;
    // The sum grows with b, is 0 at b = 0 and at least N at b = N: the root lies between.
    double low = 0.0;
    double high = std::max(generated, 1.0);
    while (high - low > 1e-12 * std::max(1.0, high)) {
        const double middle = (low + high) / 2.0;
        // The two bounds are neighbouring doubles, so halving can't narrow them further.
        if (middle <= low || middle >= high) break;
        (PowerSum(middle, depth) < generated ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

std::optional<DepthTable> TabulateByDepth(const Board& goal, const StartsByDepth& starts,
                                          const StartsByDepth& sample, unsigned jobs,
                                          const DepthProgress& progress, DepthBudgets budgets) {
    jobs = std::max(1u, jobs);
    const std::size_t depths = std::max(starts.size(), sample.size());
    const std::vector<Task> tasks = Tasks(starts, sample);
    // The searches from every start of a budgeted column are known only once its sample has
    // run; the progress counts them from then on.
    const auto first = static_cast<std::int64_t>(tasks.size());
    const std::optional<std::vector<DepthTable>> parts =
        RunTasks(goal, tasks, sample, budgets, depths, jobs, CellRun::None, progress, 0, first);
    if (!parts) return std::nullopt;
    DepthTable total(depths);
    for (const DepthTable& part : *parts) {
        for (std::size_t d = 0; d < depths; ++d) {
            for (std::size_t i = 0; i < total[d].exact.size(); ++i) {
                Add(total[d].exact[i], part[d].exact[i]);
            }
            for (std::size_t i = 0; i < total[d].sampled.size(); ++i) {
                Add(total[d].sampled[i], part[d].sampled[i]);
            }
            // One thread ran each budgeted sample.
            for (std::size_t i = 0; i < total[d].budgeted.size(); ++i) {
                if (part[d].budgeted[i].run == CellRun::Sample) {
                    total[d].budgeted[i] = part[d].budgeted[i];
                }
            }
        }
    }
    for (std::size_t d = 0; d < std::min(depths, starts.size()); ++d) {
        for (BudgetedCell& cell : total[d].budgeted) {
            const auto all = static_cast<std::int64_t>(starts[d].size());
            if (cell.run == CellRun::Sample && cell.sums.starts == all) cell.run = CellRun::EveryStart;
        }
    }
    const std::vector<Task> every = EveryStartTasks(total, starts, budgets.everyStart);
    if (every.empty()) return total;
    const auto second = static_cast<std::int64_t>(every.size());
    const std::optional<std::vector<DepthTable>> everyParts =
        RunTasks(goal, every, sample, budgets, depths, jobs, CellRun::EveryStart, progress, first,
                 first + second);
    if (!everyParts) return std::nullopt;
    DepthTable fromEvery(depths);
    for (DepthRow& row : fromEvery) {
        for (BudgetedCell& cell : row.budgeted) cell.run = CellRun::EveryStart;
    }
    for (const DepthTable& part : *everyParts) {
        for (std::size_t d = 0; d < depths; ++d) {
            for (std::size_t i = 0; i < part[d].budgeted.size(); ++i) {
                const BudgetedCell& from = part[d].budgeted[i];
                BudgetedCell& into = fromEvery[d].budgeted[i];
                Add(into.sums, from.sums);
                if (from.run == CellRun::Sample) into.run = CellRun::Sample;
            }
        }
    }
    // A cell that ran from every start takes those sums, unless a search passed its budget.
    for (const Task& task : every) {
        const auto d = static_cast<std::size_t>(task.depth);
        const auto c = static_cast<std::size_t>(task.column);
        const BudgetedCell& ran = fromEvery[d].budgeted[c];
        if (ran.run == CellRun::EveryStart) total[d].budgeted[c] = ran;
    }
    return total;
}

std::optional<DepthTable> RunByDepth(const Board& goal, unsigned jobs,
                                     const DepthProgress& progress) {
    // Checked before grouping, since the distance table can't be built for another kind of goal.
    if (!IsPermutationBoard(goal)) return std::nullopt;
    const StartsByDepth starts = GroupStartsByDepth(goal);
    // The seed is a constant, so repeated runs for a goal measure the same sample.
    return TabulateByDepth(goal, starts, SampleByDepth(starts, kBreadthFirstSeed), jobs, progress);
}

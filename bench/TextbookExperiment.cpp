// The textbook's experiment run again: the mean search cost over up to 100 starts of each
// shortest length d (the by-depth table's sample: SampleByDepth, seeded with
// kBreadthFirstSeed), towards 1 2 3/4 5 6/7 8 0, of
// - tree-search A* that never makes the board an expansion came from (RepeatCheck::Parent),
//   with misplaced tiles and with Manhattan distances, at d = 2, 4, ..., 24: its generated
//   boards (the start included) and its children made (the start not included);
// - iterative deepening at d = 2, 4, ..., 12, a tiny counter written here: depth-limited
//   depth-first search with limits 0, 1, ..., d, the goal tested on each board visited, the
//   counts summed over the iterations. Two rules: no check at all (every move made, the one
//   back too), and never undoing the last move. Two counts of each: the children made (all
//   the children of a board are made when it is expanded, at a depth below the limit), and
//   the boards visited (the start once an iteration).
// It prints one table beside the textbook's figures; it measures no speed.
//
//   build/bench/textbook_experiment

#include "search/board/BoardGeometry.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/Estimates.h"
#include "search/searches/Searcher.h"
#include "search/searches/Searches.h"
#include "tools/analysis/ByDepth.h"
#include "tools/analysis/PublishedFigures.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr Board kGoal{{1, 2, 3, 4, 5, 6, 7, 8, 0}};
constexpr Board kCentreGoal{{1, 2, 3, 8, 0, 4, 7, 6, 5}};
constexpr std::int32_t kLastTreeDepth = 24;
constexpr std::int32_t kLastIdsDepth = 12;

// The textbook's iterative deepening at d = 12 in its other edition (the table's own holds
// the later figure, PublishedFigures.h).
constexpr double kEarlierIdsAt12 = 364404;

enum class Undo { Allowed, Never };

struct IdsCounts {
    std::int64_t childrenMade = 0;
    std::int64_t visited = 0;
};

class CIdsCounter {
public:
    CIdsCounter(BoardCode goal, Undo undo) : m_goal(goal), m_undo(undo) {}

    // The counts of the iterations with limits 0 to the one that finds the goal.
    IdsCounts Run(BoardCode start) {
        for (std::int32_t limit = 0;; ++limit) {
            if (Visit(start, kNoCell, limit)) return m_counts;
        }
    }

private:
    bool Visit(BoardCode code, int from, std::int32_t left) {
        ++m_counts.visited;
        if (code == m_goal) return true;
        if (left == 0) return false;
        const int blank = CodeBlankCell(code);
        const bool skipsBack = m_undo == Undo::Never && from != kNoCell;
        m_counts.childrenMade += kMoveCount[static_cast<std::size_t>(blank)] - (skipsBack ? 1 : 0);
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell || (m_undo == Undo::Never && target == from)) continue;
            if (Visit(SlideBlank(code, target), blank, left - 1)) return true;
        }
        return false;
    }

    BoardCode m_goal;
    Undo m_undo;
    IdsCounts m_counts;
};

struct TreeMeans {
    double generated = 0;
    double childrenMade = 0;
};

// A* as the table's row has it, ties on f going to the smaller h, then to the board added
// first; and a row of its own that orders by f alone, ties going to the board added first.
KeyRule ByTotalAlone(SearchWeight) {
    return {.gWeight = 1, .hWeight = 1};
}

SearchRow TotalAloneRow() {
    SearchRow row = *FindSearch("astar");
    row.key = &ByTotalAlone;
    return row;
}

TreeMeans TreeAStarMeans(CSearcher& searcher, const Board& goal,
                         const std::vector<std::int32_t>& starts, const SearchRow& astar,
                         const EstimateRow& estimate) {
    SearchRequest request{&astar, &estimate, SearchWeight{}, goal, goal};
    request.repeats = RepeatCheck::Parent;
    TreeMeans sums;
    for (std::int32_t rank : starts) {
        request.start = PermutationAt(rank);
        const std::optional<SearchCounts> counts = searcher.Count(request);
        if (!counts) {
            std::printf("no count from rank %d\n", rank);
            continue;
        }
        sums.generated += counts->generated;
        sums.childrenMade += counts->childrenMade;
    }
    const auto n = static_cast<double>(starts.size());
    return {sums.generated / n, sums.childrenMade / n};
}

struct IdsMeans {
    double made[2] = {0, 0};     // by Undo
    double visited[2] = {0, 0};  // by Undo
};

IdsMeans IdsMeansOf(const Board& goal, const std::vector<std::int32_t>& starts) {
    IdsMeans means;
    for (const Undo undo : {Undo::Allowed, Undo::Never}) {
        const auto at = static_cast<std::size_t>(undo);
        for (std::int32_t rank : starts) {
            CIdsCounter counter(PackBoard(goal), undo);
            const IdsCounts counts = counter.Run(PackBoard(PermutationAt(rank)));
            means.made[at] += static_cast<double>(counts.childrenMade);
            means.visited[at] += static_cast<double>(counts.visited);
        }
        means.made[at] /= static_cast<double>(starts.size());
        means.visited[at] /= static_cast<double>(starts.size());
    }
    return means;
}

// The published figure of the column that stands beside this search and estimate, or -1.
double Published(std::string_view label, std::int32_t depth) {
    for (std::size_t column = 0; column < kPublishedColumns.size(); ++column) {
        const PublishedColumn& published = kPublishedColumns[column];
        if (published.label != label || published.part != PublishedPart::Generated) continue;
        return PublishedFigure(column, depth).value_or(-1);
    }
    return -1;
}

void PrintGoal(const Board& goal) {
    std::printf("\n== Goal");
    for (std::int32_t cell : goal.cells) std::printf(" %d", cell);
    std::printf("\n");
}

void PrintTreeAStar(const Board& goal, const StartsByDepth& sample) {
    const EstimateRow& misplaced = *FindEstimate("misplaced");
    const EstimateRow& manhattan = *FindEstimate("manhattan");
    const SearchRow& astar = *FindSearch("astar");
    const SearchRow totalAlone = TotalAloneRow();
    CSearcher searcher;
    std::printf("Tree-search A* that never makes the board it came from, mean over the sample: "
                "generated (the start included) and children made; then the same by f alone\n");
    std::printf("%3s %6s %12s %12s %8s %12s %12s %8s %12s %12s\n", "d", "starts", "h1 gen.",
                "h1 made", "book h1", "h2 gen.", "h2 made", "book h2", "f: h1 gen.", "f: h2 gen.");
    for (std::int32_t d = 2; d <= kLastTreeDepth; d += 2) {
        const std::vector<std::int32_t>& starts = sample[static_cast<std::size_t>(d)];
        const TreeMeans h1 = TreeAStarMeans(searcher, goal, starts, astar, misplaced);
        const TreeMeans h2 = TreeAStarMeans(searcher, goal, starts, astar, manhattan);
        const TreeMeans f1 = TreeAStarMeans(searcher, goal, starts, totalAlone, misplaced);
        const TreeMeans f2 = TreeAStarMeans(searcher, goal, starts, totalAlone, manhattan);
        std::printf("%3d %6zu %12.1f %12.1f %8.0f %12.1f %12.1f %8.0f %12.1f %12.1f\n", d,
                    starts.size(), h1.generated, h1.childrenMade, Published("A*(h1)", d),
                    h2.generated, h2.childrenMade, Published("A*(h2)", d), f1.generated,
                    f2.generated);
    }
}

void PrintIds(const Board& goal, const StartsByDepth& sample) {
    std::printf("Iterative deepening, limits 0..d, summed over the iterations, mean over the "
                "sample; b* of the book's figure and of each rule's count\n");
    std::printf("%3s %11s %11s %11s %11s %9s %7s %7s %7s %7s %7s\n", "d", "any: made",
                "any: vis.", "once: made", "once: vis.", "book", "b*book", "b*made", "b*vis.",
                "b*made1", "b*vis1");
    for (std::int32_t d = 2; d <= kLastIdsDepth; d += 2) {
        const IdsMeans means = IdsMeansOf(goal, sample[static_cast<std::size_t>(d)]);
        const double book = Published("IDS", d);
        const auto b = [d](double n) { return EffectiveBranching(n, d).value_or(0); };
        std::printf("%3d %11.1f %11.1f %11.1f %11.1f %9.0f %7.3f %7.3f %7.3f %7.3f %7.3f", d,
                    means.made[0], means.visited[0], means.made[1], means.visited[1], book,
                    b(book), b(means.made[0]), b(means.visited[0]), b(means.made[1]),
                    b(means.visited[1]));
        if (d == kLastIdsDepth) {
            std::printf("  (other edition %.0f: b* %.3f)", kEarlierIdsAt12, b(kEarlierIdsAt12));
        }
        std::printf("\n");
    }
}

}  // namespace

// The standard goal, then the goal with the blank in the middle that the textbook's earlier
// editions draw; "once" never undoes the last move.
int main() {
    for (const Board& goal : {kGoal, kCentreGoal}) {
        const StartsByDepth sample = SampleByDepth(GroupStartsByDepth(goal), kBreadthFirstSeed);
        PrintGoal(goal);
        PrintTreeAStar(goal, sample);
        PrintIds(goal, sample);
    }
    return 0;
}

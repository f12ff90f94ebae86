/*
 * Measures each estimate in kEstimates against the true distance to one goal, over the goal's
 * whole class of boards. BoardsOf first lays out the boards, their h* and their rank order;
 * ValuesOf then fills one array of h per estimate, FiguresOf reduces it to figures, and LargerOn
 * compares the arrays in pairs. The arrays are all subscripted by BoardIndex, so entry i is the
 * same board in each. RunEstimateSweep keeps every array until the pairs are done.
 */
#include "tools/analysis/EstimateSweep.h"

#include "search/board/BoardGeometry.h"
#include "search/board/BoardIndex.h"
#include "search/board/DistanceLayers.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/Estimates.h"

#include <cstdlib>
#include <limits>

namespace {

using Values = std::vector<std::uint8_t>;  // h by BoardIndex

// The boards of the goal's class by BoardIndex, each with its h*, and their indices in the
// order of permutation rank.
struct ClassBoards {
    // Sized in full beforehand, because the boards arrive by distance and are written at their
    // BoardIndex, not appended.
    std::vector<BoardCode> codes = std::vector<BoardCode>(kClassSize);
    Values distance = Values(kClassSize);
    std::vector<std::int32_t> byRank;
};

// Makes two passes: the layers give each board its h*, which is simply the number of its layer,
// then a walk through all 9! ranks keeps those that can reach the goal. The second pass exists
// only for the order, on which every "first board" in the figures depends.
ClassBoards BoardsOf(const Board& goal) {
    ClassBoards boards;
    const DistanceLayers layers(goal);
    for (std::int32_t moves = 0; moves <= layers.Farthest(); ++moves) {
        for (std::int32_t pick = 0; pick < layers.LayerSize(moves); ++pick) {
            const BoardCode code = PackBoard(*layers.BoardAt(moves, pick));
            const auto index = static_cast<std::size_t>(BoardIndex(code));
            boards.codes[index] = code;
            // The cast loses nothing, since no 8-puzzle board is more than 31 moves from its goal.
            boards.distance[index] = static_cast<std::uint8_t>(moves);
        }
    }
    boards.byRank.reserve(kClassSize);
    for (std::int32_t rank = 0; rank < kPermutationCount; ++rank) {
        const Board board = PermutationAt(rank);
        if (IsSolvable(board, goal)) boards.byRank.push_back(BoardIndex(PackBoard(board)));
    }
    return boards;
}

// The lambda is instantiated with the estimate's own type, so the bound on kMost is checked at
// compile time: an estimate that could exceed 255 fails to build instead of wrapping in the byte.
Values ValuesOf(const EstimateRow& row, const Board& goal, const ClassBoards& boards) {
    return WithEstimate(&row, [&]<class Estimate>() {
        static_assert(Estimate::kMost <= std::numeric_limits<std::uint8_t>::max());
        const Estimate estimate(goal);
        Values values(kClassSize);
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<std::uint8_t>(estimate.Value(boards.codes[i]));
        }
        return values;
    });
}

struct Place {
    std::int32_t index = -1;
    std::int32_t neighbour = -1;
};

EstimatedBoard Estimated(const ClassBoards& boards, const Values& values, std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    return {UnpackBoard(boards.codes[at]), values[at], boards.distance[at]};
}

// The largest change of h from the board to one of its neighbours, and the first such
// neighbour; stays as it is unless a neighbour changes h by more than `most`.
void FindStep(const ClassBoards& boards, const Values& values, std::int32_t index,
              std::int32_t& most, Place& place) {
    const BoardCode code = boards.codes[static_cast<std::size_t>(index)];
    const std::int32_t h = values[static_cast<std::size_t>(index)];
    for (const int target : kNeighbours[CodeBlankCell(code)]) {
        if (target == kNoCell) continue;
        const std::int32_t next = BoardIndex(SlideBlank(code, target));
        const std::int32_t step = std::abs(h - values[static_cast<std::size_t>(next)]);
        // Only a strictly larger step replaces the place, so ties stay with the earlier board and
        // neighbour. With most at 1, h = 5 beside a neighbour of 7 gives 2 and is taken; a later
        // step of 2 is not.
        if (step <= most) continue;
        most = step;
        place = {index, next};
    }
}

EstimateFigures FiguresOf(const EstimateRow& row, const Values& values,
                          const ClassBoards& boards, std::int32_t goalIndex) {
    EstimateFigures figures;
    figures.estimate = &row;
    figures.goalValue = values[static_cast<std::size_t>(goalIndex)];
    // Both maxima start below any real value, so the first board sets both places. Were mostStep
    // to start at 0, an estimate that is the same on every board would leave step.index at -1, and
    // Estimated would read outside the arrays.
    figures.mostOver = std::numeric_limits<std::int32_t>::min();
    figures.mostStep = -1;
    Place over;
    Place step;
    for (const std::int32_t index : boards.byRank) {
        const std::int32_t h = values[static_cast<std::size_t>(index)];
        const std::int32_t distance = boards.distance[static_cast<std::size_t>(index)];
        if (h - distance > figures.mostOver) {
            figures.mostOver = h - distance;
            over.index = index;
        }
        FindStep(boards, values, index, figures.mostStep, step);
        figures.valueSum += h;
        // The goal has h* = 0 and is left out of the ratio, which would otherwise divide by zero.
        if (distance > 0) figures.ratioSum += static_cast<double>(h) / distance;
        if (h == distance) ++figures.exact;
        // The key is negative where h overstates h*: h = 12 at h* = 10 counts under -2.
        ++figures.gaps[distance - h];
    }
    figures.overAt = Estimated(boards, values, over.index);
    figures.stepFrom = Estimated(boards, values, step.index);
    figures.stepTo = Estimated(boards, values, step.neighbour);
    return figures;
}

// Ties count for neither side, so LargerOn(a, b) and LargerOn(b, a) may add up to less than the
// number of boards.
std::int64_t LargerOn(const Values& a, const Values& b) {
    std::int64_t boards = 0;
    for (std::size_t i = 0; i < a.size(); ++i) boards += a[i] > b[i] ? 1 : 0;
    return boards;
}

}  // namespace

double EstimateSweepResult::MeanValue(std::size_t estimate) const {
    return boards == 0 ? 0.0
                       : static_cast<double>(estimates[estimate].valueSum) /
                             static_cast<double>(boards);
}

double EstimateSweepResult::MeanRatio(std::size_t estimate) const {
    return ratioBoards == 0 ? 0.0
                            : estimates[estimate].ratioSum / static_cast<double>(ratioBoards);
}

double EstimateSweepResult::ExactShare(std::size_t estimate) const {
    return boards == 0 ? 0.0
                       : static_cast<double>(estimates[estimate].exact) /
                             static_cast<double>(boards);
}

bool EstimateSweepResult::Dominates(std::size_t a, std::size_t b) const {
    // The first test says that b exceeds a nowhere, the second that a exceeds b somewhere. Two
    // estimates equal on every board therefore dominate neither way, and an estimate never
    // dominates itself, its diagonal entry being 0.
    return larger[b][a] == 0 && larger[a][b] > 0;
}

std::optional<EstimateSweepResult> RunEstimateSweep(const Board& goal) {
    if (!IsPermutationBoard(goal)) return std::nullopt;
    const ClassBoards boards = BoardsOf(goal);
    const std::int32_t goalIndex = BoardIndex(PackBoard(goal));
    EstimateSweepResult result;
    result.goal = goal;
    result.boards = static_cast<std::int64_t>(boards.byRank.size());
    // The goal is the one board with h* = 0.
    result.ratioBoards = result.boards - 1;
    std::vector<Values> values;
    // The row has to be a reference: FiguresOf stores its address in the result, where a loop copy
    // would leave a dangling pointer.
    for (const EstimateRow& row : kEstimates) {
        values.push_back(ValuesOf(row, goal, boards));
        result.estimates.push_back(FiguresOf(row, values.back(), boards, goalIndex));
    }
    result.larger.assign(values.size(), std::vector<std::int64_t>(values.size()));
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = 0; b < values.size(); ++b) {
            if (a != b) result.larger[a][b] = LargerOn(values[a], values[b]);
        }
    }
    return result;
}

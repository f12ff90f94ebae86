// What each row of the table claims, held against the truth over every board of two goals'
// classes: whether it never overstates the moves left (the true distances found by one
// breadth-first pass from each goal) and whether it changes by at most one per move. A row
// must claim what holds and hold what it claims, so a claim dropped without reason fails as
// surely as one made wrongly.

#include "search/board/BoardGeometry.h"
#include "search/board/DistanceLayers.h"
#include "search/board/PackedBoard.h"
#include "search/estimates/Estimates.h"

#include "tests/support/BoardTestUtil.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kGoals[] = {"1 2 3/4 5 6/7 8 0", "1 2 3/8 0 4/7 6 5"};

// Every board of a goal's class with its fewest moves to the goal.
struct ClassBoards {
    std::vector<BoardCode> codes;
    std::vector<std::int32_t> distances;
};

const ClassBoards& BoardsOf(const char* goal) {
    static std::map<std::string, ClassBoards> made;
    auto found = made.find(goal);
    if (found != made.end()) return found->second;
    const DistanceLayers layers(B(goal));
    ClassBoards boards;
    for (std::int32_t moves = 0; moves <= layers.Farthest(); ++moves) {
        for (std::int32_t pick = 0; pick < layers.LayerSize(moves); ++pick) {
            boards.codes.push_back(PackBoard(*layers.BoardAt(moves, static_cast<std::uint64_t>(pick))));
            boards.distances.push_back(moves);
        }
    }
    return made.emplace(goal, std::move(boards)).first->second;
}

// The truth over the boards of the goals, with the first board where each claim fails.
struct Truth {
    bool admissible = true;
    bool consistent = true;
    std::string overstated;
    std::string jumped;
};

template <class Estimate>
void Judge(const char* goal, Truth& truth) {
    const Estimate estimate(B(goal));
    const ClassBoards& boards = BoardsOf(goal);
    for (std::size_t i = 0; i < boards.codes.size(); ++i) {
        const BoardCode code = boards.codes[i];
        const std::int32_t h = estimate.Value(code);
        if (h > boards.distances[i] && truth.admissible) {
            truth.admissible = false;
            truth.overstated = ::testing::PrintToString(UnpackBoard(code)) + " to " + goal + ": " +
                               std::to_string(h) + " over " + std::to_string(boards.distances[i]);
        }
        for (const int target : kNeighbours[CodeBlankCell(code)]) {
            if (target == kNoCell) continue;
            const std::int32_t child = estimate.Value(SlideBlank(code, target));
            if ((child > h + 1 || child < h - 1) && truth.consistent) {
                truth.consistent = false;
                truth.jumped = ::testing::PrintToString(UnpackBoard(code)) + " to " + goal + ": " +
                               std::to_string(h) + " then " + std::to_string(child);
            }
        }
    }
}

struct RowCase {
    std::string name;
    const EstimateRow* row = nullptr;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<RowCase> RowCases() {
    std::vector<RowCase> cases;
    for (const EstimateRow& row : kEstimates) cases.push_back({std::string(row.info.word), &row});
    return cases;
}

class ClaimsOfTheRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ClaimsOfTheRow, AreWhatHoldsOnEveryBoardOfTwoGoals) {
    const EstimateRow& row = *GetParam().row;
    Truth truth;
    WithEstimate(&row, [&]<class Estimate>() {
        for (const char* goal : kGoals) Judge<Estimate>(goal, truth);
        return 0;
    });
    EXPECT_EQ(row.info.admissible, truth.admissible) << truth.overstated;
    EXPECT_EQ(row.info.consistent, truth.consistent) << truth.jumped;
}

INSTANTIATE_TEST_SUITE_P(Estimates, ClaimsOfTheRow, ::testing::ValuesIn(RowCases()), NameOfCase());

}  // namespace

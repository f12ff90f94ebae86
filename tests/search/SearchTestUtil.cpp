/*
 * Turns search records into readable text for failed assertions and checks that a path is a chain
 * of legal moves. GoogleTest picks the PrintTo overloads by argument type, and IsMoveByMove tests
 * both ends of a path before giving each neighbouring pair to IsOneMove.
 */
#include "tests/search/SearchTestUtil.h"

#include "tests/support/BoardTestUtil.h"

namespace {

const char* FateName(ChildFate fate) {
    switch (fate) {
        case ChildFate::Added: return "added";
        case ChildFate::AddedAgain: return "added again";
        case ChildFate::Closed: return "closed";
        case ChildFate::AlreadyAdded: return "already added";
    }
    return "?";
}

// Whether `next` is `board` with the blank swapped with one tile beside it.
bool IsOneMove(const Board& board, const Board& next) {
    int differ[2] = {-1, -1};
    int count = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (board.cells[cell] == next.cells[cell]) continue;
        // A third differing cell ends the check before differ is written past its two places.
        if (count == 2) return false;
        differ[count++] = cell;
    }
    if (count != 2) return false;
    const int a = differ[0];
    const int b = differ[1];
    // a is below b, as cells are scanned upwards. Cells 2 and 3 differ by one but lie in different
    // rows, hence the row test; a difference of 3 is one row down.
    const bool beside = (a / 3 == b / 3 && b - a == 1) || b - a == 3;
    const bool swapped = board.cells[a] == next.cells[b] && board.cells[b] == next.cells[a];
    return beside && swapped && (board.cells[a] == 0 || board.cells[b] == 0);
}

}  // namespace

void PrintTo(const ScoredBoard& scored, std::ostream* os) {
    PrintTo(scored.board, os);
    *os << " (g " << scored.g << ", h " << scored.h << ")";
}

void PrintTo(const TracedChild& child, std::ostream* os) {
    PrintTo(child.child, os);
    *os << " " << FateName(child.fate);
}

::testing::AssertionResult IsMoveByMove(const std::vector<Board>& path, const Board& start,
                                        const Board& goal) {
    if (path.empty()) return ::testing::AssertionFailure() << "no path";
    if (path.front() != start) return ::testing::AssertionFailure() << "begins elsewhere";
    if (path.back() != goal) return ::testing::AssertionFailure() << "ends elsewhere";
    // A path of one board, where start equals goal, skips the loop and passes.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (!IsOneMove(path[i - 1], path[i])) {
            return ::testing::AssertionFailure() << "board " << i << " is not one move on";
        }
    }
    return ::testing::AssertionSuccess();
}

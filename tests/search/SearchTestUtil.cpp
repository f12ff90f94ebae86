/*
 * Gives the search tests their boards, requests, combinations of rows and readable failure
 * messages. Requests and combinations are put together from the tables of searches and estimates,
 * so a row added there joins the tests whose filter it passes. Boards come from the caller's
 * random generator, so the order of the draws decides which boards a test sees. The breadth-first
 * distances and the move check work from boards alone, without running a searcher, and so can
 * judge what one finds.
 */
#include "tests/search/SearchTestUtil.h"

#include "search/estimates/Estimates.h"
#include "search/searches/BestFirstDriver.h"
#include "search/searches/Searches.h"
#include "search/board/BoardGeometry.h"
#include "tests/support/BoardTestUtil.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// There is no default case, so a compiler that warns of unhandled enumerators can point out a new
// fate; "?" is for a value that matches none.
const char* FateName(ChildFate fate) {
    switch (fate) {
        case ChildFate::Added: return "added";
        case ChildFate::AddedAgain: return "added again";
        case ChildFate::Closed: return "closed";
        case ChildFate::AlreadyAdded: return "already added";
        case ChildFate::OnPath: return "on the path";
        case ChildFate::Met: return "met";
    }
    return "?";
}

// Whether `next` is `board` with the blank swapped with one tile beside it.
bool IsOneMove(const Board& board, const Board& next) {
    // Filled in rising cell order, so below a < b and b - a is positive.
    int differ[2] = {-1, -1};
    int count = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        if (board.cells[cell] == next.cells[cell]) continue;
        // A third differing cell already rules out one move, and leaving here keeps the write
        // below inside the array.
        if (count == 2) return false;
        differ[count++] = cell;
    }
    if (count != 2) return false;
    const int a = differ[0];
    const int b = differ[1];
    // Side by side needs the same row as well: cells 2 and 3 differ by 1 but lie in rows 0 and 1.
    // Cells 1 and 4 differ by 3, one above the other.
    const bool beside = (a / 3 == b / 3 && b - a == 1) || b - a == 3;
    const bool swapped = board.cells[a] == next.cells[b] && board.cells[b] == next.cells[a];
    return beside && swapped && (board.cells[a] == 0 || board.cells[b] == 0);
}

// "1.5" -> "1_5": a test name holds letters, digits and underscores only.
std::string WeightName(SearchWeight weight) {
    std::string text = FormatWeight(weight);
    for (char& c : text) {
        if (c == '.') c = '_';
    }
    return text;
}

}  // namespace

// GoogleTest finds PrintTo through the namespace of the printed type, so these overloads stand
// outside the unnamed namespace.
void PrintTo(const ScoredBoard& scored, std::ostream* os) {
    PrintTo(scored.board, os);
    *os << " (g " << scored.g << ", h " << scored.h << ", key " << scored.key << ")";
}

void PrintTo(const TakenBoard& taken, std::ostream* os) {
    PrintTo(taken.Scored(), os);
}

std::vector<ScoredBoard> Unpacked(const std::vector<TakenBoard>& order) {
    std::vector<ScoredBoard> boards;
    for (const TakenBoard& taken : order) boards.push_back(taken.Scored());
    return boards;
}

void PrintTo(const TracedChild& child, std::ostream* os) {
    PrintTo(child.child, os);
    *os << " " << FateName(child.fate);
}

::testing::AssertionResult IsMoveByMove(const std::vector<Board>& path, const Board& start,
                                        const Board& goal) {
    // Must come first, since front and back need a board to refer to.
    if (path.empty()) return ::testing::AssertionFailure() << "no path";
    if (path.front() != start) return ::testing::AssertionFailure() << "begins elsewhere";
    if (path.back() != goal) return ::testing::AssertionFailure() << "ends elsewhere";
    // A path of one board passes without entering the loop, which is right when start and goal are
    // the same.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (!IsOneMove(path[i - 1], path[i])) {
            return ::testing::AssertionFailure() << "board " << i << " is not one move on";
        }
    }
    return ::testing::AssertionSuccess();
}

// Throws on a word that finds no row, so a misspelt test fails at once and does not search with a
// null row. The estimate's word is looked up only if the search takes one; for "bfs" it may be
// empty, and the request carries a null estimate.
SearchRequest Request(const char* search, const char* estimate, const Board& start,
                      const Board& goal, SearchWeight weight) {
    const SearchRow* row = FindSearch(search);
    if (row == nullptr) throw std::invalid_argument(std::string("no search ") + search);
    const EstimateRow* estimateRow = nullptr;
    if (row->takesEstimate) {
        estimateRow = FindEstimate(estimate);
        if (estimateRow == nullptr) throw std::invalid_argument(std::string("no estimate ") + estimate);
    }
    return {row, estimateRow, weight, start, goal};
}

void PrintTo(const SearchCombo& combo, std::ostream* os) {
    *os << combo.name;
}

// Shuffles from a fixed board, so the result depends on the generator's state and not on an
// earlier call. A shuffle that cannot reach the goal is mended, not drawn again, so one call
// shuffles once.
Board SolvableBoard(std::mt19937& random, const Board& goal) {
    Board board = PermutationAt(0);
    std::shuffle(board.cells.begin(), board.cells.end(), random);
    if (!IsSolvable(board, goal)) {
        // Exchanging two tiles flips the parity of the inversions and so moves the board into the
        // goal's class; the blank must not be one of the two. With the blank in cell 0, cells 1
        // and 8 are swapped; with it in cell 8, cells 0 and 7.
        const int a = board.cells[0] == 0 ? 1 : 0;
        const int b = board.cells[8] == 0 ? 7 : 8;
        std::swap(board.cells[a], board.cells[b]);
    }
    return board;
}

// Works from rows and columns, without kNeighbours. The order is up, right, down, left, and it
// matters: the model adds children in this order, and the order added settles ties. A blank in
// cell 0 gives two boards, with the blank in cell 1 and then in cell 3.
std::vector<Board> BoardsOneMoveAway(const Board& board) {
    const auto blank = static_cast<int>(
        std::find(board.cells.begin(), board.cells.end(), 0) - board.cells.begin());
    const int row = blank / 3;
    const int col = blank % 3;
    constexpr int kRowStep[] = {-1, 0, 1, 0};
    constexpr int kColStep[] = {0, 1, 0, -1};
    std::vector<Board> moves;
    for (int d = 0; d < 4; ++d) {
        const int r = row + kRowStep[d];
        const int c = col + kColStep[d];
        // Checked before the index is formed: row 0, column 3 would otherwise become cell 3, which
        // is in the next row.
        if (r < 0 || r > 2 || c < 0 || c > 2) continue;
        Board next = board;
        std::swap(next.cells[blank], next.cells[r * 3 + c]);
        moves.push_back(next);
    }
    return moves;
}

// A step may undo the one before, so the result is at most `steps` moves away and may be the first
// board again.
Board Walk(std::mt19937& random, Board board, int steps) {
    for (int i = 0; i < steps; ++i) {
        const int blank = BlankCell(board);
        std::vector<int> targets;
        for (int target : kNeighbours[blank]) {
            if (target != kNoCell) targets.push_back(target);
        }
        // The remainder of the raw number gives the same walk with any standard library, which a
        // library distribution would not promise.
        const int target = targets[random() % targets.size()];
        std::swap(board.cells[blank], board.cells[target]);
    }
    return board;
}

// Breadth-first from the goal, indexed by permutation rank. Moves can be undone, so a distance
// from the goal is also the distance to it. Boards of the other parity are never reached and keep
// -1.
std::vector<std::int32_t> DistancesTo(const Board& goal) {
    std::vector<std::int32_t> distance(kPermutationCount, -1);
    std::vector<Board> queue{goal};
    distance[PermutationRank(goal)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        // Copied, because the push_back below may move the queue's storage.
        const Board board = queue[head];
        const int blank = BlankCell(board);
        for (int target : kNeighbours[blank]) {
            if (target == kNoCell) continue;
            Board next = board;
            std::swap(next.cells[blank], next.cells[target]);
            std::int32_t& d = distance[PermutationRank(next)];
            // The queue holds boards in order of distance, so the first way found is a shortest
            // one and later ones are skipped.
            if (d >= 0) continue;
            d = distance[PermutationRank(board)] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

// Writes the whole step on one line, to be read beside the step it was compared with. The children
// on the branch are cut down to their state and key.
void PrintTo(const ExpansionStep& step, std::ostream* os) {
    *os << "taken ";
    PrintTo(step.taken, os);
    *os << ", bound " << step.bound << ", side " << static_cast<int>(step.side) << ", expanded "
        << step.expanded << ", generated " << step.generated << ", open " << step.open
        << ", tied " << step.tiedOnKey << "/" << step.tiedOnKeyAndEstimate << "; children";
    for (const TracedChild& child : step.children) {
        *os << " [";
        PrintTo(child, os);
        *os << "]";
    }
    *os << "; front";
    for (const ScoredBoard& board : step.openFront) {
        *os << " [";
        PrintTo(board, os);
        *os << "]";
    }
    *os << "; other front " << step.otherFront.size() << "; branch";
    for (const BranchLevel& level : step.branch) {
        *os << " [";
        PrintTo(level.board, os);
        for (const TreeBoard& child : level.children) {
            *os << (child.state == TreeState::Closed ? " closed " : " open ") << child.board.key;
        }
        *os << "]";
    }
}

namespace {

// Makes a combination for each kept row with each weight and estimate it takes. The combinations
// point at the tables' own rows and do not copy them.
template <class Keep>
std::vector<SearchCombo> CombosWhere(const std::vector<SearchWeight>& weights, Keep&& keep) {
    std::vector<SearchCombo> combos;
    for (const SearchRow& row : Searches()) {
        if (!keep(row)) continue;
        // One null estimate, so that the loop below still runs once for a search that takes none;
        // the single default weight below does the same for weights.
        std::vector<const EstimateRow*> estimates{nullptr};
        if (row.takesEstimate) {
            estimates.clear();
            for (const EstimateRow& estimate : kEstimates) estimates.push_back(&estimate);
        }
        const std::vector<SearchWeight> rowWeights =
            row.takesWeight ? weights : std::vector<SearchWeight>{SearchWeight{}};
        for (SearchWeight weight : rowWeights) {
            for (const EstimateRow* estimate : estimates) {
                std::string name(row.word);
                if (row.takesWeight) name += "_w" + WeightName(weight);
                // The parts join to a name such as "wastar_w1_5_manhattan", which keeps apart the
                // combinations of one row.
                if (estimate != nullptr) name += "_" + std::string(estimate->info.word);
                combos.push_back({name, &row, estimate, weight});
            }
        }
    }
    return combos;
}

}  // namespace

// Chosen by the driver's address, so a row belongs here by how it is run and not by its word.
std::vector<SearchCombo> BestFirstCombos(const std::vector<SearchWeight>& weights) {
    return CombosWhere(weights, [](const SearchRow& row) { return row.driver == &kBestFirstDriver; });
}

std::vector<SearchCombo> DriverCombos(const std::vector<SearchWeight>& weights) {
    return CombosWhere(weights, [](const SearchRow& row) { return !row.IsDescribed(); });
}

// A row that can also search as a tree gives three combinations for each estimate: the plain one,
// then "_parent" and "_tree", which differ from it in name and repeat check alone. A row that
// cannot gives just the first.
std::vector<SearchCombo> RecursiveAndBothEndsCombos() {
    const std::vector<SearchCombo> graph = CombosWhere({SearchWeight{}}, [](const SearchRow& row) {
        return row.frontier == SearchFrontier::RecursiveBest ||
               row.frontier == SearchFrontier::BothEnds;
    });
    std::vector<SearchCombo> combos;
    for (const SearchCombo& combo : graph) {
        combos.push_back(combo);
        if (!combo.search->takesTree) continue;
        for (const auto& [repeats, word] : {std::pair(RepeatCheck::Parent, "_parent"),
                                            std::pair(RepeatCheck::None, "_tree")}) {
            SearchCombo tree = combo;
            tree.name += word;
            tree.repeats = repeats;
            combos.push_back(tree);
        }
    }
    return combos;
}

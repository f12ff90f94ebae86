// The engine on any two boards of nine 32-bit integers: no crash, no leak, nothing read
// outside a board, at most 287 nodes, one outcome, and a Found path that really ends on the
// goal.

#include "search/described/PuzzleSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

Board ReadBoard(const std::uint8_t* data) {
    Board board;
    std::memcpy(board.cells.data(), data, sizeof(board.cells));
    return board;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kBoardBytes = sizeof(Board::cells);
    if (size < 2 * kBoardBytes) return 0;
    const Board start = ReadBoard(data);
    const Board goal = ReadBoard(data + kBoardBytes);

    CPuzzleSolver solver;
    solver.CreateRoot(start, goal);
    std::optional<NodeList> list = solver.Run();
    const NodeList& nodes = list ? *list : solver.Nodes();
    const SearchOutcome outcome = *solver.Outcome();

    Check(!nodes.empty() && nodes.size() <= 287);
    Check(nodes.front()->GetBoard() == start);
    Check(list.has_value() == (outcome != SearchOutcome::Exhausted));
    if (outcome == SearchOutcome::GaveUp) Check(nodes.size() >= 284);
    if (outcome == SearchOutcome::Found) {
        const auto last = std::find_if(nodes.rbegin(), nodes.rend(),
                                       [](const auto& n) { return n->IsOnPath() != 0; });
        Check(solver.Heuristic(**last) == 0);
    }
    return 0;
}

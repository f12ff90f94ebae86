/*
 * Shuffles boards from one seeded generator and mends unsolvable ones without drawing again, so
 * the goal never shifts later shuffles.
 */
#include "bench/SeededBoards.h"

#include "search/board/BoardGeometry.h"

#include <random>
#include <utility>

std::vector<Board> SeededBoards(std::size_t count, std::uint64_t seed, const Board& goal) {
    std::mt19937_64 draws(seed);
    std::vector<Board> boards;
    while (boards.size() < count) {
        Board board{{0, 1, 2, 3, 4, 5, 6, 7, 8}};
        for (int i = kBoardCells - 1; i > 0; --i) {
            // A plain remainder repeats everywhere; std::uniform_int_distribution may differ
            // between standard libraries.
            std::swap(board.cells[i], board.cells[draws() % static_cast<std::uint64_t>(i + 1)]);
        }
        if (!IsSolvable(board, goal)) {
            // Swapping two tiles flips the parity, so the blank is passed over: 1 0 2 swaps cells
            // 0 and 2.
            const int first = board.cells[0] == 0 ? 1 : 0;
            const int second = board.cells[first + 1] == 0 ? first + 2 : first + 1;
            std::swap(board.cells[first], board.cells[second]);
        }
        boards.push_back(board);
    }
    return boards;
}

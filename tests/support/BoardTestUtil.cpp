/*
 * Turns the boards written in the tests' tables into Board values, and prints a Board in a form
 * that can be read back the same way.
 */
#include "tests/support/BoardTestUtil.h"

#include <sstream>
#include <stdexcept>
#include <string>

Board B(std::string_view text) {
    std::string cleaned(text);
    for (char& c : cleaned) {
        if (c == '/') c = ' ';
    }
    std::istringstream in(cleaned);
    Board board;
    for (std::int32_t& cell : board.cells) {
        // Fewer numbers than cells, a stray character before a number, or a value beyond 32 bits
        // ends here.
        if (!(in >> cell)) throw std::invalid_argument("bad test board: " + std::string(text));
    }
    return board;
}

void PrintTo(const Board& board, std::ostream* os) {
    for (int i = 0; i < kBoardCells; ++i) {
        if (i > 0) *os << (i % kBoardSide == 0 ? " / " : " ");
        *os << board.cells[i];
    }
}

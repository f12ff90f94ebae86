#pragma once
// Parsing of boards written on a command line: nine 32-bit integers in row-major order,
// separated by blanks, commas or slashes ("1 2 3/4 5 6/7 8 0"), or nine digits written
// together ("123456780").

#include "search/board/Board.h"

#include <optional>
#include <string>
#include <string_view>

struct BoardParseResult {
    std::optional<Board> board;
    std::string error;  // what is wrong and where, when there is no board
};

BoardParseResult ParseBoard(std::string_view text);

// Writes a board the way ParseBoard reads it: "1 2 3/4 5 6/7 8 0".
std::string FormatBoard(const Board& board);

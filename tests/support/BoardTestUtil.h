#pragma once
// Boards written as in the tests' tables: "1 2 3/4 5 6/7 8 0".

#include "search/board/Board.h"

#include <ostream>
#include <string_view>

Board B(std::string_view text);

void PrintTo(const Board& board, std::ostream* os);

#pragma once
// A board written as a 3 × 3 table, read out as one picture by its name: the pages' small
// boards and the steps' boards alike.

#include "search/board/Board.h"
#include "tools/replay/HtmlWriter.h"

#include <string_view>

void WriteBoardTable(CHtmlWriter& html, const Board& board, std::string_view cssClass,
                     std::string_view name);

#include "tools/replay/BoardTable.h"

#include <cstdint>
#include <string>

void WriteBoardTable(CHtmlWriter& html, const Board& board, std::string_view cssClass,
                     std::string_view name) {
    html.Start("table", {{"class", cssClass}, {"role", "img"}, {"aria-label", name}});
    for (int row = 0; row < kBoardSide; ++row) {
        // The picture's name says the cells: they are not read again one by one.
        html.Start("tr", {{"aria-hidden", "true"}});
        for (int col = 0; col < kBoardSide; ++col) {
            const std::int32_t value = board.at(row, col);
            html.Element("td", value == 0 ? std::string() : std::to_string(value));
        }
        html.End();
    }
    html.End();
}

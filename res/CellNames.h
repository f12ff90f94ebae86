#pragma once
// The words that name a board's cells to assistive technology.

#include <string>
#include <string_view>

// The name of the blank cell.
inline constexpr std::string_view kBlankCellName = "空格";

// "第1行第2列" for row 0, column 1.
inline std::string CellPlaceName(int row, int col) {
    return "第" + std::to_string(row + 1) + "行第" + std::to_string(col + 1) + "列";
}

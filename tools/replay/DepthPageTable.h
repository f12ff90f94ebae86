#pragma once
// The table of the page of the searches by depth: a row for each shortest solution length, a
// group of columns for each search with its estimate (its mean expanded and generated boards,
// then b* or the mean moves; a sampled search its starts first), the published figures beside
// the numbers they stand for. Every cell names its row's and its columns' headers, so that a
// screen reader says both; the chart's table alternative is this table.

#include "tools/replay/DepthPageContent.h"

#include <string>
#include <string_view>

class CHtmlWriter;

// The ids of the table and of its caption, for a link to it and a name of what holds it.
inline constexpr std::string_view kDepthTableId = "depth-table";
inline constexpr std::string_view kDepthTableCaptionId = "depth-table-caption";

// "A* 搜索，曼哈顿距离", "加权 A* 搜索，曼哈顿距离，W=2", "广度优先搜索（抽样）".
std::string DepthColumnName(const DepthPageColumn& column, const DepthPageContent& content);

void WriteDepthTable(CHtmlWriter& html, const DepthPageContent& content);

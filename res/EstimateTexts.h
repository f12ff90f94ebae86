#pragma once
// The words of ravo-solve's page of the estimates held against the fewest moves left
// (--sweep --estimates --render FILE.html). A word in braces ("{boards}") stands for what the
// page fills in; the estimates' names are their rows' (search/estimates/).

#include <string_view>

inline constexpr std::string_view kEstimatePageTitle = "各估价函数与最少步数 h* 的比较";

// What the tables hold and how they were made.
inline constexpr std::string_view kEstimateIntroLine =
    "对能到达末状态的全部 {boards} 个棋盘，h* 是从该棋盘到末状态的最少步数，由从末状态出发的"
    "一次广度优先搜索求得；h 是估价函数对该棋盘的值。";
inline constexpr std::string_view kEstimateTermsLine =
    "可采纳：每个棋盘上 h ≤ h*，即 h − h* 的最大值不超过 0。一致：走一步 h 的变化都不超过 1，"
    "并且末状态的 h = 0。“首个”棋盘按排列的序号（字典序）取第一个，它的相邻棋盘按空格上、右、"
    "下、左的移动次序取第一个。平均 h/h* 不计末状态本身。";
// Said where a row's own word differs from what was found: a fault of that row.
inline constexpr std::string_view kMismatchLine =
    "警告：{estimate}的表中记为“{said}”，计算的结果却是“{found}”。";

// The table of the estimates, a row each.
inline constexpr std::string_view kEstimateTableTitle = "每个估价函数的结果";
inline constexpr std::string_view kEstimateTableCaption =
    "每个估价函数在全部棋盘上的结果；括号中是与结果不符的表中记录。";
inline constexpr std::string_view kEstimateWord = "估价函数";
inline constexpr std::string_view kAdmissibleWord = "可采纳";
inline constexpr std::string_view kNotAdmissibleWord = "不可采纳";
inline constexpr std::string_view kMostOverWord = "h − h* 的最大值";
inline constexpr std::string_view kOverBoardWord = "首个达到的棋盘";
inline constexpr std::string_view kConsistentWord = "一致";
inline constexpr std::string_view kNotConsistentWord = "不一致";
inline constexpr std::string_view kMostStepWord = "走一步 h 的最大变化";
inline constexpr std::string_view kStepBoardsWord = "首个达到的一步";
inline constexpr std::string_view kGoalValueWord = "末状态的 h";
inline constexpr std::string_view kMeanValueWord = "平均 h";
inline constexpr std::string_view kMeanRatioWord = "平均 h/h*";
inline constexpr std::string_view kExactWord = "h = h* 的棋盘数";
inline constexpr std::string_view kExactShareWord = "h = h* 的比例";
inline constexpr std::string_view kYesWord = "是";
inline constexpr std::string_view kNoWord = "否";
// "否（表中记为是）".
inline constexpr std::string_view kRowSaysWords = "（表中记为{said}）";
// "1 2 3，4 5 6，7 8 空格（h = 0，h* = 0）", and a move from one board to the next.
inline constexpr std::string_view kEstimatedBoard = "{board}（h = {h}，h* = {distance}）";
inline constexpr std::string_view kMoveArrow = " → ";

// The table of dominance.
inline constexpr std::string_view kDominanceTitle = "估价函数之间的支配关系";
inline constexpr std::string_view kDominanceCaption =
    "“是”表示这一行的估价函数在每个棋盘上都不小于这一列的，并且至少在一个棋盘上更大。";
inline constexpr std::string_view kSameEstimate = "–";

// The histograms of h* - h, in a table and a chart each.
inline constexpr std::string_view kGapTableTitle = "h* − h 的分布";
inline constexpr std::string_view kGapTableCaption =
    "每个估价函数在 h* − h 取各个值时的棋盘数；负值表示 h 大于 h*。";
inline constexpr std::string_view kGapWord = "h* − h";
inline constexpr std::string_view kGapChartName = "{estimate}：h* − h 的棋盘数";
inline constexpr std::string_view kGapChartCaptionBefore =
    "图：{estimate}在 h* − h 取各个值时的棋盘数，每个值一根柱。同样的数见";
inline constexpr std::string_view kGapChartTableLink = "上表";
inline constexpr std::string_view kGapChartCaptionAfter = "。";
inline constexpr std::string_view kGapAxis = "h* − h";
inline constexpr std::string_view kBoardsAxis = "棋盘数";

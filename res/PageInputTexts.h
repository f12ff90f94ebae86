#pragma once
// The words of the replay page's input panel, where a typed board is solved in the page.

#include <string_view>

inline constexpr std::string_view kInputPanelTitle = "自选棋盘";
inline constexpr std::string_view kSearchChoiceWord = "搜索方法";
inline constexpr std::string_view kEstimateChoiceWord = "估价函数";
inline constexpr std::string_view kWeightChoiceWord = "权重 W";
inline constexpr std::string_view kSolveButton = "求解";
inline constexpr std::string_view kNotPermutationLine =
    "这种搜索只接受 0 到 8 各出现一次的棋盘。";
// A weight that is none the weighted search takes: {least} and {most} stand for its range.
inline constexpr std::string_view kBadWeightLine =
    "权重 W 须是 {least} 到 {most} 之间的数，小数点后至多一位。";
// An address that names a search or an estimate the page does not offer: the word stands for
// "%s".
inline constexpr std::string_view kUnknownWordLine = "页面地址中的“%s”不是这里可选的一项。";
inline constexpr std::string_view kNoEngineLine =
    "这个页面没有嵌入求解引擎：只能回放写入时的搜索。";

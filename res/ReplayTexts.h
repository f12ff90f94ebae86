#pragma once
// The words of ravo-solve's replay page and of the captions and page numbers of its pictures.

#include <string>
#include <string_view>

inline constexpr std::string_view kReplayTitle = "搜索回放";
inline constexpr std::string_view kStartBoardWord = "初状态";
inline constexpr std::string_view kGoalBoardWord = "末状态";
inline constexpr std::string_view kOutcomeWord = "结果";
inline constexpr std::string_view kNodeCountWord = "节点数";
inline constexpr std::string_view kDuplicateWord = "重复";
inline constexpr std::string_view kWordAfterLabel = "：";
inline constexpr std::string_view kSentenceEnd = "。";

// The replay's buttons, the group of the speed buttons and the group of them all.
inline constexpr std::string_view kControlsName = "回放控制";
inline constexpr std::string_view kFirstStepButton = "到开始";
inline constexpr std::string_view kBackButton = "上一步";
inline constexpr std::string_view kPlayButton = "播放";
inline constexpr std::string_view kPauseButton = "暂停";
inline constexpr std::string_view kNextButton = "下一步";
inline constexpr std::string_view kLastStepButton = "到结尾";
inline constexpr std::string_view kSpeedName = "速度";
inline constexpr std::string_view kSlowButton = "慢";
inline constexpr std::string_view kMediumButton = "中";
inline constexpr std::string_view kFastButton = "快";
// The zoom of the drawing, for a projector.
inline constexpr std::string_view kZoomName = "缩放";

// What the marks of the drawing mean, each named as the page draws it.
inline constexpr std::string_view kExpandingLegend = "蓝色实线框：正在展开的节点";
inline constexpr std::string_view kChosenLegend = "棕色虚线框：搜索选中的子节点";
inline constexpr std::string_view kPathLegend = "红色粗体数字：选中的路径";
inline constexpr std::string_view kNewChildLegend = "蓝色粗体 h：这次展开生成的子节点";
inline constexpr std::string_view kHeightLegend = "h：各格到目标位置的曼哈顿距离之和";
// The pictures with a caption frame the path's boards heavily, a mark that greyscale keeps.
inline constexpr std::string_view kPathFrameLegend = "粗框：选中的路径";

// "第 3 步，共 16 步" in three pieces around the two numbers.
inline constexpr std::string_view kStepBefore = "第 ";
inline constexpr std::string_view kStepBetween = " 步，共 ";
inline constexpr std::string_view kStepAfter = " 步";

// "初状态：1 2 3，4 5 6，7 空格 8": a word, "：" and what it names.
inline std::string Labelled(std::string_view word, std::string_view text) {
    return std::string(word) + std::string(kWordAfterLabel) + std::string(text);
}

// "第 1 页，共 4 页".
inline std::string PageNumberText(int page, int pages) {
    return "第 " + std::to_string(page) + " 页，共 " + std::to_string(pages) + " 页";
}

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

// What the marks of the drawing mean.
inline constexpr std::string_view kExpandingLegend = "蓝底：正在展开的节点";
inline constexpr std::string_view kChosenLegend = "黄底：搜索选中的子节点";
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

// The replay of the searches students compare: their names, the estimates, what each part of
// a step shows, and what became of a child.
inline constexpr std::string_view kGreedySearchName = "贪婪最佳优先搜索";
inline constexpr std::string_view kAStarSearchName = "A* 搜索";
inline constexpr std::string_view kBreadthFirstSearchName = "广度优先搜索";
inline constexpr std::string_view kManhattanEstimateName = "曼哈顿距离";
inline constexpr std::string_view kMisplacedEstimateName = "不在位的将牌数";
inline constexpr std::string_view kTakenOffWord = "取出展开的节点";
inline constexpr std::string_view kChildrenWord = "子节点";
// "OPEN 表的前 8 项" in two pieces around the number.
inline constexpr std::string_view kOpenFrontBefore = "OPEN 表的前 ";
inline constexpr std::string_view kOpenFrontAfter = " 项";
inline constexpr std::string_view kExpandedWord = "已展开";
inline constexpr std::string_view kGeneratedWord = "已生成";
inline constexpr std::string_view kOpenCountWord = "OPEN 表中";
inline constexpr std::string_view kPathWord = "路径";
inline constexpr std::string_view kMovesWord = "步数";
inline constexpr std::string_view kAddedFate = "加入 OPEN 表";
inline constexpr std::string_view kAddedAgainFate = "以更小的 g 重新加入，旧项作废";
inline constexpr std::string_view kClosedFate = "已展开过，不加入";
inline constexpr std::string_view kAlreadyAddedFate = "已在 OPEN 表中，g 不更小，不加入";
inline constexpr std::string_view kGoalTakenLine = "取出末状态，搜索结束";

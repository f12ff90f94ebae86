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
// Between the parts of a board's name, as the view's names part them, and the words of those
// names that say whether a board is on the path, which the page keeps back until the choice.
inline constexpr std::string_view kNameGap = "，";
inline constexpr std::string_view kOnPathWords = "，在路径上：";
inline constexpr std::string_view kOffPathWords = "，不在路径上：";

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
// The zoom of the drawing, for a projector, its factors in percent: "150%".
inline constexpr std::string_view kZoomName = "缩放";
inline constexpr std::string_view kPercentSign = "%";

// What the marks of the drawing mean, each named as the page draws it, under a name.
inline constexpr std::string_view kLegendName = "图例";
inline constexpr std::string_view kExpandingLegend = "蓝色实线框：正在展开的节点";
inline constexpr std::string_view kChosenLegend = "棕色虚线框：搜索选中的子节点";
inline constexpr std::string_view kPathLegend = "红色粗体数字：到这一步已选中的路径";
inline constexpr std::string_view kNewChildLegend = "蓝色粗体 h：这次展开生成的子节点";
inline constexpr std::string_view kDuplicateLegend = "斜线划去的灰色数字：与已有节点重复，舍去";
inline constexpr std::string_view kHeightLegend = "h：各数字（不算空格）到目标位置的曼哈顿距离之和";
// The pictures with a caption frame the path's boards heavily, a mark that greyscale keeps.
inline constexpr std::string_view kPathFrameLegend = "粗框：选中的路径";

// The sentence of each step, in clauses apart with "；" and ended with kSentenceEnd.
inline constexpr std::string_view kClauseGap = "；";
inline constexpr std::string_view kListGap = "、";
inline constexpr std::string_view kStartClause = "从初状态开始，h=";
inline constexpr std::string_view kStartIsGoal = "初状态就是末状态，无需展开";
// A start whose h is 0 though it is not the goal: its tiles (the blank not counted) all stand
// in their goal cells, but it holds a value twice or more than one blank.
inline constexpr std::string_view kStartAtZero =
    "h=0，本程序的搜索就此停止，不再展开；但初状态与末状态并不相同";
inline constexpr std::string_view kExpandBefore = "展开 h=";
inline constexpr std::string_view kExpandAfter = " 的节点";
inline constexpr std::string_view kChildrenWord = "子节点：";
inline constexpr std::string_view kNoChildren = "没有可走的子节点";
inline constexpr std::string_view kDuplicateMark = "（重复）";
inline constexpr std::string_view kDroppedAfter = " 个与已有节点重复，舍去";
// The blank's moves, in the engine's order Up, Right, Down, Left.
inline constexpr std::string_view kMoveWords[] = {"上移", "右移", "下移", "左移"};
inline constexpr std::string_view kChooseBefore = "选 h 最小的 ";
inline constexpr std::string_view kChooseMove = "：";
inline constexpr std::string_view kTieBefore = "（";
inline constexpr std::string_view kTieAfter = " 个并列，取先生成的）";
inline constexpr std::string_view kRiseBefore = "h 由 ";
inline constexpr std::string_view kRiseBetween = " 升到 ";
inline constexpr std::string_view kRiseAfter = "：只能在这些子节点中选，不回头";
inline constexpr std::string_view kBetterDuplicateBefore = "重复的";
inline constexpr std::string_view kBetterDuplicateAfter = " 本会被选中，但它已出现过，不再考虑";
inline constexpr std::string_view kAllSeen = "所有子节点都已出现过，无路可走，搜索停止";
inline constexpr std::string_view kNothingToChoose = "没有可选的子节点，搜索停止";
inline constexpr std::string_view kGoalReached = "h=0：到达末状态，搜索完成";
inline constexpr std::string_view kStoppedAtZero =
    "h=0：本程序的搜索就此停止；但这个节点与末状态并不相同";
inline constexpr std::string_view kGoalButLimit = "这个子节点已是末状态，但搜索先查节点数";
inline constexpr std::string_view kLimitBefore = "节点已有 ";
inline constexpr std::string_view kLimitBetween = " 个，达到 ";
inline constexpr std::string_view kLimitAfter = " 个的上限，搜索放弃";

// The end of the program's own search: the words of its box, shown as the box's, and then
// what is true of them.
inline constexpr std::string_view kBoxWordsWord = "程序的提示框";
inline constexpr std::string_view kReachedGoalMeaning = "本程序的搜索到达了末状态";
inline constexpr std::string_view kZeroNotGoalMeaning =
    "本程序的搜索在 h=0 的节点停止，提示框说找到了结果；但这个节点与末状态并不相同："
    "各数字（不算空格）都已在末状态中的位置上，而盘面有重复的数字或不止一个空格";
inline constexpr std::string_view kStuckMeaning =
    "本程序的搜索展开一个节点时，它的子节点都已出现过，没有未访问的子节点可选，就此停止；"
    "它并没有搜索全部可能性，能否到达见下一行";
inline constexpr std::string_view kGaveUpAtGoalMeaning =
    "节点数达到上限，本程序的搜索放弃；它最后选中的子节点已是末状态，但搜索先查节点数";
inline constexpr std::string_view kGaveUpMeaning =
    "节点数达到上限，本程序的搜索放弃；这并不说明到不了末状态，能否到达见下一行";
inline constexpr std::string_view kMismatchMeaning = "初状态与末状态的数字不同，没有搜索";
inline constexpr std::string_view kNoBlankMeaning = "初状态或末状态中没有空格（0），没有搜索";
// A pair of unlike parity, which the searches students compare refuse before they search.
inline constexpr std::string_view kParityRefusedLine =
    "初状态与末状态的逆序数奇偶性不同，怎样移动都到不了：奇偶性检查拒绝了这一对，什么也没有搜索";
// The fewest moves beside a path's length: "步数：47，最少 31 步", "步数：31，已是最少步数".
inline constexpr std::string_view kFewestBefore = "，最少 ";
inline constexpr std::string_view kFewestAfter = " 步";
inline constexpr std::string_view kIsFewest = "，已是最少步数";

// Under the replay, every search on the same boards: a row for each search with each estimate
// it takes, above the table the fewest moves ("最少 21 步"), and a row's moves where they are
// more: "23，最少 21 步" (kFewestBefore and kFewestAfter). Each row's name links to its replay;
// the row of the replay shown is marked. A cell of a search that reached no goal says so.
inline constexpr std::string_view kSearchesComparedTitle = "各种搜索的比较";
inline constexpr std::string_view kComparedFewestBefore = "最少 ";
inline constexpr std::string_view kComparedSearchColumn = "搜索方法";
inline constexpr std::string_view kComparedExpandedColumn = "展开的节点数";
inline constexpr std::string_view kComparedGeneratedColumn = "生成的节点数";
inline constexpr std::string_view kComparedChildrenColumn = "产生的子节点数";
inline constexpr std::string_view kComparedShortestColumn = "是否最短";
inline constexpr std::string_view kComparedYes = "是";
inline constexpr std::string_view kComparedNo = "否";
inline constexpr std::string_view kComparedNoPath = "无路径";
// The children made by the program's own search, which counts its nodes alone.
inline constexpr std::string_view kComparedNotCounted = "不计";
inline constexpr std::string_view kComparedShownMark = "（正在回放）";
inline constexpr std::string_view kComparedDescribedNote =
    "本程序的搜索：展开的节点数是它展开的次数，生成的节点数是它列表中的全部节点，重复的也算在内。";
// How each search ended, in a cell: the program's own search may stop short of the goal.
inline constexpr std::string_view kComparedReached = "到达末状态";
inline constexpr std::string_view kComparedZeroNotGoal = "在 h=0 的节点停止，但它不是末状态";
inline constexpr std::string_view kComparedStuck = "子节点都已出现过，无路可走，停止；未到达末状态";
inline constexpr std::string_view kComparedGaveUpAtGoal =
    "节点数达到上限，放弃；最后选中的子节点已是末状态";
inline constexpr std::string_view kComparedGaveUp = "节点数达到上限，放弃；未到达末状态";
inline constexpr std::string_view kComparedUnsolvable = "逆序数奇偶性不同，没有搜索";
inline constexpr std::string_view kComparedRefused = "不是 0 到 8 各出现一次的棋盘，没有搜索";
inline constexpr std::string_view kComparedLimitReached = "深度限制内没有路径";
inline constexpr std::string_view kComparedOverBudget = "展开的节点数达到上限，就此停止";

// Whether the start can reach the goal, said with the outcome.
inline constexpr std::string_view kReachWord = "能否到达";
inline constexpr std::string_view kReachable = "能，初状态与末状态的逆序数奇偶性相同";
inline constexpr std::string_view kShortestBefore = "，最少 ";
inline constexpr std::string_view kShortestAfter = " 步";
inline constexpr std::string_view kUnreachable =
    "不能，初状态与末状态的逆序数奇偶性不同，怎样移动都到不了";
inline constexpr std::string_view kNotPermutation =
    "无法判断，初状态和末状态不都是 0 到 8 各出现一次的排列，逆序数奇偶性的规则不适用";
// What the search is and what h is, beside the drawing.
inline constexpr std::string_view kSearchNote =
    "这里的贪心搜索每次只展开刚选中的节点，按空格上移、右移、下移、左移的顺序生成子节点，"
    "与已有节点重复的子节点舍去，再从其余子节点中选 h 最小的一个（并列时取先生成的），"
    "选定后从不回到更早的节点；开始一次展开时节点已有 284 个或更多就放弃。"
    "教科书上的贪心最佳优先搜索则把所有生成而未展开的节点放在一张表里，每次从整张表中取 h "
    "最小的节点，走不通时可以回到别处。h 是各数字（不算空格）到它在末状态中位置的曼哈顿距离之和。";
// The comparison with a shortest path (--optimal).
inline constexpr std::string_view kCompareName = "路径比较";
inline constexpr std::string_view kGreedyPathWord = "贪心路径";
inline constexpr std::string_view kShortestPathWord = "最短路径";
inline constexpr std::string_view kMovesAfter = " 步";
inline constexpr std::string_view kGoalNotReached = "（未到达末状态）";
// The slider that moves through the steps.
inline constexpr std::string_view kSliderName = "步骤";
// Said where the browser runs no scripts: the page draws the search with one.
inline constexpr std::string_view kNoScriptLine = "这个页面要用浏览器的脚本（JavaScript）才能回放搜索。";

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

// The sentence of each step of the searches students compare, from the search's own record.
// "把初状态放入 OPEN 表（g=0，h=5，f=5），还没有展开任何节点。"
inline constexpr std::string_view kStepStartBefore = "把初状态放入 OPEN 表（";
inline constexpr std::string_view kStepStartAfter = "），还没有展开任何节点";
// "取出 OPEN 表中 f 最小的节点（g=2，h=3，f=5）"; by the order added alone: "取出 OPEN 表中最早加入的节点（g=2）".
inline constexpr std::string_view kTakeLeastBefore = "取出 OPEN 表中 ";
inline constexpr std::string_view kTakeLeastAfter = " 最小的节点（";
inline constexpr std::string_view kTakeFirstBefore = "取出 OPEN 表中最早加入的节点（";
inline constexpr std::string_view kTakeAfter = "）";
// "，有 3 个 f=5 的节点并列" then "，取其中 h 最小的（h=3）", "，其中 h=3 的仍有 2 个，取最早加入的"
// or, without h to break it, "，取最早加入的".
inline constexpr std::string_view kTiedBefore = "，有 ";
inline constexpr std::string_view kTiedBetween = " 个 ";
inline constexpr std::string_view kTiedAfter = " 的节点并列";
inline constexpr std::string_view kLeastHBefore = "，取其中 h 最小的（h=";
inline constexpr std::string_view kLeastHAfter = "）";
inline constexpr std::string_view kStillTiedBefore = "，其中 h=";
inline constexpr std::string_view kStillTiedBetween = " 的仍有 ";
inline constexpr std::string_view kStillTiedAfter = " 个，取最早加入的";
inline constexpr std::string_view kFirstAddedClause = "，取最早加入的";
// "子节点：上移（g=3，h=4）加入 OPEN 表；右移（g=3，h=6）已展开过，不加入".
inline constexpr std::string_view kStepChildrenBefore = "子节点：";
inline constexpr std::string_view kChildGap = "；";
// "取出末状态（g=31，h=0，f=31）：末状态在取出时检验，搜索结束，路径 31 步".
inline constexpr std::string_view kStepGoalBefore = "取出末状态（";
inline constexpr std::string_view kStepGoalBetween = "）：末状态在取出时检验，搜索结束，路径 ";
inline constexpr std::string_view kStepGoalAfter = " 步";

// The branch of the search tree that leads to the board taken off, a row a depth, each row the
// children of the board framed in the row above; what each board is.
inline constexpr std::string_view kTreeWord = "搜索树中通向取出节点的一支";
inline constexpr std::string_view kTreeTakenState = "正在展开";
inline constexpr std::string_view kTreeBranchState = "已展开，在这一支上";
inline constexpr std::string_view kTreeClosedState = "已展开";
inline constexpr std::string_view kTreeOpenState = "在 OPEN 表中";

// The replay of the searches students compare: what each part of a step shows, and what became
// of a child. Their names and the estimates' are their rows' (search/).
inline constexpr std::string_view kTakenOffWord = "取出展开的节点";
inline constexpr std::string_view kStepChildrenWord = "子节点";
// The whole frontier, in the order the search takes it, shown a part at a time:
// "OPEN 表：共 1234 项，按取出的先后排列" and "再显示 100 项".
inline constexpr std::string_view kOpenWord = "OPEN 表";
inline constexpr std::string_view kOpenSizeBefore = "共 ";
inline constexpr std::string_view kOpenSizeAfter = " 项，按取出的先后排列";
// The boards expanded by the step, in the order they were taken off: "CLOSED 表：共 12 项，按展开
// 的先后排列".
inline constexpr std::string_view kClosedWord = "CLOSED 表";
inline constexpr std::string_view kClosedSizeAfter = " 项，按展开的先后排列";
inline constexpr std::string_view kMoreFrontBefore = "再显示 ";
inline constexpr std::string_view kMoreFrontAfter = " 项";
// While the search runs in the page: "正在搜索……已用 1.2 秒", a button that stops it, and what
// is said when it was stopped.
inline constexpr std::string_view kSearchingBefore = "正在搜索……已用 ";
inline constexpr std::string_view kSearchingAfter = " 秒";
inline constexpr std::string_view kCancelButton = "取消搜索";
inline constexpr std::string_view kCancelledLine = "搜索已取消。";
inline constexpr std::string_view kExpandedWord = "已展开";
inline constexpr std::string_view kGeneratedWord = "已生成";
inline constexpr std::string_view kOpenCountWord = "OPEN 表中";
inline constexpr std::string_view kPathWord = "路径";
inline constexpr std::string_view kMovesWord = "步数";
inline constexpr std::string_view kAddedFate = "加入 OPEN 表";
inline constexpr std::string_view kAddedAgainFate = "以更小的 g 重新加入，旧项作废";
inline constexpr std::string_view kClosedFate = "已展开过，不加入";
inline constexpr std::string_view kAlreadyAddedFate = "已在 OPEN 表中，g 不更小，不加入";
inline constexpr std::string_view kOnPathFate = "已在当前路径上，不加入";
inline constexpr std::string_view kMetFate = "另一端的搜索已到达：两端在此相遇";
// The key of a board from which every way on is a dead end (kInfiniteKey): "f=∞".
inline constexpr std::string_view kInfiniteKeyText = "∞";
inline constexpr std::string_view kGoalTakenLine = "取出末状态，搜索结束";

// ---- The input panel's own controls: the boards to slide, the random start, what is pasted
// into a cell, and a cell past the integers' range.
// The group of a board's tiles to click, "滑动初状态", and how to use them.
inline constexpr std::string_view kSlideWord = "滑动";
inline constexpr std::string_view kSlideHint =
    "点空格旁的数字，它就滑进空格；用键盘时按 Tab 到棋盘，方向键选数字，回车或空格键滑动。";
// A tile's button: "把 5 移到空格" beside the blank, "5（不在空格旁）" elsewhere, the text
// standing for "%s"; a cell left empty.
inline constexpr std::string_view kSlideTileName = "把 %s 移到空格";
inline constexpr std::string_view kStuckTileName = "%s（不在空格旁）";
inline constexpr std::string_view kEmptyCellName = "未填";
// Why no tile of a board slides.
inline constexpr std::string_view kNoBlankToSlide = "这个棋盘没有空格（0），没有数字可以滑动。";
inline constexpr std::string_view kSeveralBlanksToSlide =
    "这个棋盘的空格（0）不止一个，不知该滑进哪一个，没有数字可以滑动。";
// A start drawn at random among the boards a number of moves from the goal at the fewest; the
// number stands for "%s".
inline constexpr std::string_view kRandomMovesWord = "离末状态的步数";
inline constexpr std::string_view kRandomStartButton = "随机初状态";
inline constexpr std::string_view kRandomStartLine =
    "初状态换成了随机选出的一个棋盘：离末状态最少 %s 步。";
inline constexpr std::string_view kBadMovesLine = "离末状态的步数须是 0 到 %s 之间的整数。";
inline constexpr std::string_view kRandomGoalRefusedLine =
    "随机初状态从末状态倒推：末状态须是 0 到 8 各出现一次的排列。";
// A pasted text that is not nine values.
inline constexpr std::string_view kPasteRefusedLine =
    "粘贴的内容不是九个整数，棋盘没有改动。可以粘贴 867254301、8 6 7/2 5 4/3 0 1 或 "
    "1,2,3,4,5,6,7,8,0 这样的九个数。";
// An integer too large or too small for a cell: {least} and {most} stand for the range.
inline constexpr std::string_view kCellPastRangeLine =
    "这个整数超出了范围：格中的数须在 {least} 到 {most} 之间。";

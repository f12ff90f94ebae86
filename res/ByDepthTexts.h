#pragma once
// The words of ravo-solve's page of the searches by shortest solution length (--sweep
// --by-depth --render FILE.html). A word in braces ("{depth}") stands for a number the page
// fills in; the searches' and the estimates' names are their rows' (search/).

#include <string_view>

inline constexpr std::string_view kDepthPageTitle = "各搜索按最短解长度的比较";

// What the table holds and how it was made.
inline constexpr std::string_view kDepthIntroLine =
    "每行是一个最短解长度 d：离末状态 d 步的初状态数，以及每种搜索在这些初状态上展开和生成的"
    "平均节点数与产生的平均子节点数。“展开”是取出末状态之前展开的节点数；“生成”是加入 OPEN "
    "表（深度优先的搜索：待访问的节点）的节点数，初状态也算在内，以更短的路径再次加入的节点"
    "再算一次；“产生子节点”是每次展开产生的全部子节点，重复的也算。";
inline constexpr std::string_view kDepthBranchingLine =
    "路径一定最短的搜索给出有效分支因子 b*：对平均生成数 N 解 N + 1 = 1 + b + b² + … + bᵈ "
    "所得的 b（d = 0 时无解，记“–”）；路径可能更长的搜索给出平均步数。";
inline constexpr std::string_view kDepthWeightLine = "加权 A* 搜索的权重 W = {weight}。";
inline constexpr std::string_view kDepthSampleLine =
    "广度优先搜索只在抽样上运行：每个长度至多 {sample} 个初状态，由种子为 {seed} 的 "
    "std::mt19937_64 抽取。列出初状态数的搜索先在同一抽样上运行，展开总数不超过 {sampleBudget} "
    "时，若抽样的平均展开数乘以该长度的初状态数不超过 {everyBudget}，再在全部初状态上运行，"
    "否则留下抽样的平均；抽样也超出时记“–”。预算按展开的节点计，所以在任何机器上结果都一样。";
inline constexpr std::string_view kDepthPublishedLine =
    "标“教科书”的列是教科书公布的数字：每个深度 {problems} 个随机问题的平均搜索代价（生成的"
    "节点数）和 b*（两位小数），只有 d = {depths}，其余记“–”。其中 IDS 是迭代加深搜索，"
    "列在本表的迭代加深搜索旁边。";

// The table.
inline constexpr std::string_view kDepthTableTitle = "按最短解长度 d 的平均计数";
inline constexpr std::string_view kDepthTableCaption =
    "各搜索的平均计数；标“教科书”的列是公布的数字，“–”表示没有。";
inline constexpr std::string_view kDepthWord = "d";
inline constexpr std::string_view kDepthStartsWord = "初状态数";
inline constexpr std::string_view kMeanExpandedWord = "平均展开";
inline constexpr std::string_view kMeanGeneratedWord = "平均生成";
inline constexpr std::string_view kBranchingWord = "b*";
inline constexpr std::string_view kMeanChildrenWord = "平均产生子节点";
// b* of the children made: the textbook's search cost.
inline constexpr std::string_view kChildBranchingWord = "b*（按子节点）";
inline constexpr std::string_view kMeanMovesWord = "平均步数";
inline constexpr std::string_view kSampledWord = "（抽样）";
inline constexpr std::string_view kPublishedWord = "教科书";
inline constexpr std::string_view kNoFigure = "–";

// The chart of the expanded counts.
inline constexpr std::string_view kChartName = "平均展开节点数与最短解长度 d（纵轴为对数坐标）";
inline constexpr std::string_view kChartCaptionBefore =
    "图：各搜索在每个最短解长度 d 上的平均展开节点数，纵轴为对数坐标，平均展开数为 0 的点"
    "不画；每条线除颜色外还有自己的线型和标记形状。同样的数见";
inline constexpr std::string_view kChartTableLink = "上表";
inline constexpr std::string_view kChartCaptionAfter = "。";
inline constexpr std::string_view kChartDepthAxis = "最短解长度 d";
inline constexpr std::string_view kChartCountAxis = "平均展开节点数";

// Why our figures differ from the published ones: a title and its sentences each.
inline constexpr std::string_view kReasonsTitle = "为什么与教科书的数字不同";
struct DepthReason {
    std::string_view title;
    std::string_view text;
};
inline constexpr DepthReason kExactReason{
    "精确与抽样。",
    "本表一列的初状态数等于该深度的初状态数时，它的数就是全部初状态的平均{example}；教科书在"
    "每个深度只平均 {problems} 个随机问题，在较深处，少数难解的棋盘分量很重，样本的平均可能与"
    "精确值相差很远。本表较深处代价大的搜索（初状态数较少的格）和广度优先搜索一列也是抽样。"};
inline constexpr std::string_view kExactExample = "（d = {depth} 时有 {starts} 个）";
inline constexpr DepthReason kCountedReason{
    "计数的对象。",
    "教科书的搜索代价是生成的节点数；本表计的是加入 OPEN 表的每个节点，初状态也算在内，"
    "以更短的路径再次找到的节点再算一次。目标测试在节点取出 OPEN 表时进行，所以末状态之前"
    "展开的每个节点的子节点都计入，f = C* 时也一样：这时由并列规则（先比 h，再比加入的先后）"
    "决定末状态之前有多少 f 相同的节点。生成时就测试目标、或以别的办法处理并列的搜索，会计得"
    "更少或更多。"};
inline constexpr DepthReason kSeenReason{
    "见过的节点。",
    "本表的搜索从不加入已展开过的节点，也不加入已在 OPEN 表中、新路径不更短的节点；不保留"
    "已展开节点、或只检查当前路径的搜索会一再生成同样的节点，初状态越深越多。"};
inline constexpr DepthReason kDeepeningReason{
    "迭代加深搜索查不查重复。",
    "本表的迭代加深搜索从不走回当前路径上的节点，所以代价比教科书的小得多{example}。不做任何"
    "重复检查、计每个访问的节点的迭代加深搜索，在末状态 1 2 3/8 0 4/7 6 5 上、每个深度 "
    "{problems} 个随机初状态，d = 2、4、6 得到 10、112、681，与书中一致，更深处相差 3% 到 5%；"
    "书中 d = 12 的 3644035 所对应的 b* 是 3.42，远大于 d = 10 的 2.81，另一版印的 364404 "
    "（b* = 2.80）才与之相称。保留已展开节点的广度优先搜索生成的节点不会超过总共的 {boards} "
    "个棋盘，所以本表这一列在这个数附近趋平。"};
inline constexpr std::string_view kDeepeningExample = "（d = {depth} 时本表为 {ours}，书中为 {cost}）";
inline constexpr DepthReason kMeanReason{
    "平均值的 b* 与 b* 的平均值。",
    "本表对一个深度全部初状态的平均 N 只解一次方程；先对每个问题求 b* 再平均，得到的值更小，"
    "因为 b* 随 N 增长得越来越慢。教科书自己的数对也并不都满足所印的方程：{notes}。"};
// One published pair that does not solve the equation, and, where the printed b* solves it
// for N - 1, why.
inline constexpr std::string_view kPairNote =
    "d = {depth} 时 {label} 的 N = {generated} 解得 b* = {solved}，书中印的是 {printed}";
inline constexpr std::string_view kOneLessNote = "（{printed} 解的是 {sum} = {generated}，"
                                                 "仿佛 N + 1 是 {generated}）";
inline constexpr std::string_view kPairNoteGap = "；";

#include "res/Strings.h"

#include "res/ResourceIds.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
    UINT id;
    std::string_view text;
};

// The program's strings and the framework's own messages, sorted by id. For a command id the
// text before the first \n is its status-bar prompt and the text after it its tooltip.
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, "8数码问题 A*算法演示 1.0\nA*算法求解\nA*\n\n\nRavo.Document\nRavo Document"},
    {IDS_FOUND, "搜索完成\n恭喜恭喜找到结果"},
    {IDS_EXHAUSTED, "已搜索全部可能性\nSorry 本题无解."},
    {IDS_GAVE_UP, "对不起\n小弟无能，无法找到结果"},
    {IDS_MISMATCH, "对不起\n源状态与目标状态不匹配"},
    {IDS_NO_BLANK, "对不起\n没有空白位"},
    {ID_VIEW_RESULT, "查看走步序列"},
    {ID_VIEW_TREE, "查看搜索树"},
    {AFX_IDS_APP_TITLE, "8数码问题 A*算法 演示程序 1.0"},
    {AFX_IDS_IDLEMESSAGE, "就绪"},
    {ID_FILE_NEW, "开始一个新运算\n新建运算"},
    {ID_APP_ABOUT, "关于"},
    {ID_APP_EXIT, "退出应用程序\n退出"},
    {ID_INDICATOR_CAPS, "大写"},
    {ID_INDICATOR_NUM, "数字"},
    {ID_INDICATOR_SCRL, "滚动"},
    {ID_VIEW_TOOLBAR, "显示或隐藏工具栏"},
    {ID_VIEW_STATUS_BAR, "显示或隐藏状态栏"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "打开文档失败。"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "建立空文档失败。"},
    {AFX_IDP_PARSE_INT, "请键入一个整数。"},
};

constexpr bool IsSorted() {
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) return false;
    }
    return true;
}
static_assert(IsSorted(), "the string table must be sorted by id, without repeats");

}  // namespace

std::optional<std::string_view> LoadResString(UINT id) {
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringEntry& e, UINT v) { return e.id < v; });
    if (it == std::end(kStrings) || it->id != id) return std::nullopt;
    return it->text;
}

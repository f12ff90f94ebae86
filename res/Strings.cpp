#include "res/ResourceIds.h"
#include "res/ResourceTables.h"
#include "res/ViewModeCommands.h"

namespace {

// The program's strings, sorted by id. The framework supplies its own messages (the idle
// prompt, the integer message, the document failures, the indicators and the bar commands). For a command id the
// text before the first \n is its status-bar prompt and the text after it its tooltip; the view
// mode commands' strings stand in their rows (res/ViewModeCommands.h).
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, "8数码问题 A*算法演示 1.0\nA*算法求解\nA*\n\n\nRavo.Document\nRavo Document"},
    {IDS_FOUND, "搜索完成\n恭喜恭喜找到结果"},
    {IDS_EXHAUSTED, "已搜索全部可能性\nSorry 本题无解."},
    {IDS_GAVE_UP, "对不起\n小弟无能，无法找到结果"},
    {IDS_MISMATCH, "对不起\n源状态与目标状态不匹配"},
    {IDS_NO_BLANK, "对不起\n没有空白位"},
    {AFX_IDS_APP_TITLE, "8数码问题 A*算法 演示程序 1.0"},
    {ID_FILE_NEW, "开始一个新运算\n新建运算"},
    {ID_APP_ABOUT, "关于"},
    {ID_APP_EXIT, "退出应用程序\n退出"},
};

static_assert(IsStringTableSorted(kStrings), "the string table must be sorted by id, without repeats");

}  // namespace

std::optional<std::string_view> RavoLoadString(UINT id) {
    if (const ViewModeCommand* mode = FindViewModeCommand(id)) return mode->prompt;
    return FindString(kStrings, id);
}

/*
 * Answers resource lookups by number from one registered set of tables and callbacks. Each lookup
 * fetches that set anew, so a later registration takes effect at once, and a null callback counts
 * as finding nothing. Strings alone have a second source, the built-in table below, and command
 * prompts and tooltips are cut from those same strings. Results are views or pointers to text and
 * tables held elsewhere, so nothing here is freed.
 */
#include "framework/base/ResourceSet.h"

#include "framework/base/AfxRes.h"

#include <algorithm>

namespace {

// The framework's own strings, sorted by id.
constexpr StringEntry kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "就绪"},
    {ID_INDICATOR_CAPS, "大写"},
    {ID_INDICATOR_NUM, "数字"},
    {ID_INDICATOR_SCRL, "滚动"},
    {ID_VIEW_TOOLBAR, "显示或隐藏工具栏"},
    {ID_VIEW_STATUS_BAR, "显示或隐藏状态栏"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "打开文档失败。"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "建立空文档失败。"},
    {AFX_IDP_PARSE_INT, "请键入一个整数。"},
    {AFX_IDP_FILE_NOT_FOUND, "文件不存在。"},
    {AFX_IDP_FILE_NOT_REGULAR, "这不是一个普通文件。"},
    {AFX_IDP_FILE_NOT_READABLE, "没有读取这个文件的权限。"},
};

static_assert(IsStringTableSorted(kFrameworkStrings),
              "the framework's string table must be sorted by id, without repeats");

// Returns a reference so that the setter and the getter share this one pointer.
const AfxResourceSet*& Registered() {
    static const AfxResourceSet* resources = nullptr;
    return resources;
}

}  // namespace

std::optional<std::string_view> FindString(std::span<const StringEntry> table, UINT id) {
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringEntry& e, UINT v) { return e.id < v; });
    // The search stops at the first id not below the one wanted. With ids 10 and 20, asking for 15
    // stops at 20 and is rejected, while 25 reaches the end, which must be tested before reading
    // the entry.
    if (it == table.end() || it->id != id) return std::nullopt;
    return it->text;
}

void AfxSetResourceSet(const AfxResourceSet* resources) {
    Registered() = resources;
}

const AfxResourceSet& AfxGetResourceSet() {
    static const AfxResourceSet kEmpty{};
    const AfxResourceSet* resources = Registered();
    return resources != nullptr ? *resources : kEmpty;
}

std::optional<std::string_view> LoadResString(UINT id) {
    const AfxResourceSet& set = AfxGetResourceSet();
    if (set.loadString != nullptr) {
        // The program's text wins over the framework's under the same number, even when it is
        // empty, because only nullopt falls through.
        if (auto text = set.loadString(id)) return text;
    }
    return FindString(kFrameworkStrings, id);
}

std::span<const CommandDef> CommandTable() {
    return AfxGetResourceSet().commands;
}

const CommandDef* FindCommandDef(UINT id) {
    const std::span<const CommandDef> table = CommandTable();
    // A linear scan, since the command table need not be sorted; with repeated ids the first row
    // wins.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const CommandDef& c) { return c.id == id; });
    return it == table.end() ? nullptr : &*it;
}

std::span<const MenuItemDef> LoadMenuDef(UINT id) {
    const AfxResourceSet& set = AfxGetResourceSet();
    return set.loadMenu != nullptr ? set.loadMenu(id) : std::span<const MenuItemDef>{};
}

const ToolBarDef* LoadToolBarDef(UINT id) {
    const AfxResourceSet& set = AfxGetResourceSet();
    return set.loadToolBar != nullptr ? set.loadToolBar(id) : nullptr;
}

std::span<const std::string_view> LoadIconDef(UINT id) {
    const AfxResourceSet& set = AfxGetResourceSet();
    return set.loadIcon != nullptr ? set.loadIcon(id) : std::span<const std::string_view>{};
}

const DialogTemplate* LoadDialogTemplate(UINT id) {
    const AfxResourceSet& set = AfxGetResourceSet();
    return set.loadDialogTemplate != nullptr ? set.loadDialogTemplate(id) : nullptr;
}

CommandStrings SplitCommandString(std::string_view text) {
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos) return {text, {}};
    // Only the first newline splits: "Open\nFile\nNow" gives the prompt "Open" and the tooltip
    // "File\nNow". Both are views into the caller's text, which must outlive them.
    return {text.substr(0, newline), text.substr(newline + 1)};
}

CommandStrings LoadCommandStrings(UINT id) {
    const auto text = LoadResString(id);
    return text ? SplitCommandString(*text) : CommandStrings{};
}

#include "draw/ViewMode.h"

#include "res/ResourceIds.h"

#include <algorithm>

namespace {

constexpr ViewModeRow kRows[] = {
    {ViewMode::Tree, ShownBoards::All, BoardPlacement::TreeRows, BoardLabels::None,
     BoardColours::PathRed, ID_VIEW_TREE, "tree", "搜索树"},
    {ViewMode::Result, ShownBoards::Path, BoardPlacement::Column, BoardLabels::None,
     BoardColours::Black, ID_VIEW_RESULT, "result", "移动序列"},
};

template <class Match>
std::optional<ViewMode> FindMode(Match match) {
    const auto it = std::find_if(std::begin(kRows), std::end(kRows), match);
    if (it == std::end(kRows)) return std::nullopt;
    return it->mode;
}

}  // namespace

std::span<const ViewModeRow> ViewModes() {
    return kRows;
}

const ViewModeRow& RowOf(ViewMode mode) {
    return *std::find_if(std::begin(kRows), std::end(kRows),
                         [mode](const ViewModeRow& row) { return row.mode == mode; });
}

std::optional<ViewMode> ViewModeOfCommand(UINT command) {
    return FindMode([command](const ViewModeRow& row) { return row.command == command; });
}

std::optional<ViewMode> ViewModeOfWord(std::string_view word) {
    return FindMode([word](const ViewModeRow& row) { return row.word == word; });
}

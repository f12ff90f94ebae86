#include "draw/ViewMode.h"

#include "res/ViewModeCommands.h"

#include <algorithm>

namespace {

// Each mode's command has its row in res/ (menu text, key, prompt, menu place) and each such
// row is a mode's, so the view's one range of mode commands selects a mode for every id.
constexpr bool ModesAndTheirCommandsMatch() {
    if (std::size(kViewModeRows) != std::size(kViewModeCommands)) return false;
    for (const ViewModeRow& row : kViewModeRows) {
        if (!IsViewModeCommand(row.command)) return false;
    }
    return true;
}
static_assert(ModesAndTheirCommandsMatch(),
              "every view mode needs its command's row in res/ViewModeCommands.h, and no more");

template <class Match>
std::optional<ViewMode> FindMode(Match match) {
    const auto it = std::find_if(std::begin(kViewModeRows), std::end(kViewModeRows), match);
    if (it == std::end(kViewModeRows)) return std::nullopt;
    return it->mode;
}

}  // namespace

std::span<const ViewModeRow> ViewModes() {
    return kViewModeRows;
}

const ViewModeRow& RowOf(ViewMode mode) {
    return *std::find_if(std::begin(kViewModeRows), std::end(kViewModeRows),
                         [mode](const ViewModeRow& row) { return row.mode == mode; });
}

std::optional<ViewMode> ViewModeOfCommand(UINT command) {
    return FindMode([command](const ViewModeRow& row) { return row.command == command; });
}

std::optional<ViewMode> ViewModeOfWord(std::string_view word) {
    return FindMode([word](const ViewModeRow& row) { return row.word == word; });
}

#pragma once
// The View commands that pick a view mode, one row each, in the order the View menu lists them
// below its separator. The command table, the string table and the View menu take their rows
// from here, and the view handles the commands as one range from the first id to the last;
// draw/ViewMode.h says what each mode shows and names its command.

#include "res/ResourceIds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

struct ViewModeCommand {
    UINT id;
    std::string_view text;      // menu text, as in the command table
    std::string_view shortcut;  // as in the command table; empty when none
    int image;                  // index in the toolbar strip; -1 when the mode has no button
    std::string_view prompt;    // the command's string: the prompt, then \n and the tooltip
};

inline constexpr ViewModeCommand kViewModeCommands[] = {
    {ID_VIEW_RESULT, "仅查看结果(&R)\tCtrl+R", "Ctrl+R", 1, "查看走步序列"},
    {ID_VIEW_TREE, "查看搜索树(&T)\tCtrl+T", "Ctrl+T", 2, "查看搜索树"},
};

// The classic algorithms, not std::ranges': the engine's page builds these rows with a library
// that lacks the latter.
constexpr bool IdBefore(const ViewModeCommand& a, const ViewModeCommand& b) {
    return a.id < b.id;
}
inline constexpr UINT kFirstViewModeCommand =
    std::min_element(std::begin(kViewModeCommands), std::end(kViewModeCommands), IdBefore)->id;
inline constexpr UINT kLastViewModeCommand =
    std::max_element(std::begin(kViewModeCommands), std::end(kViewModeCommands), IdBefore)->id;

constexpr const ViewModeCommand* FindViewModeCommand(UINT id) {
    for (const ViewModeCommand& command : kViewModeCommands) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

// Whether a mode's command has the id (compared by value, so that compile-time checks also
// hold in builds that check pointers at run time).
constexpr bool IsViewModeCommand(UINT id) {
    for (const ViewModeCommand& command : kViewModeCommands) {
        if (command.id == id) return true;
    }
    return false;
}

// One range covers the mode commands and nothing else: every id from the first to the last
// is a mode's, and no two modes share one.
constexpr bool ViewModeIdsFollowEachOther() {
    for (UINT id = kFirstViewModeCommand; id <= kLastViewModeCommand; ++id) {
        if (!IsViewModeCommand(id)) return false;
    }
    return kLastViewModeCommand - kFirstViewModeCommand + 1 == std::size(kViewModeCommands);
}
static_assert(ViewModeIdsFollowEachOther(),
              "the view mode commands' ids must follow each other, each used once");

// The rows of the view modes: each names a View command the program's command table and View
// menu offer and a --mode word, and each is found again by its command and by its word.

#include "draw/ViewMode.h"
#include "framework/base/ResourceSet.h"
#include "res/ResourceIds.h"
#include "res/ViewModeCommands.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Ties the view modes to the commands, menu items and words that select them. Parameterised tests
// look up each mode of kModes by its command and its word, while the plain tests walk ViewModes()
// for order and duplicates. ViewMenuCommands reads the View menu from the main frame's menu
// definition, and both the per-mode menu test and the menu order test rest on it.
struct ModeCase {
    const char* name;
    ViewMode mode;
    UINT command;
    const char* word;
};

// The parameterised tests run over this array, not over ViewModes(), so a new mode is looked up
// only once it has an entry here.
constexpr ModeCase kModes[] = {
    {"Tree", ViewMode::Tree, ID_VIEW_TREE, "tree"},
    {"Result", ViewMode::Result, ID_VIEW_RESULT, "result"},
};

class ViewModeRows : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ViewModeRows, AreFoundByTheirCommandAndTheirWord) {
    EXPECT_EQ(RowOf(GetParam().mode).mode, GetParam().mode);
    EXPECT_EQ(ViewModeOfCommand(GetParam().command), GetParam().mode);
    EXPECT_EQ(ViewModeOfWord(GetParam().word), GetParam().mode);
}

// The View menu's command items, submenus left out.
std::vector<UINT> ViewMenuCommands() {
    std::vector<UINT> ids;
    for (const MenuItemDef& top : LoadMenuDef(IDR_MAINFRAME)) {
        // The menu is found by its exact text, mnemonic included; with another text the list comes
        // back empty and both menu tests fail.
        if (top.text != "查看(&V)") continue;
        for (const MenuItemDef& item : top.items) {
            if (item.kind == MenuItemKind::Command) ids.push_back(item.id);
        }
    }
    return ids;
}

TEST_P(ViewModeRows, CommandIsOneTheCommandTableAndTheViewMenuOffer) {
    const CommandDef* def = FindCommandDef(GetParam().command);
    ASSERT_NE(def, nullptr);
    EXPECT_FALSE(def->text.empty());
    EXPECT_FALSE(LoadCommandStrings(GetParam().command).prompt.empty());
    const std::vector<UINT> view = ViewMenuCommands();
    EXPECT_NE(std::find(view.begin(), view.end(), GetParam().command), view.end());
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewModeRows, ::testing::ValuesIn(kModes), NameOfCase());

TEST(ViewModes, DefaultComesFirstAndNoWordOrCommandStandsTwice) {
    ASSERT_FALSE(ViewModes().empty());
    EXPECT_EQ(ViewModes().front().mode, ViewMode::Tree);
    std::set<std::string_view> words;
    std::set<UINT> commands;
    for (const ViewModeRow& row : ViewModes()) {
        EXPECT_TRUE(words.insert(row.word).second) << row.word;
        EXPECT_TRUE(commands.insert(row.command).second) << row.command;
    }
}

TEST(ViewModes, TheViewMenuListsTheModesInTheirOrderAfterTheBars) {
    std::vector<UINT> expected{ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR};
    for (const ViewModeCommand& command : kViewModeCommands) expected.push_back(command.id);
    // Whole lists are compared, so an extra, missing or moved item fails.
    EXPECT_EQ(ViewMenuCommands(), expected);
}

TEST(ViewModes, OtherCommandsAndWordsNameNoMode) {
    EXPECT_EQ(ViewModeOfCommand(ID_APP_ABOUT), std::nullopt);
    // Case matters in a word: "tree" names a mode, "Tree" does not.
    EXPECT_EQ(ViewModeOfWord("Tree"), std::nullopt);
    EXPECT_EQ(ViewModeOfWord(""), std::nullopt);
}

}  // namespace

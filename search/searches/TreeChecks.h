#pragma once
// The checks of repeated boards of the tree searches (RepeatCheck other than Graph), one row
// each, by the word that names it: the values of ravo-solve's --tree and the JSON's "tree".

#include "search/searches/SearchRow.h"

#include <array>
#include <string_view>

struct TreeCheckRow {
    RepeatCheck repeats = RepeatCheck::None;
    std::string_view word;
    std::string_view says;  // for the help and the manual page
};

// The first row is the check of --tree given without a value.
inline constexpr std::array<TreeCheckRow, 2> kTreeChecks{{
    {RepeatCheck::None, "none", "every child, the board the expanded board came from too"},
    {RepeatCheck::Parent, "parent", "every child but the board the expanded board came from"},
}};

// The row of the word, or nullptr.
constexpr const TreeCheckRow* FindTreeCheck(std::string_view word) {
    for (const TreeCheckRow& row : kTreeChecks) {
        if (row.word == word) return &row;
    }
    return nullptr;
}

// The word of a tree search's check; empty for the graph search.
constexpr std::string_view TreeCheckWord(RepeatCheck repeats) {
    for (const TreeCheckRow& row : kTreeChecks) {
        if (row.repeats == repeats) return row.word;
    }
    return {};
}

#pragma once
// The searches a user can choose, one row each (SearchRow.h), in the order every list shows
// them (options, help, comparison, tables, the page's choices): the program's own search first,
// then those that order one open list, then those that search depth-first. A new search is a
// row here, with its key rule or a driver of its own.

#include "search/searches/SearchRow.h"

#include <span>
#include <string_view>

std::span<const SearchRow> Searches();

// The row of the word, or nullptr.
const SearchRow* FindSearch(std::string_view word);

// A search with one estimate it takes, nullptr for a search that takes none.
struct SearchChoice {
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;
};

// Every search in the table's order, one that takes an estimate once with each estimate in
// theirs: the rows of a comparison and the columns of a table by depth.
std::span<const SearchChoice> SearchChoices();

// The program's own search: the row taken where none is named.
const SearchRow& DescribedSearch();

// "Found", "Unsolvable", "StartRefused", "GoalRefused".
std::string_view SearchEndName(SearchEnd end);

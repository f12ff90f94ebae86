#pragma once
// A search of the tables (search/searches/Searches.h, search/estimates/Estimates.h) asked for
// by its words, as the tests' rows name it: RequestOf("astar", "misplaced", start, goal). An
// empty estimate word asks for none, as a search that takes none is asked. A word that is not
// in its table throws, so that a mistyped row fails instead of running some other search.

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"

#include <stdexcept>
#include <string>
#include <string_view>

inline const SearchRow& SearchNamed(std::string_view word) {
    const SearchRow* row = FindSearch(word);
    if (row == nullptr) throw std::invalid_argument("no search named " + std::string(word));
    return *row;
}

inline const EstimateRow* EstimateNamed(std::string_view word) {
    if (word.empty()) return nullptr;
    const EstimateRow* row = FindEstimate(word);
    if (row == nullptr) throw std::invalid_argument("no estimate named " + std::string(word));
    return row;
}

inline SearchRequest RequestOf(std::string_view search, std::string_view estimate,
                               const Board& start, const Board& goal,
                               SearchWeight weight = SearchWeight{}) {
    return {&SearchNamed(search), EstimateNamed(estimate), weight, start, goal};
}

#pragma once
// The words of --algorithm and --heuristic, from the one table of searches
// (search/SearchChoice.h), and what the help and the manual page say of the options that
// choose the search.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> AlgorithmWords();
std::vector<std::string> HeuristicWords();

extern const std::string_view kAlgorithmHelp;
extern const std::string_view kAlgorithmManual;
extern const std::string_view kHeuristicHelp;
extern const std::string_view kHeuristicManual;
extern const std::string_view kCompareHelp;
extern const std::string_view kCompareManual;

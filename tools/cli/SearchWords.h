#pragma once
// The words of --algorithm and --heuristic, from the tables of searches and estimates
// (search/searches/Searches.h, search/estimates/Estimates.h), and what the help and the manual
// page say of the options that choose the search. Their texts hold keys that SearchDocValues
// fills from the same tables.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SearchRow;

std::vector<std::string> AlgorithmWords();
std::vector<std::string> HeuristicWords();
// The words of the searches for which `holds` is true.
std::vector<std::string> SearchWordsWhere(bool (*holds)(const SearchRow&));

// The keys of the texts below with their values, for the help (manual = false) or the manual
// page: {searches} and {estimates} (a line each), {estimating} and {weighted} (the searches
// that take an estimate, a weight), {least}, {most} and {weight} (the weights), {limited} (the
// searches that take a depth limit) and {most_limit}.
std::vector<std::pair<std::string_view, std::string>> SearchDocValues(bool manual);

extern const std::string_view kAlgorithmHelp;
extern const std::string_view kAlgorithmManual;
extern const std::string_view kHeuristicHelp;
extern const std::string_view kHeuristicManual;
extern const std::string_view kWeightHelp;
extern const std::string_view kWeightManual;
extern const std::string_view kLimitHelp;
extern const std::string_view kLimitManual;
extern const std::string_view kCompareHelp;
extern const std::string_view kCompareManual;

#include "tools/cli/SearchOptions.h"

#include "search/SearchChoice.h"
#include "tools/cli/OptionSyntax.h"

#include <vector>

namespace {

constexpr std::string_view kAlgorithm = "--algorithm";
constexpr std::string_view kHeuristic = "--heuristic";

// The words of the searches that take a heuristic: "greedy or astar".
std::string SearchesTakingHeuristic() {
    std::vector<std::string> words;
    for (const SearchChoiceRow& row : kSearchChoices) {
        if (row.takesHeuristic) words.emplace_back(row.word);
    }
    return ListOf(words);
}

std::optional<std::string> CheckHeuristic(const CommandLine& line, const WasGiven& given) {
    if (!given(kHeuristic) || line.compare) return std::nullopt;
    if (SearchChoiceOf(line.algorithm).takesHeuristic) return std::nullopt;
    return "--heuristic goes only with --algorithm " + SearchesTakingHeuristic() +
           " (the search " + Quote(SearchChoiceOf(line.algorithm).word) + " takes none)";
}

// --compare runs every search, beside the shortest path, and prints only its table.
std::optional<std::string> CheckCompare(const CommandLine& line, const WasGiven& given) {
    if (!line.compare) return std::nullopt;
    for (std::string_view other : {kAlgorithm, kHeuristic, std::string_view("--optimal"),
                                   std::string_view("--render")}) {
        if (given(other)) {
            return "--compare runs every search and prints only its table; it takes no " +
                   std::string(other);
        }
    }
    return std::nullopt;
}

// What only the described search gives: its tree in a picture, and the shortest path after it.
std::optional<std::string> CheckDescribedOnly(const CommandLine& line, const WasGiven& given) {
    if (!line.algorithm) return std::nullopt;
    for (std::string_view other : {std::string_view("--optimal"), std::string_view("--render")}) {
        if (given(other)) {
            return std::string(other) + " goes only with --algorithm described, not with " +
                   Quote(SearchChoiceOf(line.algorithm).word);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckSearchChoice(const CommandLine& line, const WasGiven& given) {
    if (auto failure = CheckCompare(line, given)) return failure;
    if (auto failure = CheckHeuristic(line, given)) return failure;
    return CheckDescribedOnly(line, given);
}

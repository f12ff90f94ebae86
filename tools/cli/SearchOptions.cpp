/*
 * Decides whether the chosen search can go with the other options given. Each check returns a
 * reason or nothing, and CheckSearchChoice returns the first reason it meets. Messages that list
 * the searches an option suits take their words from the table of searches, so a new row appears
 * in them without a change here. The command line's search pointer must be set before any of this
 * runs.
 */
#include "tools/cli/SearchOptions.h"

#include "tools/cli/SearchWords.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/SearchStepsFile.h"


namespace {

// Full names with their dashes: they are what the given function is asked for, and CheckCompare
// prints them as they stand.
constexpr std::string_view kAlgorithm = "--algorithm";
constexpr std::string_view kHeuristic = "--heuristic";
constexpr std::string_view kWeight = "--weight";
constexpr std::string_view kLimit = "--limit";
constexpr std::string_view kTree = "--tree";

std::optional<std::string> CheckHeuristic(const CommandLine& line, const WasGiven& given) {
    // Asks whether the option was typed, not what value it has, because a default must not count
    // as a choice. With --compare the option has already been refused by CheckCompare.
    if (!given(kHeuristic) || line.compare || line.search->takesEstimate) return std::nullopt;
    // Captures nothing, as SearchWordsWhere takes a plain function pointer and a lambda with
    // captures would not convert to one.
    const auto estimating = [](const SearchRow& row) { return row.takesEstimate; };
    return "--heuristic goes only with --algorithm " + ListOf(SearchWordsWhere(estimating)) +
           " (the search " + Quote(line.search->word) + " takes none)";
}

std::optional<std::string> CheckWeight(const CommandLine& line, const WasGiven& given) {
    if (!given(kWeight) || line.compare || line.search->takesWeight) return std::nullopt;
    const auto weighted = [](const SearchRow& row) { return row.takesWeight; };
    return "--weight goes only with --algorithm " + ListOf(SearchWordsWhere(weighted)) +
           " (the search " + Quote(line.search->word) + " takes none)";
}

// A depth-limited search needs its limit, and no other search takes one.
std::optional<std::string> CheckLimit(const CommandLine& line, const WasGiven& given) {
    // Comparing sets a limit of its own, so none is asked for here, and CheckCompare has refused
    // one that was typed.
    if (line.compare) return std::nullopt;
    const auto limited = [](const SearchRow& row) { return row.takesLimit; };
    // Tests that the option is there, not that it is above zero: --limit 0 satisfies it.
    if (line.search->takesLimit && !given(kLimit)) {
        return "--algorithm " + std::string(line.search->word) +
               " needs --limit L, its depth limit";
    }
    if (!given(kLimit) || line.search->takesLimit) return std::nullopt;
    return "--limit goes only with --algorithm " + ListOf(SearchWordsWhere(limited)) +
           " (the search " + Quote(line.search->word) + " takes none)";
}

// A tree search is one search's, on its lines or in its JSON: not every search's table, and
// no page, which replays the graph search.
std::optional<std::string> CheckTree(const CommandLine& line, const WasGiven& given) {
    if (!given(kTree)) return std::nullopt;
    // Tested before the search's own row, so that --compare gets the message about itself
    // whichever search is set.
    if (line.compare) return "--tree goes only with one search of --algorithm, not with --compare";
    if (!line.search->takesTree) {
        const auto treeing = [](const SearchRow& row) { return row.takesTree; };
        return "--tree goes only with --algorithm " + ListOf(SearchWordsWhere(treeing)) +
               " (the search " + Quote(line.search->word) + " has no tree search)";
    }
    if (line.render.path) {
        return "--tree goes only with the lines or --json of a search, not with --render";
    }
    return std::nullopt;
}

// --compare runs every search, beside the shortest path, and prints only its table.
std::optional<std::string> CheckCompare(const CommandLine& line, const WasGiven& given) {
    if (!line.compare) return std::nullopt;
    // The order of this list, not that of the command line, decides which option is named: with
    // both --weight and --heuristic given, the line names --heuristic. --tree is not listed
    // because CheckTree refuses it with its own words. The two literals are wrapped so that every
    // element has one type, which the loop over a braced list needs.
    for (std::string_view other : {kAlgorithm, kHeuristic, kWeight, kLimit, std::string_view("--optimal"),
                                   std::string_view("--render")}) {
        if (given(other)) {
            return "--compare runs every search and prints only its table; it takes no " +
                   std::string(other);
        }
    }
    return std::nullopt;
}

// What only the described search gives: the shortest path after it, and its tree in a
// picture or a view mode. The other searches replay on a page (--render FILE.html).
std::optional<std::string> CheckDescribedOnly(const CommandLine& line, const WasGiven& given) {
    // Everything below concerns the other searches alone.
    if (line.search->IsDescribed()) return std::nullopt;
    const std::string word = Quote(line.search->word);
    for (std::string_view other : {std::string_view("--optimal"), std::string_view("--mode")}) {
        if (given(other)) {
            return std::string(other) + " goes only with --algorithm described, not with " + word;
        }
    }
    const RenderFormat* format = line.render.format;
    // Comes before the test of the format, so that a search without a page is not told to use
    // FILE.html, which it could not write either.
    if (line.render.path && !HasStepsPage(*line.search)) {
        const auto replayed = [](const SearchRow& row) {
            // The program's own search is left out here because the sentence names it separately
            // at its end.
            return !row.IsDescribed() && HasStepsPage(row);
        };
        return "--render has no page for --algorithm " + word + " yet: the page replays " +
               ListOf(SearchWordsWhere(replayed)) + " step by step, and the program's own search";
    }
    // With a path set, a format that is still null counts as not being a page, so the format must
    // be settled before this check runs.
    if (!line.render.path || (format != nullptr && format->name == "HTML")) return std::nullopt;
    const std::string_view name = format != nullptr ? format->name : std::string_view("a picture");
    return "--render replays --algorithm " + word + " only as a page (FILE.html), not as " +
           std::string(name);
}

}  // namespace

std::optional<std::string> CheckSearchChoice(const CommandLine& line, const WasGiven& given) {
    // CheckCompare goes first because the three checks after it return nothing under --compare and
    // rely on its refusal. Past it, --compare means that no --algorithm was typed.
    if (auto failure = CheckCompare(line, given)) return failure;
    if (auto failure = CheckHeuristic(line, given)) return failure;
    if (auto failure = CheckWeight(line, given)) return failure;
    if (auto failure = CheckLimit(line, given)) return failure;
    if (auto failure = CheckTree(line, given)) return failure;
    return CheckDescribedOnly(line, given);
}

#pragma once
// Every option of ravo-solve, one row each: its name, how its value is read, the modes that
// take it, what it needs, its help and its paragraph in the manual page. The parser
// (CommandLine.h), the --help text, the manual page's option list and the bash completion
// (OptionDocs.h) all come from these rows.

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/render/RenderOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::string_view kDefaultGoal = "1 2 3/4 5 6/7 8 0";
inline constexpr std::string_view kSweepOption = "--sweep";
inline constexpr std::string_view kPageOption = "--page";
inline constexpr std::string_view kEstimatesOption = "--estimates";

// What the options say, in every mode.
struct CommandLine {
    bool json = false;
    bool optimal = false;
    const SearchRow* search = &DescribedSearch();
    const EstimateRow* estimate = &kDefaultEstimate;
    SearchWeight weight;
    std::optional<std::int32_t> limit;  // a depth-limited search's, where given
    bool compare = false;  // every search, one table
    RenderOptions render;
    unsigned jobs = 0;                     // the sweep's threads; 0: one per processor it may use
    bool byDepth = false;                  // the sweep's searches by shortest length
    bool estimates = false;                // the sweep's estimates against the fewest moves
    std::string_view goal = kDefaultGoal;  // the sweep's
    std::vector<std::string_view> boards;
    std::optional<std::string_view> page;  // --page's file
};

// Checks the option's value and stores it in the command line: why the value is bad, or
// nothing. A flag's reader gets an empty value.
using OptionReader = std::optional<std::string> (*)(std::string_view value, CommandLine& line);

enum class OptionRole { Option, Help, Version, EndOfOptions };

// What else an option needs to mean something.
enum class OptionNeed {
    Nothing,
    Render,          // --render FILE
    FormatTakingIt,  // --render FILE, in a format whose row takes it (RenderFormats.h)
    OwnOutput,       // standard output, so no picture there
};

struct OptionRow {
    std::string_view name;
    std::string_view valueWord = {};             // "FILE"; empty for a flag or a value of words
    std::vector<std::string> (*words)() = nullptr;  // the words the value may be, or nullptr
    OptionReader read = nullptr;                 // nullptr for the roles other than Option
    bool solve = true;                           // taken by a search from START
    bool sweep = false;                          // taken by --sweep
    OptionNeed need = OptionNeed::Nothing;
    std::string_view help = {};    // its lines in --help, "{formats}" for the list of formats
    std::string_view manual = {};  // its paragraph in the manual page, in roff
    std::string (*complete)() = nullptr;  // the bash command that completes a value not of words
    OptionRole role = OptionRole::Option;
    std::string_view alias = {};  // another name ("-h")

    bool TakesValue() const { return !valueWord.empty() || words != nullptr; }
    // "--mode tree|result": the name and its value, as the help writes them.
    std::string Label() const;
};

// Every option, in the order the help lists them.
std::span<const OptionRow> Options();

// The row of the option arg is: "--name" (or its alias) or, for one that takes a value,
// "--name=VALUE"; nullptr for an unknown option.
const OptionRow* FindOption(std::string_view arg);

// Whether `--sweep --estimates` takes the option; it refuses every other.
bool EstimatesTake(const OptionRow& row);

// The values the documents fill in for --sweep --estimates: "{estimate_words}", the estimates'
// words, and "{estimates_take}", the options it takes besides --sweep and itself; in double
// braces ("{{estimate_words}}") for the templates of the manual page.
std::vector<std::pair<std::string_view, std::string>> EstimatesDocValues(bool doubled);

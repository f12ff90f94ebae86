/*
 * Supplies the words of the searches and estimates, and the help and manual texts that describe
 * them. The texts at the end hold names in braces, and SearchDocValues gives the value for each
 * name, so lists, ranges and limits come from the tables and constants the program itself uses.
 * The tables are laid out in two forms: HelpList aligns plain text in columns, ManualList writes
 * roff. A row added to either table shows up in the words and in both texts.
 */
#include "tools/cli/SearchWords.h"

#include "search/estimates/Estimates.h"
#include "search/searches/Searches.h"
#include "tools/cli/OptionSyntax.h"

#include <algorithm>

namespace {

// The help's lines stand from its column 14 to 79.
constexpr std::size_t kHelpWidth = 79 - 14;

// The text broken at blanks into lines of at most `width` characters, each line after the
// first starting with `indent`.
std::string Wrapped(std::string_view text, std::size_t width, const std::string& indent) {
    std::string lines;
    std::size_t column = 0;
    while (!text.empty()) {
        // The last word has no blank after it: find gives npos, which is cut down to the length of
        // the text.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // With a width of 10, "open list" takes 4 + 1 + 4 = 9 columns, and "first" would need 9 +
        // 1 + 5 = 15, so it starts a new line. A word wider than the whole line is not broken: at
        // column 0 it is written as it is and runs over.
        if (column > 0 && column + 1 + word.size() > width) {
            lines += '\n' + indent;
            // Columns are counted from after the indent, so the width passed in must already leave
            // the indent out, as HelpList does.
            column = 0;
        } else if (column > 0) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        // Steps over the word and its blank. After the last word there is no blank to step over,
        // and remove_prefix must not be given more than the length.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// "  word   says" for each row, the sayings one column apart from the longest word and
// wrapped beside the words.
template <class Rows, class Word, class Says>
std::string HelpList(const Rows& rows, Word word, Says says) {
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, word(row).size());
    // Two blanks before the longest word and two after it. If that word has 9 characters the
    // indent is 13; a word of 5 is then padded with 9 + 2 - 5 = 6 blanks, and 2 + 5 + 6 is 13
    // again. That leaves 65 - 13 = 52 columns for the sayings. The subtraction is unsigned, so the
    // words must stay well short of the help's width.
    const std::string indent(width + 4, ' ');
    std::string lines;
    for (const auto& row : rows) {
        // Breaks go between rows and not after the last, because the name this list replaces
        // stands on a line of its own whose break is already there.
        if (!lines.empty()) lines += '\n';
        lines += "  " + std::string(word(row)) + std::string(width + 2 - word(row).size(), ' ') +
                 Wrapped(says(row), kHelpWidth - indent.size(), indent);
    }
    return lines;
}

// An indented list in roff inside an option's paragraph: ".TP" then the word in bold, then
// what it says; the option's paragraph goes on after it at its own indent.
template <class Rows, class Word, class Says>
std::string ManualList(const Rows& rows, Word word, Says says) {
    // .RS moves the margin in and .RE moves it back; without the .RE the rest of the option's text
    // would stay indented. The closing .IP resumes the paragraph, and has no line break for the
    // same reason as in HelpList.
    std::string roff = ".RS\n";
    for (const auto& row : rows) {
        // The full stop is added here, so a saying in the tables must not end with one. Nor may it
        // begin with a dot or an apostrophe, which roff would read as a request.
        roff += ".TP\n.B " + std::string(word(row)) + '\n' + std::string(says(row)) + ".\n";
    }
    return roff + ".RE\n.IP";
}

// The two tables keep word and saying in different places, an estimate's inside its info, so these
// four let the list templates above read either kind of row.
constexpr auto kSearchWord = [](const SearchRow& row) { return row.word; };
constexpr auto kSearchSays = [](const SearchRow& row) { return row.says; };
constexpr auto kEstimateWord = [](const EstimateRow& row) { return row.info.word; };
constexpr auto kEstimateSays = [](const EstimateRow& row) { return row.info.says; };

}  // namespace

std::vector<std::string> AlgorithmWords() {
    std::vector<std::string> words;
    // In table order, which is also the order of the lists in the help and the manual.
    // emplace_back is needed because a string is not made from a string_view implicitly.
    for (const SearchRow& row : Searches()) words.emplace_back(row.word);
    return words;
}

std::vector<std::string> HeuristicWords() {
    std::vector<std::string> words;
    for (const EstimateRow& row : kEstimates) words.emplace_back(row.info.word);
    return words;
}

// Keeps table order and returns an empty list when no row passes the test. The messages of the
// option checks and the lists in the documents both come through here, so they name the same
// searches.
std::vector<std::string> SearchWordsWhere(bool (*holds)(const SearchRow&)) {
    std::vector<std::string> words;
    for (const SearchRow& row : Searches()) {
        if (holds(row)) words.emplace_back(row.word);
    }
    return words;
}

// The names are the same for help and manual; the flag changes the form of the two long lists and
// nothing else. A name used in a text below needs an entry here. The keys are views of literals
// and so last as long as the program, while the values are strings of their own.
std::vector<std::pair<std::string_view, std::string>> SearchDocValues(bool manual) {
    const auto estimating = [](const SearchRow& row) { return row.takesEstimate; };
    const auto weighted = [](const SearchRow& row) { return row.takesWeight; };
    const auto limited = [](const SearchRow& row) { return row.takesLimit; };
    return {
        {"{searches}", manual ? ManualList(Searches(), kSearchWord, kSearchSays)
                              : HelpList(Searches(), kSearchWord, kSearchSays)},
        {"{estimates}", manual ? ManualList(kEstimates, kEstimateWord, kEstimateSays)
                               : HelpList(kEstimates, kEstimateWord, kEstimateSays)},
        {"{estimating}", ListOf(SearchWordsWhere(estimating))},
        {"{weighted}", ListOf(SearchWordsWhere(weighted))},
        {"{least}", FormatWeight(kLeastWeight)},
        {"{most}", FormatWeight(kMostWeight)},
        {"{weight}", FormatWeight(SearchWeight{})},
        {"{limited}", ListOf(SearchWordsWhere(limited))},
        {"{most_limit}", std::to_string(kMostLimit)},
        {"{budget}", std::to_string(kDefaultBudget)},
        {"{kept}", std::to_string(kMostKeptOrder)},
    };
}

// The line breaks of this text are set by hand to fit the help's columns; HelpList wraps the list
// of searches alone. The text also shows JSON in braces, such as the entry with "board", so a name
// to be replaced has to be matched whole, braces included. The JSON names repeat those written by
// SummaryJson and WriteSearchJson, and nothing ties the two together: a change there must be made
// here and in the manual too. The raw literal ends at the first closing parenthesis followed
// directly by a double quote, so the text must not hold that pair.
const std::string_view kAlgorithmHelp = R"(the search to run (described, the default, is the one above):
{searches}
All but described take only boards that hold each of 0 to 8
once, and equal keys go by the order boards were added. They
print "<Outcome> <moves>", "expanded E" (boards taken off and
expanded before the goal), "generated G" (boards added to the
open list, START included), "children_made C" (every child an
expansion made, duplicates and boards on the path included:
the search cost), for a search that runs in iterations a line
"iteration bound B expanded E generated G children_made C"
each, then the path's boards from START to GOAL, one per line
("c00 c01 ... c22"). The outcome is Found, LimitReached (no
path within the depth limit) or OverBudget (it expanded
{budget} boards and stopped), the last two with status 1.
With --json: one object with "algorithm", "heuristic" (null
for a search that takes none), "weight" (for a search that
takes one), "limit" (for one that takes a limit), "outcome",
"moves", "expanded", "generated", "children_made", "path",
"order" (each board expanded, in the order taken off, as
{"board":...,"g":G,"h":H}; the first {kept} alone, followed by
"order_complete":false, of a search that expands more) and, for
a search that runs in iterations, "iterations" (each as
{"bound":B,"expanded":E,"generated":G,"children_made":C}). A pair whose tiles 1 to 8 differ
in inversion parity is refused at once with status 2, nothing
searched; with --json the object, with "outcome":"Unsolvable",
is printed as well. --optimal and --mode go only with
described. --render FILE.html replays the search: a step per
expansion (the board taken off, its children with g, h and the
key, the open list's first entries, the counts so far), the
path at the end; other pictures are refused.
e.g. --algorithm astar "1 2 3/4 5 6/0 7 8"
     --algorithm astar --render astar.html 123456708)";

// Says in roff what the help says, in fuller words. A raw literal keeps the backslashes that roff
// needs, as in \-\- and \(lq, without doubling them. A line that begins with a dot is a request,
// so running text must not begin with one. Requests such as .BR set their arguments in alternating
// fonts and join them without blanks, which is how a bold word gets a plain comma right after it.
const std::string_view kAlgorithmManual = R"(The search to run.
.B described
(the default) is the program's own search, its output unchanged:
{searches}
All but
.B described
search only boards that hold each of 0 to 8 once, from one open list; equal keys go by the
order the boards were added.
Children are made in the order Up, Right, Down, Left; a child is added unless it is
expanded already or was added with a
.I g
that is not larger.
They print
.RI \(lq Outcome " " moves \(rq,
.RI \(lqexpanded " E" \(rq
(the boards taken off and expanded before the goal was taken off),
.RI \(lqgenerated " G" \(rq
(the boards added to the open list, the start included),
.RI \(lqchildren_made " C" \(rq
(every child an expansion made, duplicates and boards on the path included: the search cost),
for a search that runs in iterations a line
.RI \(lqiteration " " bound " B " expanded " E " generated " G " children_made " C" \(rq
for each, then one line per board of the path from
.I START
to
.IR GOAL .
The outcome is
.BR Found ,
.B LimitReached
(no path within the depth limit) or
.B OverBudget
(the search expanded {budget} boards and stopped), the last two with exit status 1.
With
.BR \-\-json :
one object with
.BR algorithm ,
.B heuristic
(null for a search that takes none),
.B weight
(for a search that takes one),
.BR outcome ,
.BR moves ,
.B limit
(for a search that takes one),
.BR expanded ,
.BR generated ,
.BR children_made ,
.B path
and
.BR order ,
the expanded boards in the order taken off, each with its
.BR board ,
.B g
and
.B h
(the first {kept} alone, followed by
.B order_complete
false, of a search that expands more),
and for a search that runs in iterations
.BR iterations ,
each with its
.BR bound ,
.BR expanded ,
.B generated
and
.BR children_made .
A pair whose tiles 1 to 8 differ in the parity of their inversions is refused at once,
nothing searched, with exit status 2; with
.B \-\-json
the object, with outcome
.BR Unsolvable ,
is printed as well.
.B \-\-optimal
and
.B \-\-mode
go only with
.BR described .
.BI \-\-render " FILE" .html
replays the search on one page, a step per expansion: the board taken off, its children with
.IR g ,
.I h
and the key the search orders them by (\fIf\fR for A* and weighted A*)
and what became of each, the first entries of the open list in order and the counts so far;
at the end the path. A PNG, SVG or PDF of these searches is refused.)";

// Calling the first estimate the default is true as long as the command line starts from the first
// row of kEstimates, since the list follows that table. The refusal it mentions is made by
// CheckHeuristic.
const std::string_view kHeuristicHelp = R"(with a search that takes an estimate ({estimating}):
h, the estimate of the moves left (the first is the default):
{estimates}
Refused with a search that takes none.
e.g. --algorithm greedy --heuristic misplaced 123405786)";

// The list stands on its own line because ManualList begins with a request, and roff reads a
// request only at the start of a line.
const std::string_view kHeuristicManual = R"(With a search that takes one ({estimating}):
the estimate
.I h
of the moves left, the first being the default:
{estimates}
With a search that takes none it is a usage error.)";

// The range and the default come from the constants and from a default SearchWeight, so changing
// those changes the text. One digit after the point is all a weight can hold, as it is kept in
// tenths: 1.5 is 15. With W at 1.5, a board with g 4 and h 6 has f = 4 + 1.5 * 6 = 13.
const std::string_view kWeightHelp = R"(with --algorithm {weighted}: W in f = g + W * h, a number from
{least} to {most} with at most one digit after the point (default {weight}).
e.g. --algorithm wastar --weight 1.5 "5 0 1/7 3 2/8 6 4")";

// The quotes make the option and its word a single bold argument; without them .BR would switch
// fonts between the two and drop the blank. The quoted blanks in the formula are there for the
// same reason.
const std::string_view kWeightManual = R"(With
.BR "\-\-algorithm {weighted}" :
the weight
.I W
in
.IR f " = " g " + " W " \(mu " h ,
a number from {least} to {most} with at most one digit after the point (default {weight}).
With any other search it is a usage error.)";

// That the search needs the option is enforced by CheckLimit, and the upper bound is kMostLimit.
// The status named here has to agree with kExitNotFound, which RunChosenSearch returns for
// LimitReached.
const std::string_view kLimitHelp = R"(with --algorithm {limited}, which needs it: the depth limit L,
a whole number from 0 to {most_limit}; no board deeper than L moves
from START is made. It ends "LimitReached" (status 1) where no
path lies within L moves and a branch was cut at L.
e.g. --algorithm dls --limit 12 "1 2 3/4 5 6/0 7 8")";

// The limit is set in italics wherever it stands for the user's number, and .IR keeps the comma
// after it upright.
const std::string_view kLimitManual = R"(With
.BR "\-\-algorithm {limited}" ,
which needs it: the depth limit
.IR L ,
a whole number from 0 to {most_limit}; no board more than
.I L
moves from
.I START
is made.
Where no path lies within
.I L
moves and a branch was cut at the limit, it ends
.B LimitReached
with exit status 1.
With any other search it is a usage error.)";

// Holds no names to be replaced, so it has to be kept in step by hand. The options that cannot
// stand beside --compare are listed in CheckCompare. The null for described matches SummaryJson,
// which writes null when a summary has no childrenMade.
const std::string_view kCompareHelp = R"(run every search from START to GOAL and print one table, a row
per search, and for a search that takes an estimate a row per
estimate (a weight takes its default; a depth limit is the
fewest moves). Columns: outcome, moves, expanded, generated,
children made ("-" for described), and whether the path is a
shortest one ("yes", "no", or "-" without a path). For described, expanded is
the number of its expansions and generated the nodes of its list
(the N of its first line), duplicates included. A start that is
not a permutation of 0 to 8 leaves the others StartRefused, a
pair of unlike parity Unsolvable; the described row runs all the
same. With --json: an array of objects with "algorithm",
"heuristic", "weight" (for a search that takes one), "outcome",
"moves", "expanded", "generated", "children_made" (null for
described) and "shortest" (true, false or null). Exit status 0 once the table is written.
e.g. --compare "8 6 7/2 5 4/3 0 1")";

// .RB begins with the plain font, so the parenthesis stays plain and the word after it is bold.
// The \- prints the minus sign that the table shows where there is no path.
const std::string_view kCompareManual = R"(Run every search from
.I START
to
.I GOAL
and print one table instead, a row per search, and for a search that takes an estimate a row
per estimate (a weight takes its default, a depth limit is the fewest moves).
The columns are the outcome, the moves, the boards expanded and generated and the children
made (as for
.BR \-\-algorithm ;
none for
.BR described ),
and whether the path is a shortest one
.RB ( yes ,
.BR no ,
or
.B \-
without a path).
For
.BR described ,
expanded is the number of its expansions and generated the number of nodes in its list
(the
.I N
of its first line), duplicates included.
A start that is not a permutation of 0 to 8 leaves the other rows
.BR StartRefused ,
and a pair whose parities differ leaves them
.BR Unsolvable ;
the
.B described
row runs all the same.
With
.BR \-\-json :
an array of objects with
.BR algorithm ,
.BR heuristic ,
.B weight
(for a search that takes one),
.BR outcome ,
.BR moves ,
.BR expanded ,
.BR generated ,
.B children_made
(null for
.BR described )
and
.B shortest
(true, false or null).
The exit status is 0 once the table is written.)";

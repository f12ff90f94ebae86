/*
 * Keeps the options in one table and turns their values into fields of a CommandLine. FindOption
 * leads from an argument to its row, and the row's reader checks the value and either stores it or
 * returns the message to show. Readers judge one value at a time: which options go together is
 * written in the rows as solve, sweep and need, and for the estimates in kEstimatesTake. The help
 * and manual texts hold keys in braces, two of which EstimatesDocValues supplies.
 */
#include "tools/cli/OptionTable.h"

#include "search/searches/TreeChecks.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/cli/SearchWords.h"
#include "tools/render/RenderFormats.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Both ReadScale and the list in its error message follow these bounds, but the help and manual of
// --scale spell out 1 to 4 by hand and must be changed with them.
constexpr NumberRange kScales{1, 4};
// The least is 1 because a jobs field of 0 means one thread per processor; "--jobs 0" is therefore
// refused. The manual paragraph of --jobs repeats both bounds in its text.
constexpr NumberRange kJobs{1, 256};
// A new paper needs only a row here to be read, listed in errors and shown in the label. The label
// keeps this order: "--paper a4|letter".
constexpr std::pair<std::string_view, Paper> kPapers[] = {{"a4", Paper::A4},
                                                          {"letter", Paper::Letter}};

// A function and not a stored list, since OptionRow::words is a function pointer. The words come
// from ViewModes() at each call, so the label and the error of ReadMode follow that table.
std::vector<std::string> ModeWords() {
    std::vector<std::string> words;
    for (const ViewModeRow& row : ViewModes()) words.emplace_back(row.word);
    return words;
}

// Gives "1", "2", "3" and "4". The label of --scale does not show them, because its valueWord "N"
// comes first there; the error of ReadScale does.
std::vector<std::string> ScaleWords() {
    std::vector<std::string> words;
    for (unsigned n = kScales.least; n <= kScales.most; ++n) words.push_back(std::to_string(n));
    return words;
}

std::vector<std::string> PaperWords() {
    std::vector<std::string> words;
    for (const auto& [word, paper] : kPapers) words.emplace_back(word);
    return words;
}

// The files --render writes, by their extensions.
std::string CompleteRenderFile() {
    std::string extensions;
    for (const RenderFormat& format : RenderFormats()) {
        if (!extensions.empty()) extensions += '|';
        // Drops the leading dot, since the completion pattern wants "html" and not ".html". An
        // empty extension would make substr throw.
        extensions += format.extension.substr(1);
    }
    // @(a|b) is bash's extended pattern for exactly one of the alternatives. The single quotes
    // belong to the command: without them the shell would try to read the parentheses and bars
    // itself.
    return "_filedir '@(" + extensions + ")'";
}

// Like the other readers that check a value, it looks the value up first and stores it only on
// success, so a refused value leaves the command line as it was.
std::optional<std::string> ReadMode(std::string_view value, CommandLine& line) {
    const std::optional<ViewMode> mode = ViewModeOfWord(value);
    if (!mode) return "unknown mode " + Quote(value) + " (use " + ListOf(ModeWords()) + ")";
    line.render.mode = *mode;
    return std::nullopt;
}

std::optional<std::string> ReadScale(std::string_view value, CommandLine& line) {
    const std::optional<unsigned> scale = ParseWholeNumber(value, kScales);
    if (!scale) return "bad scale " + Quote(value) + " (use " + ListOf(ScaleWords()) + ")";
    // The range check has left at most 4, so the change to int loses nothing.
    line.render.scale = static_cast<int>(*scale);
    return std::nullopt;
}

std::optional<std::string> ReadPaper(std::string_view value, CommandLine& line) {
    for (const auto& [word, paper] : kPapers) {
        // The comparison is exact, so "A4" is refused while "a4" is taken.
        if (value != word) continue;
        line.render.paper = paper;
        return std::nullopt;
    }
    return "unknown paper " + Quote(value) + " (use " + ListOf(PaperWords()) + ")";
}

std::optional<std::string> ReadAlgorithm(std::string_view value, CommandLine& line) {
    const SearchRow* row = FindSearch(value);
    if (row == nullptr) {
        return "unknown algorithm " + Quote(value) + " (use " + ListOf(AlgorithmWords()) + ")";
    }
    // Keeps a pointer to the row, not a copy, so the row has to outlive the command line.
    line.search = row;
    return std::nullopt;
}

// Does not look at line.search: whether the chosen search uses an estimate is not judged here, so
// --heuristic and --algorithm may be read in either order.
std::optional<std::string> ReadHeuristic(std::string_view value, CommandLine& line) {
    const EstimateRow* row = FindEstimate(value);
    if (row == nullptr) {
        return "unknown heuristic " + Quote(value) + " (use " + ListOf(HeuristicWords()) + ")";
    }
    line.estimate = row;
    return std::nullopt;
}

std::optional<std::string> ReadWeight(std::string_view value, CommandLine& line) {
    const std::optional<SearchWeight> weight = ParseWeight(value);
    if (!weight) {
        // The bounds are written by FormatWeight from the constants, so a changed limit shows in
        // the message without editing it.
        return "--weight takes a number from " + FormatWeight(kLeastWeight) + " to " +
               FormatWeight(kMostWeight) + " with at most one digit after the point, not " +
               Quote(value);
    }
    line.weight = *weight;
    return std::nullopt;
}

std::optional<std::string> ReadLimit(std::string_view value, CommandLine& line) {
    const std::optional<std::int32_t> limit = ParseLimit(value);
    if (!limit) {
        return "--limit takes a whole number from 0 to " + std::to_string(kMostLimit) +
               ", not " + Quote(value);
    }
    // 0 is a limit of its own, which is why the field is an optional: an empty one says that
    // --limit was not given.
    line.limit = *limit;
    return std::nullopt;
}

std::vector<std::string> TreeWords() {
    std::vector<std::string> words;
    for (const TreeCheckRow& row : kTreeChecks) words.emplace_back(row.word);
    return words;
}

// "--tree" alone is the first check of the table.
std::optional<std::string> ReadTree(std::string_view value, CommandLine& line) {
    // An empty value picks a default here and is no error, so the order of kTreeChecks matters:
    // moving another row to the front changes what a bare "--tree" does.
    const TreeCheckRow* row = value.empty() ? &kTreeChecks.front() : FindTreeCheck(value);
    if (row == nullptr) {
        return "unknown tree search " + Quote(value) + " (use " + ListOf(TreeWords()) + ")";
    }
    line.repeats = row->repeats;
    return std::nullopt;
}

std::optional<std::string> ReadJobs(std::string_view value, CommandLine& line) {
    const std::optional<unsigned> jobs = ParseWholeNumber(value, kJobs);
    if (!jobs) {
        return "--jobs takes a whole number from " + std::to_string(kJobs.least) + " to " +
               std::to_string(kJobs.most) + ", not " + Quote(value);
    }
    // A stored value is at least 1, so a 0 in line.jobs can only be the default.
    line.jobs = *jobs;
    return std::nullopt;
}

// A raw string keeps quotes and line breaks as typed: the text starts right after the opening
// parenthesis, so that no blank line comes first, and the lines are wrapped by hand. A closing
// parenthesis directly followed by a double quote would end the string early. {formats} stands on
// a line of its own, to be replaced by the list of formats.
constexpr std::string_view kRenderHelp = R"(also write a picture of what the program's view shows for the
result: exactly the view's scroll range, on white. The name's
extension picks the format:
{formats}
"-" or /dev/stdout writes a PNG to standard output instead of
the lines; --json and --optimal are then refused as a usage
error, since their output would have no place. An existing
FIFO or device is written in place (a PNG unless its name says
otherwise); a regular file is replaced only once the whole
picture is written, keeping its mode, and a read-only one is
refused; a writable file in a folder you may not write is
written in place, which is not atomic. After Exhausted it
draws the nodes made until the search got stuck, the chosen
chain in red. With --sweep --by-depth it writes the table as a
page instead (FILE.html only; see Sweep), and with --sweep
--estimates its tables.)";

// This is roff, where a line that begins with a dot is a macro call, so a sentence must not be
// wrapped to start with one. "\-" prints a real minus sign, as an option needs to be copied from
// the page, and the raw string spares doubling the backslash. .BR and .RB alternate bold and
// roman, which sets punctuation in roman right after a bold word.
constexpr std::string_view kRenderManual = R"(Also write a picture of what the program's window shows for the result: exactly the
view's scroll range, on white.
The extension of
.I FILE
picks the format, in any case:
{formats}
.I FILE
.B \-
(or
.BR /dev/stdout )
writes PNG to standard output, which then holds only the picture; with
.B \-\-json
or
.B \-\-optimal
it is a usage error (exit status 2), as their output would have no place.
An existing file that is not a regular file (a FIFO, a device) is written in place and
never replaced; a regular file is replaced only once the whole picture is written, and
keeps its mode and, where the system allows, its owner.
A read\-only file is refused.
A writable file in a folder the user may not write is written in place instead, and that
write is not atomic: a failure midway leaves the file half\-written.
A symbolic link is written through: the file it ends at is replaced and the link stays; a
link to nothing is refused.
.I FILE
is used byte for byte, also when it is not UTF\-8.
After
.B Exhausted
the picture shows the nodes made until the search got stuck, the chosen chain in red.
With
.B "\-\-sweep \-\-by\-depth"
it writes the table by depth as a page instead, and only as a page
.RI ( FILE .html;
see
.BR "SWEEP BY DEPTH" );
with
.B "\-\-sweep \-\-estimates"
the tables of the estimates, likewise (see
.BR "SWEEP OF ESTIMATES" ).)";

// The braces after "optimal" are JSON shown to the reader, not a key such as {goal}, and have to
// reach the output unchanged.
constexpr std::string_view kOptimalHelp = R"(also print a shortest move sequence from START to GOAL, found
by breadth-first search; both boards must hold each of 0 to 8
once. After the usual output comes a line "Optimal <moves>",
then one line per board from START to GOAL, its nine cells as
on the node lines ("c00 c01 c02 c10 c11 c12 c20 c21 c22"), or
the one line "Optimal none" when no sequence of moves joins
the boards (their tiles 1 to 8 differ in inversion parity).
With --json the object gets "optimal":{"moves":M,"path":[...]}
(boards as in "path"), or "optimal":null when none exists.
It goes with --json and with --render FILE; a replay page
(FILE.html) then shows the shortest path's boards beside the
greedy path's. The exit status stays that of the greedy search.)";

// Speaks for --jobs and --goal too, whose rows have no help text of their own. Extra moves are
// counted for Found starts only, since just those have a path to the goal: one of 30 moves where
// the shortest has 22 counts as 8.
constexpr std::string_view kSweepHelp = R"(search from every start board that is a permutation of 0 to 8
towards GOAL (default "{goal}"), which must hold
each of 0 to 8 once, and print how the searches ended: counts
of each outcome and of solvable boards, histograms of the final
node count and of the path length. It also compares with the
shortest solutions, from one breadth-first search from GOAL:
the histogram of the shortest length of every solvable start
with its mean and maximum, and for the Found starts the
histogram of extra moves (path length minus shortest length)
with its mean and maximum. JSON keys: optimal_hist,
optimal_mean, optimal_max, excess_hist, excess_mean,
excess_max. --jobs N uses N threads (default: one per processor
it may run on).)";

// The words in braces, such as {weight} and {seed}, are keys for figures filled in later. For b*,
// take d = 2 and a mean of N = 6 generated boards: N + 1 = 7 = 1 + 2 + 4, so b* is 2. At d = 0 the
// sum is the single term 1 and holds no b, hence the "-".
constexpr std::string_view kByDepthHelp = R"(with --sweep: instead of the summary, a table with a row for
each shortest solution length d: the number of starts d moves
from GOAL and, for each search but described and dls, with each
estimate it takes (a weight at its default, {weight}), the mean
expanded and generated boards and children made, the mean path
length where a path may be longer than a shortest one, and b*
where it is a shortest one (the b with N + 1 = 1 + b + ... + b^d
for the mean generated N; "-" at d = 0), and b*ch, the same for
the mean children made. {exact} runs from every start;
{sampled} on a sample: up to {sample} starts a length, drawn with
std::mt19937_64 seeded with {seed}. Every other search runs
within a budget, a length at a time: from the same sample where
the sample's expansions stay within {sample_budget}, then from
every start where the sample's mean expansions times the starts
stay within {every_budget}; else the sample stands, and a sample
over its budget shows "-". JSON: "depths", a row each.
--render FILE.html (or .htm) also writes the table as a page:
beside it the textbook's published figures (IDS beside
iterative deepening, A* with h1 and h2, their b*), why they
differ, and a chart of the expanded boards on a log scale.
Another format is refused, and so is --render without
--by-depth; with --json the page is written as well.)";

// {estimate_words} and {estimates_take} are filled from EstimatesDocValues; the other braces are
// JSON. An h of 5 on a board 4 moves from the goal gives h - h* = 1, which is above 0, so that
// estimate is not admissible. If h falls from 5 to 3 over one move, the change of 2 is above 1 and
// it is not consistent.
constexpr std::string_view kEstimatesHelp = R"(with --sweep: instead of the summary, each estimate
({estimate_words})
held against h*, the fewest moves, on every board that can
reach GOAL, h* from one breadth-first search from GOAL: the
largest h - h* and the first board (in permutation rank order)
that reaches it, so whether it is admissible (at most 0); the
largest change of h over one move and the first such move, so
whether it is consistent (at most 1, and h(GOAL) is 0); the
mean h; the mean h/h* (h* > 0); the boards with h = h* and
their share; the histogram of h* - h; and which estimate
dominates which (h >= the other's on every board, > on some).
A row whose admissible or consistent flag the figures disprove
is printed with MISMATCH, said on standard error too, and the
status is 1. It takes
{estimates_take}
and no other option. JSON: "goal", "boards", "ratio_boards"
(h* > 0) and "estimates", an object for each estimate by its
word with admissible, row_admissible, most_over, most_over_at,
consistent, row_consistent, most_step, most_step_from,
most_step_to (boards as {"board":...,"h":H,"h_star":D}),
goal_h, h_sum, mean_h, mean_ratio, exact, exact_share,
gap_hist (h* - h -> boards) and dominates (words): counts
whole, means and shares as full doubles. --render FILE.html
(or .htm) also writes the tables as a page, with a chart of
each histogram.)";

// The order of the rows is the order of the help. A field left out keeps its default from
// OptionRow, so a row is taken by a search from START and refused by the sweep unless it says
// otherwise: --json sets sweep to serve both, --jobs also clears solve to serve the sweep alone.
// Fields must be named in the order the struct declares them. The small readers are lambdas
// without captures, since only those convert to the plain function pointer OptionReader.
// std::to_array counts the rows, so adding one changes no size.
const std::array kOptions = std::to_array<OptionRow>({
    {.name = "--json",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.json = true;
         return std::nullopt;
     },
     .sweep = true,
     .need = OptionNeed::OwnOutput,
     .help = R"(print one JSON object instead of lines: "outcome", "count",
"nodes" and "path", the boards of the chosen path from START
(to GOAL after Found, to the board where the search stopped
after Exhausted or GaveUp))",
     .manual = R"(Print one JSON object instead of lines (see
.BR OUTPUT ).)"},
    {.name = "--render",
     .valueWord = "FILE",
     .read = [](std::string_view value, CommandLine& line) -> std::optional<std::string> {
         line.render.path = value;
         return std::nullopt;
     },
     .sweep = true,
     .help = kRenderHelp,
     .manual = kRenderManual,
     .complete = &CompleteRenderFile},
    {.name = kPageOption,
     .valueWord = "FILE",
     .read = [](std::string_view value, CommandLine& line) -> std::optional<std::string> {
         // The field is a view, so the argument's characters must outlive the command line. Being
         // an optional, it also tells whether --page was given at all.
         line.page = value;
         return std::nullopt;
     },
     .help = R"(write the replay page with its input panel alone (type a
start and a goal, choose any search, solve and replay it in
the page) and exit; it takes no START and no other option)",
     .manual = R"(Write the replay page with its input panel alone; it opens with the worked example
1 2 3/5 7 6/4 0 8 solved by the program's own search, unless its address names boards:
type a start and a goal board, choose the search, and solve and replay it in the page,
which holds the engine itself and needs no network.
It takes no
.I START
board and no other option.
A build without the engine for the page (made without
.BR em++ )
refuses it with status 2.)",
     .complete = &CompleteRenderFile},
    {.name = "--mode",
     .words = &ModeWords,
     .read = &ReadMode,
     .need = OptionNeed::Render,
     .help = R"(with --render: the whole search tree (default, the path in
red) or only the move sequence)",
     .manual = R"(With
.BR \-\-render :
draw the whole search tree with the chosen path in red
.RB ( tree ,
the default) or only the move sequence
.RB ( result ).)"},
    {.name = "--caption",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.render.caption = true;
         return std::nullopt;
     },
     .need = OptionNeed::FormatTakingIt,
     .help = R"(with --render: write the start, the goal, the outcome (in the
words of the program's box) and the node count above the
drawing (the page always shows them))",
     .manual = R"(With
.BR \-\-render :
write the start board, the goal board, the outcome (in the words of the program's
message box) and the number of nodes above the drawing.
The replay page always shows them.)"},
    {.name = "--show-h",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.render.showHeights = true;
         return std::nullopt;
     },
     .need = OptionNeed::FormatTakingIt,
     .help = R"(with --render: write each board's h, the sum of the Manhattan
distances of its tiles to their goal cells, below it ("h=∞"
for a board with a value the goal does not hold))",
     .manual = R"(With
.BR \-\-render :
write each board's
.IR h ,
the sum of the Manhattan distances of its tiles to their goal cells, in the gap below
it;
.B h=\(if
for a board that holds a value the goal does not.
The replay page always shows them.)"},
    {.name = "--scale",
     .valueWord = "N",
     .words = &ScaleWords,
     .read = &ReadScale,
     .need = OptionNeed::FormatTakingIt,
     .help = R"(with a PNG: N times larger (1 to 4), for a projector; with
the page: its drawing zoomed N times at first)",
     .manual = R"(With a PNG: draw it
.I N
times larger, sharp, for a projector;
with the replay page: open its drawing zoomed
.I N
times (its zoom control changes it);
.I N
is 1, 2, 3 or 4.)"},
    {.name = "--paper",
     .words = &PaperWords,
     .read = &ReadPaper,
     .need = OptionNeed::FormatTakingIt,
     .help = R"(with a PDF: lay the drawing on as many pages of that paper as
it needs, whole rows of boards on each, numbered at the foot;
without it the PDF is one page the size of the drawing)",
     .manual = R"(With a PDF: lay the drawing on as many pages of that paper as it needs, whole rows of
boards on each page so that no board is cut, each page numbered at its foot, the
caption (with
.BR \-\-caption )
on the first.
Without it the PDF is one page the size of the drawing.)"},
    {.name = "--optimal",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.optimal = true;
         return std::nullopt;
     },
     .need = OptionNeed::OwnOutput,
     .help = kOptimalHelp,
     .manual = R"(Also find a shortest move sequence from
.I START
to
.I GOAL
and print it after the search tree (see
.BR OUTPUT ).
Both boards must hold each of 0 to 8 once; other boards are a usage error, and so is
.BR "\-\-render \-" .
The exit status stays that of the search.)"},
    {.name = "--algorithm",
     .words = &AlgorithmWords,
     .read = &ReadAlgorithm,
     .help = kAlgorithmHelp,
     .manual = kAlgorithmManual},
    {.name = "--heuristic",
     .words = &HeuristicWords,
     .read = &ReadHeuristic,
     .help = kHeuristicHelp,
     .manual = kHeuristicManual},
    {.name = "--weight",
     .valueWord = "W",
     .read = &ReadWeight,
     .help = kWeightHelp,
     .manual = kWeightManual},
    {.name = "--limit",
     .valueWord = "L",
     .read = &ReadLimit,
     .help = kLimitHelp,
     .manual = kLimitManual},
    {.name = "--tree",
     .words = &TreeWords,
     .read = &ReadTree,
     .help = kTreeHelp,
     .manual = kTreeManual,
     .valueForm = ValueForm::Optional},
    {.name = "--compare",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.compare = true;
         return std::nullopt;
     },
     .help = kCompareHelp,
     .manual = kCompareManual},
    {.name = kSweepOption,
     .read = [](std::string_view, CommandLine&) -> std::optional<std::string> {
         // Nothing to store: CommandLine has no field for the sweep itself. The row still has a
         // reader, because a null one is kept for the roles other than Option, and it puts --sweep
         // among the options that are found and documented.
         return std::nullopt;
     },
     .solve = false,
     .sweep = true,
     .help = kSweepHelp,
     .manual = R"(Run the search from every start board that is a permutation of 0 to 8 (362880 boards)
towards the goal and print statistics instead of a tree (see
.BR SWEEP ).
It takes no
.I START
board.)"},
    {.name = "--jobs",
     .valueWord = "N",
     .read = &ReadJobs,
     .solve = false,
     .sweep = true,
     .manual = R"(With
.BR \-\-sweep :
use
.I N
threads, a whole number from 1 to 256 (default: one per processor the program may run on).)"},
    {.name = "--goal",
     .valueWord = "BOARD",
     .read = [](std::string_view value, CommandLine& line) -> std::optional<std::string> {
         // Stored as typed, as a view into the argument; whether it is a board that holds each of
         // 0 to 8 once is not checked at this point.
         line.goal = value;
         return std::nullopt;
     },
     .solve = false,
     .sweep = true,
     .manual = R"(With
.BR \-\-sweep :
the goal board (default
.BR "{goal}" ),
which must hold each of 0 to 8 once.)"},
    {.name = "--by-depth",
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         // Only sets the flag. That --by-depth does not go with --estimates comes from
         // kEstimatesTake, which leaves it out.
         line.byDepth = true;
         return std::nullopt;
     },
     .solve = false,
     .sweep = true,
     .help = kByDepthHelp,
     .manual = R"(With
.BR \-\-sweep :
print instead the searches students compare, by the shortest solution length of the
start (see
.BR "SWEEP BY DEPTH" ).)"},
    {.name = kEstimatesOption,
     .read = [](std::string_view, CommandLine& line) -> std::optional<std::string> {
         line.estimates = true;
         return std::nullopt;
     },
     .solve = false,
     .sweep = true,
     .help = kEstimatesHelp,
     .manual = R"(With
.BR \-\-sweep :
print instead every estimate held against the fewest moves on every board that can reach
the goal (see
.BR "SWEEP OF ESTIMATES" ).)"},
    {.name = "--help",
     .help = "show this help and exit (it wins over every other option)",
     .manual = "Show a summary of the usage and exit; it wins over every other option.",
     .role = OptionRole::Help,
     .alias = "-h"},
    {.name = "--version",
     .help = "show the version and exit",
     .manual = "Show the version and exit.",
     .role = OptionRole::Version},
    {.name = "--",
     .help = "end of options (use it before boards with negative values)",
     .manual = "End of options: every later argument is a board.",
     .role = OptionRole::EndOfOptions},
});

// What --sweep --estimates takes: the goal, its outputs, and itself.
constexpr std::string_view kEstimatesTake[] = {kSweepOption, kEstimatesOption, "--json",
                                               "--render", "--goal"};

}  // namespace

// Looks at the name alone and not at the row's sweep flag, which is wider: --jobs and --by-depth
// are taken by --sweep, yet refused once --estimates is there. A new sweep option is refused as
// well until it is added to kEstimatesTake.
bool EstimatesTake(const OptionRow& row) {
    return std::find(std::begin(kEstimatesTake), std::end(kEstimatesTake), row.name) !=
           std::end(kEstimatesTake);
}

// Walks kOptions instead of kEstimatesTake, so the options come in the order of the help and with
// their labels. --sweep and --estimates are left out because the text is about using these two.
// The second value becomes "--json, --render FILE and --goal BOARD".
std::vector<std::pair<std::string_view, std::string>> EstimatesDocValues(bool doubled) {
    std::vector<std::string> taken;
    for (const OptionRow& row : kOptions) {
        if (row.name != kSweepOption && row.name != kEstimatesOption && EstimatesTake(row)) {
            taken.push_back(row.Label());
        }
    }
    // The keys are views of string literals and stay valid after the return; the values are
    // strings that the caller owns.
    return {{doubled ? "{{estimate_words}}" : "{estimate_words}",
             ListOf(HeuristicWords(), " and ")},
            {doubled ? "{{estimates_take}}" : "{estimates_take}", ListOf(taken, " and ")}};
}

// The order of the checks decides the form. A valueWord wins over a list of words, so --scale,
// which has both, gives "--scale N"; --mode has words only and gives them joined by bars; a row
// with neither is a flag.
std::string OptionRow::Label() const {
    const bool optional = valueForm == ValueForm::Optional;
    std::string label = std::string(name) + (optional ? "[=" : " ");
    const std::string end = optional ? "]" : "";
    if (!valueWord.empty()) return label + std::string(valueWord) + end;
    // Returns the name afresh, since label already ends in the separator meant for a value.
    if (words == nullptr) return std::string(name);
    const std::vector<std::string> all = words();
    for (std::size_t i = 0; i < all.size(); ++i) label += (i == 0 ? "" : "|") + all[i];
    return label + end;
}

std::span<const OptionRow> Options() {
    return kOptions;
}

// Names must match whole, with no abbreviations. "--mode=tree" finds --mode through IsOption, but
// "--json=1" finds nothing, as a flag takes no value. The pointer leads into kOptions, so it stays
// valid and must not be freed.
const OptionRow* FindOption(std::string_view arg) {
    for (const OptionRow& row : kOptions) {
        // The alias is tested for being empty first: otherwise an empty argument would equal the
        // empty alias of the first row and pass as --json.
        if (arg == row.name || (!row.alias.empty() && arg == row.alias)) return &row;
        if (row.TakesValue() && IsOption(arg, row.name)) return &row;
    }
    // A board or a lone "-" ends here too, so a null result does not by itself mean a mistyped
    // option.
    return nullptr;
}


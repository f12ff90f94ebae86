/*
 * Generates the program's help, and fills the templates of its manual page and bash completion,
 * from the one table that Options() returns. Each text holds keys in braces, and Filled swaps them
 * for values built here or taken from constants, so the documents follow the option table and the
 * sweep's figures. Single braces mark keys in the help and in the option rows, double braces those
 * filled by FillOptionDocument. HelpText and FillOptionDocument are the two ways in and share most
 * of the helpers between them.
 */
#include "tools/cli/OptionDocs.h"

#include "tools/analysis/ByDepth.h"
#include "tools/analysis/PublishedFigures.h"
#include "tools/cli/OptionSyntax.h"
#include "tools/cli/OptionTable.h"
#include "tools/cli/ByDepthWriter.h"
#include "tools/cli/ProgramName.h"
#include "tools/cli/SearchWords.h"
#include "tools/render/RenderFormats.h"

#include <algorithm>

namespace {

// A label takes two blanks before it and at least two after it, so names of up to 10 characters
// share a line with their help; longer ones get a line of their own.
constexpr std::size_t kHelpColumn = 14;
constexpr std::size_t kHelpWidth = 80;  // the longest line of the help

// Only {goal} is filled in here. The node counts are plain text that nothing updates: a list of
// 283 nodes still passes the check, and four more make the 287 named below.
constexpr std::string_view kHelpHead = R"(Usage: ravo-solve [OPTIONS] [--] START [GOAL]
Solve an 8-puzzle board by greedy best-first search and print the search tree.

A board is nine 32-bit integers in row-major order, separated by blanks, commas
or slashes ("1 2 3/4 5 6/7 8 0"), or nine digits written together (123456780).
0 is the blank. GOAL defaults to "{goal}". START must hold a blank,
and every value of START must occur on GOAL; any other pair is refused.

Output: a first line "<Outcome> <N>" (Found, Exhausted or GaveUp, and the
number of nodes), then one line per node in the order the search made them:
  depth index state onpath c00 c01 c02 c10 c11 c12 c20 c21 c22
The search gives up when its list holds 284 nodes or more at the start of an
iteration; the expansion before that adds up to four, so GaveUp comes with
284 to 287 nodes.

Options:
)";

// Appended as it stands, so a key in braces written here would reach the user unfilled.
constexpr std::string_view kHelpMiddle = R"(Options that take a value also take it as --name=VALUE.

Replay page (--render FILE.html):
  one HTML file that needs nothing else (no network): the view's drawing as
  SVG, one expansion a step, in two beats: the node being expanded is framed
  in solid blue and its children appear (duplicates struck through), then
  the chosen child is framed in dashed brown and the path chosen so far turns
  red and bold; a zoom (--scale N at first) enlarges the drawing. A sentence
  says what each step did and why. Buttons, a slider and keys: Right steps
  a beat, Left a step, Space plays and pauses (speed: slow, medium, fast),
  Home and End jump. Each board shows its h; a panel shows the start, the
  goal, "第 k 步，共 n 步" and at the end the outcome, the node count and
  whether the goal can be reached (and in how few moves); with --optimal a
  shortest path beside the greedy one. FILE.html#step=N opens it at step N
  (the N-th expansion with its choice, 0 the start), #step=end at the end.
  An input panel above the replay solves a typed start and goal with any
  search in the page itself (the engine is inside) and replays it the same
  way; FILE.html#start=1,2,3,4,0,6,7,5,8&algorithm=astar&step=end opens it
  solved (goal=, heuristic= and weight= may follow; they default as GOAL,
  --heuristic and --weight do).

Examples:
  ravo-solve --render replay.html "1 2 3/5 7 6/4 0 8"      # the replay page
  ravo-solve --page panel.html                             # solves a typed board
  ravo-solve --render tree.pdf --paper a4 "5 0 1/7 3 2/8 6 4"  # 10 A4 pages
  ravo-solve --render tree.svg --caption "4 2 8/6 0 1/3 5 7"   # Exhausted
  ravo-solve --render tree.png --show-h --scale 3 123576408 # h, 3 times larger
  ravo-solve --sweep --by-depth --jobs 2   # the searches' mean counts by length
  ravo-solve --sweep --by-depth --render depth.html  # the same as a page
  ravo-solve --sweep --estimates  # every estimate against the fewest moves

Sweep:
)";

// Also appended unfilled. The statuses are written by hand and have to agree with ExitStatus.h.
constexpr std::string_view kHelpEnd = R"(Exit status: 0 Found, 1 Exhausted or GaveUp (after --sweep --estimates: a row
of the estimates disproved), 2 usage error, bad board, a refused pair of boards,
a picture that cannot be written or output that cannot be written (then one
line "ravo-solve: cannot write output: REASON").
)";

using Values = std::vector<std::pair<std::string_view, std::string>>;

// The text with every key replaced by its value.
std::string Filled(std::string_view text, const Values& values) {
    std::string filled(text);
    // Entries apply one after another to the whole text, so a key that arrives inside an earlier
    // value is filled by a later entry, but not the reverse. The search resumes behind each
    // inserted value, so a value containing its own key does not loop. Keys must not be empty, as
    // an empty one would match everywhere.
    for (const auto& [key, value] : values) {
        for (std::size_t at = filled.find(key); at != std::string::npos;
             at = filled.find(key, at + value.size())) {
            filled.replace(at, key.size(), value);
        }
    }
    return filled;
}

// Each line of the text after `column` blanks, ending with a line break.
std::string Indented(std::string_view text, std::size_t column) {
    std::string indented;
    std::size_t begin = 0;
    // The last line needs no line break of its own: "a\nb" at column 2 gives "  a\n  b\n". A text
    // that does end in a line break gains one more line, of blanks only, and so does an empty
    // text.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        indented += std::string(column, ' ') + std::string(text.substr(begin, end - begin)) + '\n';
        begin = end + 1;
    }
    return indented;
}

// One line per format: its extension and what it is.
std::string HelpFormats() {
    std::size_t width = 0;
    for (const RenderFormat& format : RenderFormats()) width = std::max(width, format.extension.size());
    std::string lines;
    for (const RenderFormat& format : RenderFormats()) {
        if (!lines.empty()) lines += '\n';
        // Pads to two blanks beyond the widest extension: if that has 5 characters, one of 4 is
        // followed by 3 blanks. No break follows the last line, because Indented adds one.
        lines += "  " + std::string(format.extension) +
                 std::string(width + 2 - format.extension.size(), ' ') + std::string(format.says);
    }
    return lines;
}

std::string ManualFormats() {
    const std::span<const RenderFormat> formats = RenderFormats();
    std::string roff;
    for (const RenderFormat& format : formats) {
        roff += ".B " + std::string(format.extension) + '\n';
        // .BR alternates bold and roman without a gap, which sets the closing parenthesis in roman
        // right against the bold alias.
        if (!format.alias.empty()) roff += "(or\n.BR " + std::string(format.alias) + " )\n";
        roff += std::string(format.says) + (&format == &formats.back() ? "." : ";");
        if (&format != &formats.back()) roff += '\n';
    }
    return roff;
}

// The breadth-first sample of --by-depth, as the help ("{sample}") and the manual page
// ("{{sample}}") state it.
Values SampleValues(std::string_view sampleKey, std::string_view seedKey) {
    // The caller passes the keys, since the help and the manual page mark theirs with different
    // braces.
    return {{sampleKey, std::to_string(kBreadthFirstSample)},
            {seedKey, std::to_string(kBreadthFirstSeed)}};
}

std::string ColumnSearchWords(std::span<const DepthColumn> columns) {
    std::vector<std::string> words;
    for (const DepthColumn& column : columns) {
        const std::string word(column.search->word);
        // A search may have several columns, one for each estimate, yet is named once, at its
        // first place.
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    return ListOf(words);
}

// How the table by depth runs its searches, as the help ("{exact}") and the manual page
// ("{{exact}}") state it: the searches from every start and from the sample, and the budgets
// of the others.
Values BudgetValues(bool manual) {
    // `manual` chooses only the form of the keys; the values are the same for both documents.
    return {{manual ? "{{exact}}" : "{exact}", ColumnSearchWords(ExactColumns())},
            {manual ? "{{sampled}}" : "{sampled}", ColumnSearchWords(SampledColumns())},
            {manual ? "{{budgeted}}" : "{budgeted}", ColumnSearchWords(BudgetedColumns())},
            {manual ? "{{sample_budget}}" : "{sample_budget}", std::to_string(kSampleBudget)},
            {manual ? "{{every_budget}}" : "{every_budget}", std::to_string(kEveryStartBudget)}};
}

// The name and the help of one option, the help from the help column on.
std::string HelpEntry(const OptionRow& row) {
    const std::string label = "  " + row.Label();
    // One list serves all the rows: keys that a row's help does not contain are simply not found.
    Values values{{"{formats}", HelpFormats()}, {"{goal}", std::string(kDefaultGoal)}};
    for (auto& value : SampleValues("{sample}", "{seed}")) values.push_back(std::move(value));
    for (auto& value : BudgetValues(false)) values.push_back(std::move(value));
    for (auto& value : SearchDocValues(false)) values.push_back(std::move(value));
    for (auto& value : EstimatesDocValues(false)) values.push_back(std::move(value));
    const std::string lines = Indented(Filled(row.help, values), kHelpColumn);
    if (label.size() + 2 > kHelpColumn) return label + '\n' + lines;
    // The first help line begins with 14 blanks, and the label takes the place of as many as it is
    // long. A label of 8 characters leaves 6 blanks, so the help still starts at the help column.
    // The test above guarantees that at least two remain.
    return label + lines.substr(label.size());
}

// The item at the end of the synopsis, or on a line of its own below the options where the
// help's width leaves it no room.
void AddToSynopsis(std::string& synopsis, const std::string& item, std::size_t indent) {
    const std::size_t lineBreak = synopsis.rfind('\n');
    const std::size_t line =
        lineBreak == std::string::npos ? synopsis.size() : synopsis.size() - lineBreak - 1;
    // Only the part after the last line break is measured. At 70 characters an item of 10 still
    // fits, as 80 is allowed, and one of 11 moves down. Each item brings its own leading blank, so
    // it lands one column past the indent.
    if (line + item.size() > kHelpWidth) synopsis += '\n' + std::string(indent, ' ');
    synopsis += item;
}

std::string SweepSection() {
    std::string synopsis = "  " + std::string(kProgramName) + " " + std::string(kSweepOption);
    const std::size_t indent = synopsis.size();  // a longer synopsis goes on under its options
    std::string entry;
    std::string others;  // the options that only the sweep takes, with a help of their own
    for (const OptionRow& row : Options()) {
        if (row.name == kSweepOption) {
            // The row of the sweep option itself supplies the description below the synopsis,
            // wherever it stands in the table.
            entry = Indented(Filled(row.help, {{"{goal}", std::string(kDefaultGoal)}}), kHelpColumn);
        } else if (row.sweep && row.role == OptionRole::Option) {
            AddToSynopsis(synopsis, " [" + row.Label() + "]", indent);
            // Options that a search from START also takes are already described in HelpText's main
            // list; here they appear in the synopsis only.
            if (!row.solve && !row.help.empty()) others += HelpEntry(row);
        }
    }
    return synopsis + '\n' + entry + others;
}

std::string Roff(std::string_view text) {
    std::string roff;
    // In roff a bare "-" may be set as a typographic hyphen, while "\-" stays a minus sign that
    // can be copied into a shell.
    for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

std::string ManualLabel(const OptionRow& row) {
    // Bold as a whole, the brackets close to the name and the bars apart, as below.
    if (row.valueForm == ValueForm::Optional) {
        std::string label;
        for (const char c : row.Label()) label += c == '|' ? std::string(" | ") : std::string(1, c);
        return ".B \"" + Roff(label) + "\"";
    }
    // The forms are tried in order, so a row with an alias is shown as its two names, without a
    // value word or list of words.
    if (!row.alias.empty()) return ".BR " + Roff(row.alias) + " \", \" " + Roff(row.name);
    if (!row.valueWord.empty()) {
        // .BI sets the name bold and the value word italic; the quotes keep the blank between
        // them.
        return ".BI " + Roff(row.name) + " \" " + std::string(row.valueWord) + "\"";
    }
    if (row.words == nullptr) return ".B " + Roff(row.name);
    std::string label = ".BR " + Roff(row.name) + " \" \"";
    const std::vector<std::string> words = row.words();
    for (std::size_t i = 0; i < words.size(); ++i) label += (i == 0 ? " " : " | ") + words[i];
    return label;
}

std::string ManualOptions() {
    std::string roff;
    for (const OptionRow& row : Options()) {
        // The same {formats} key as in the help, but filled with roff. Keys in double braces in a
        // row's manual text are left for FillOptionDocument.
        Values values{{"{formats}", ManualFormats()}, {"{goal}", std::string(kDefaultGoal)}};
        for (auto& value : SearchDocValues(true)) values.push_back(std::move(value));
        for (auto& value : EstimatesDocValues(false)) values.push_back(std::move(value));
        // .TP makes the label line the tag and indents the text after it, so ManualLabel must
        // return a single line.
        roff += ".TP\n" + ManualLabel(row) + '\n' + Filled(row.manual, values);
        if (&row != &Options().back()) roff += '\n';
    }
    return roff;
}

std::string CompletionOfValue(const OptionRow& row, const std::string& indent) {
    // A fixed list of words goes before the row's own completion code. The words stand in single
    // quotes and compgen splits them at blanks, so a word may contain neither.
    if (row.words != nullptr) {
        std::string words;
        for (const std::string& word : row.words()) words += (words.empty() ? "" : " ") + word;
        return indent + "COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))\n";
    }
    if (row.complete != nullptr) return indent + row.complete() + '\n';
    // With neither source the case only returns, and nothing is suggested.
    return {};
}

// The case of an option that takes a value. One whose value is never the next argument
// completes a value only after its "=", and otherwise lets the words after it complete.
std::string CompletionCase(const OptionRow& row) {
    const std::string indent(12, ' ');
    // The return keeps the script from going on to whatever follows the cases when the word being
    // completed is a value.
    std::string body = CompletionOfValue(row, indent) + indent + "return\n";
    if (row.valueForm == ValueForm::Optional) {
        // Replaces the body above: the return moves inside the test, so without "=" control leaves
        // the case and the following word completes as usual.
        body = indent + "if $split; then\n" +
               CompletionOfValue(row, indent + "    ") + indent + "    return\n" + indent +
               "fi\n";
    }
    return "        " + std::string(row.name) + ")\n" + body + indent + ";;";
}

std::string CompletionCases() {
    std::string cases;
    for (const OptionRow& row : Options()) {
        if (!row.TakesValue()) continue;
        if (!cases.empty()) cases += '\n';
        cases += CompletionCase(row);
    }
    return cases;
}

std::string CompletionWords() {
    std::string words;
    // Aliases are not among the words, so completion offers an option under its long name only.
    for (const OptionRow& row : Options()) words += (words.empty() ? "" : " ") + std::string(row.name);
    return words;
}

std::string SearchWord(const DepthColumn& column) {
    return std::string(column.search->word);
}

std::string EstimateWord(const DepthColumn& column) {
    // Follows the estimate pointer unchecked, so it may be used only on columns that have one,
    // such as those of EstimatedColumns.
    return std::string(column.estimate->info.word);
}

// The distinct words of the columns, for .RB: bold, apart by roman commas.
std::string DepthWords(std::span<const DepthColumn> columns,
                       std::string (*word)(const DepthColumn&)) {
    std::vector<std::string> words;
    for (const DepthColumn& column : columns) {
        const std::string one = word(column);
        if (std::find(words.begin(), words.end(), one) == words.end()) words.push_back(one);
    }
    std::string roff;
    // Two words a and b become a ", " b, where the quoted comma is a macro argument of its own and
    // so changes the font.
    for (const std::string& one : words) roff += (roff.empty() ? "" : " \", \" ") + one;
    return roff;
}

// The columns of the table by depth whose search takes an estimate, in the table's order.
std::vector<DepthColumn> EstimatedColumns() {
    std::vector<DepthColumn> estimated;
    // The sampled columns are not looked through; the filter drops the remaining columns without
    // an estimate, which EstimateWord relies on.
    for (const auto columns : {ExactColumns(), BudgetedColumns()}) {
        for (const DepthColumn& column : columns) {
            if (column.estimate != nullptr) estimated.push_back(column);
        }
    }
    return estimated;
}

// The JSON names of the by-depth table's searches, as one parenthesised list in bold.
std::string ManualDepthColumns() {
    std::vector<std::string> names;
    for (const auto columns : {ExactColumns(), BudgetedColumns(), SampledColumns()}) {
        for (const DepthColumn& column : columns) names.push_back(DepthJsonName(column));
    }
    std::string roff;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == names.size();
        // Names a, b and c give the lines ".RB ( a ,", ".BR b ," and ".BR c )", with names in bold
        // and punctuation in roman. A single name is both first and last and gives ".RB ( a )".
        roff += std::string(first ? ".RB ( " : ".BR ") + names[i] + (last ? " )" : " ,");
        if (!last) roff += '\n';
    }
    return roff;
}

}  // namespace

std::string HelpText() {
    std::string text = Filled(kHelpHead, {{"{goal}", std::string(kDefaultGoal)}});
    for (const OptionRow& row : Options()) {
        // Options that only the sweep takes are left out here, as SweepSection describes them;
        // rows of any other role are always listed.
        if (row.role != OptionRole::Option || row.solve) text += HelpEntry(row);
    }
    return text + std::string(kHelpMiddle) + SweepSection() + '\n' + std::string(kHelpEnd);
}

std::string FillOptionDocument(std::string_view text) {
    // {{options}} comes first on purpose of order: its value may itself hold keys in double
    // braces, which the entries after it then fill. A template uses the keys it needs, and the
    // others have no effect.
    Values values{{"{{options}}", ManualOptions()},
                  {"{{depth_columns}}", ManualDepthColumns()},
                  {"{{estimating}}", DepthWords(EstimatedColumns(), &SearchWord)},
                  {"{{estimates}}", DepthWords(EstimatedColumns(), &EstimateWord)},
                  {"{{sampled}}", DepthWords(SampledColumns(), &SearchWord)},
                  {"{{published_problems}}", std::to_string(kPublishedProblems)},
                  {"{{published_first}}", std::to_string(kPublishedDepths.front().depth)},
                  {"{{published_last}}", std::to_string(kPublishedDepths.back().depth)},
                  {"{{goal}}", std::string(kDefaultGoal)},
                  {"{{value_cases}}", CompletionCases()},
                  {"{{option_words}}", CompletionWords()}};
    for (auto& value : SampleValues("{{sample}}", "{{seed}}")) values.push_back(std::move(value));
    for (auto& value : BudgetValues(true)) values.push_back(std::move(value));
    for (auto& value : EstimatesDocValues(true)) values.push_back(std::move(value));
    return Filled(text, values);
}

/*
 * Lays out one table of search counts by solution length in three ways: aligned text, one JSON
 * object, and the content of a page. All three go through Groups, which fixes the list of columns,
 * and CellOf, which brings the three kinds of cell to one type. TailOf then decides which figures
 * follow the three mean counts. The table's index is the length d itself, and it is passed down
 * because b* depends on it as well as on the count. For the page, published figures are matched to
 * the columns by search and estimate.
 */
#include "tools/cli/ByDepthWriter.h"

#include "framework/base/JsonText.h"
#include "tools/analysis/PublishedFigures.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/SearchJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// How a group of the table ran: from every start, from the breadth-first sample, or within a
// budget, a length at a time (ByDepth.h).
enum class GroupKind { Exact, Sampled, Budgeted };

// One group of the table: a search with its estimate, and how it ran.
struct Group {
    const DepthColumn* column = nullptr;
    GroupKind kind = GroupKind::Exact;
    std::size_t index = 0;  // into the row's cells of its kind
};

std::vector<Group> Groups() {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < ExactColumns().size(); ++i) {
        // The group keeps a pointer into the column list, so the list must outlive it. The index
        // counts within one kind, because a row stores its cells in a separate array for each
        // kind.
        groups.push_back({&ExactColumns()[i], GroupKind::Exact, i});
    }
    // Budgeted groups come before the sampled ones, and this is the order of the columns in the
    // text and on the page.
    for (std::size_t i = 0; i < BudgetedColumns().size(); ++i) {
        groups.push_back({&BudgetedColumns()[i], GroupKind::Budgeted, i});
    }
    for (std::size_t i = 0; i < SampledColumns().size(); ++i) {
        groups.push_back({&SampledColumns()[i], GroupKind::Sampled, i});
    }
    return groups;
}

// One length of one group: how it ran and its sums.
BudgetedCell CellOf(const DepthRow& row, const Group& group) {
    switch (group.kind) {
        // Exact and sampled cells hold bare sums, so they get a fixed run here; only a budgeted
        // cell brings its own, which may be None. Later code can then treat all cells alike.
        case GroupKind::Exact: return {CellRun::EveryStart, row.exact[group.index]};
        case GroupKind::Sampled: return {CellRun::Sample, row.sampled[group.index]};
        case GroupKind::Budgeted: return row.budgeted[group.index];
    }
    return {};
}

// "A* manhattan" in the text; a sampled search is "breadth-first, sampled".
std::string TextName(const Group& group) {
    std::string name(group.column->search->display);
    if (group.column->estimate) return name + " " + std::string(group.column->estimate->info.word);
    return group.kind == GroupKind::Sampled ? name + ", sampled" : name;
}

// A group shows the starts it ran from where they may be fewer than the length's.
bool ShowsStarts(const Group& group) {
    return group.kind != GroupKind::Exact;
}

// A search whose path is a shortest one shows b* for the boards generated and for the children
// made; another the mean path length. A sampled group shows neither.
enum class Tail { Branching, Moves, None };

Tail TailOf(const Group& group) {
    // This test comes first, so a sampled group shows no tail even when its search is marked as
    // finding shortest paths.
    if (group.kind == GroupKind::Sampled) return Tail::None;
    return group.column->search->shortest ? Tail::Branching : Tail::Moves;
}

}  // namespace

std::string DepthJsonName(const DepthColumn& column) {
    if (column.estimate) {
        return std::string(column.search->word) + "_" + std::string(column.estimate->info.word);
    }
    // The column does not know its group's kind, so the search's own byDepth setting tells a
    // sampled search from the others.
    if (column.search->byDepth != DepthRun::Sample) return std::string(column.search->word);
    std::string name(column.search->display);
    for (char& c : name) {
        if (c == '-' || c == ' ') c = '_';
    }
    return name + "_sampled";
}

namespace {

// The weight the weighted searches run with, where a column takes one: the default.
std::optional<SearchWeight> WeightOfTheTable() {
    // When no column takes a weight the result is empty, and the text, the JSON and the page then
    // leave the weight unset or unmentioned.
    for (const Group& group : Groups()) {
        if (group.column->search->takesWeight) return SearchWeight{};
    }
    return std::nullopt;
}

constexpr int kCount = 11;   // a mean count, two decimals
constexpr int kFactor = 8;   // b*, four decimals
constexpr int kStarts = 7;

int GroupWidth(const Group& group) {
    // This must equal what WriteCellText writes after the two-space gap, since the header pads a
    // group's name to it and an unrun cell fills it with one dash. An exact group with b* takes 3
    // * 11 + 2 * 8 = 49 characters, a budgeted one with moves 33 + 7 + 8 = 48, and a sampled one
    // 33 + 7 = 40.
    int width = 3 * kCount + (ShowsStarts(group) ? kStarts : 0);
    switch (TailOf(group)) {
        case Tail::Branching: return width + 2 * kFactor;
        case Tail::Moves: return width + kFactor;
        case Tail::None: return width;
    }
    return width;
}

std::optional<double> BranchingOf(double count, std::size_t depth) {
    return EffectiveBranching(count, static_cast<std::int32_t>(depth));
}

void WriteHeader(std::ostream& out, const std::vector<Group>& groups) {
    // Ten blanks stand above the d and starts columns of the next line, so the group names begin
    // where their figures do.
    out << std::setw(3 + kStarts) << "";
    for (const Group& group : groups) {
        // std::left stays in force until std::right below, while setw holds for one output only
        // and has to be given each time.
        out << "  " << std::left << std::setw(GroupWidth(group)) << TextName(group);
    }
    out << '\n' << std::right << std::setw(3) << "d" << std::setw(kStarts) << "starts";
    for (const Group& group : groups) {
        out << "  ";
        if (ShowsStarts(group)) out << std::setw(kStarts) << "starts";
        out << std::setw(kCount) << "expanded" << std::setw(kCount) << "generated"
            << std::setw(kCount) << "children";
        if (TailOf(group) == Tail::Branching) {
            out << std::setw(kFactor) << "b*" << std::setw(kFactor) << "b*ch";
        } else if (TailOf(group) == Tail::Moves) {
            out << std::setw(kFactor) << "moves";
        }
    }
    out << '\n';
}

void WriteBranching(std::ostream& out, double count, std::size_t depth) {
    if (const std::optional<double> b = BranchingOf(count, depth)) {
        // The precision stays set on the stream, so WriteCellText sets its own two decimals again
        // at the start of every cell.
        out << std::setprecision(4) << std::setw(kFactor) << *b;
    } else {
        out << std::setw(kFactor) << "-";
    }
}

void WriteCellText(std::ostream& out, const Group& group, const BudgetedCell& cell,
                   std::size_t depth) {
    out << "  ";
    if (cell.run == CellRun::None) {
        // One dash takes the full width of the group, which keeps the groups to its right under
        // their headings.
        out << std::setw(GroupWidth(group)) << "-";
        return;
    }
    const CountSums& sums = cell.sums;
    if (ShowsStarts(group)) out << std::setw(kStarts) << sums.starts;
    out << std::setprecision(2) << std::setw(kCount) << sums.MeanExpanded() << std::setw(kCount)
        << sums.MeanGenerated() << std::setw(kCount) << sums.MeanChildren();
    switch (TailOf(group)) {
        case Tail::Branching:
            WriteBranching(out, sums.MeanGenerated(), depth);
            WriteBranching(out, sums.MeanChildren(), depth);
            break;
        // The two decimals set for the mean counts still hold here, as WriteBranching has not run
        // for this group.
        case Tail::Moves: out << std::setw(kFactor) << sums.MeanMoves(); break;
        case Tail::None: break;
    }
}

void WriteRowText(std::ostream& out, const std::vector<Group>& groups, std::size_t depth,
                  const DepthRow& row) {
    out << std::setw(3) << depth << std::setw(kStarts) << row.Starts();
    for (const Group& group : groups) WriteCellText(out, group, CellOf(row, group), depth);
    out << '\n';
}

// Means and b* at ten significant digits.
constexpr int kJsonDigits = 10;

JsonValue BranchingJson(double count, std::size_t depth) {
    const std::optional<double> b = BranchingOf(count, depth);
    // A length for which no b* can be solved becomes a JSON null, so the key is still there.
    return b ? JsonNumber(*b, kJsonDigits) : JsonValue();
}

std::string_view RunWord(CellRun run) {
    switch (run) {
        case CellRun::EveryStart: return "every_start";
        case CellRun::Sample: return "sample";
        case CellRun::None: return "none";
    }
    return "none";
}

JsonValue CellJson(const Group& group, const BudgetedCell& cell, std::size_t depth) {
    JsonValue object = JsonValue::object();
    // Only a budgeted group varies in how it ran from length to length, so only it states its run.
    // A length it did not run at is then just {"run": "none"}, without counts.
    if (group.kind == GroupKind::Budgeted) object["run"] = RunWord(cell.run);
    if (cell.run == CellRun::None) return object;
    const CountSums& sums = cell.sums;
    object["starts"] = sums.starts;
    object["expanded"] = JsonNumber(sums.MeanExpanded(), kJsonDigits);
    object["generated"] = JsonNumber(sums.MeanGenerated(), kJsonDigits);
    object["children_made"] = JsonNumber(sums.MeanChildren(), kJsonDigits);
    switch (TailOf(group)) {
        case Tail::Branching:
            object["b_star"] = BranchingJson(sums.MeanGenerated(), depth);
            object["b_star_children"] = BranchingJson(sums.MeanChildren(), depth);
            break;
        case Tail::Moves: object["moves"] = JsonNumber(sums.MeanMoves(), kJsonDigits); break;
        case Tail::None: break;
    }
    return object;
}

JsonValue RowJson(const std::vector<Group>& groups, std::size_t depth, const DepthRow& row) {
    JsonValue object{{"depth", depth}, {"starts", row.Starts()}};
    for (const Group& group : groups) {
        // The column's name is the key, so two groups with the same name would overwrite each
        // other; DepthJsonName has to give each column its own.
        object[DepthJsonName(*group.column)] = CellJson(group, CellOf(row, group), depth);
    }
    return object;
}

}  // namespace

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table) {
    const std::vector<Group> groups = Groups();
    out << "goal " << FormatBoard(goal) << '\n'
        << "mean counts over every start d moves from the goal; b* solves N + 1 = 1 + b + ... "
           "+ b^d\nfor the mean generated N, b*ch for the mean children made (- at d = 0); "
           "breadth-first over up to "
        << kBreadthFirstSample << " starts a length, drawn with seed " << kBreadthFirstSeed
        << ";\n";
    if (!BudgetedColumns().empty()) {
        out << "searches that show their starts run from every start of a length where the "
               "sample's mean\nexpansions times the starts stay within "
            << kEveryStartBudget << ", else from the sample where it stays\nwithin "
            << kSampleBudget << " expansions, else not at all (-)\n";
    }
    if (const std::optional<SearchWeight> weight = WeightOfTheTable()) {
        out << "weighted searches with W = " << FormatWeight(*weight) << '\n';
    }
    WriteHeader(out, groups);
    // With std::fixed the precision counts decimals; without it setprecision(2) would mean two
    // significant digits, and 1234.56 would come out as 1.2e+03. The notation is set back after
    // the last row.
    out << std::fixed;
    for (std::size_t d = 0; d < table.size(); ++d) WriteRowText(out, groups, d, table[d]);
    out << std::defaultfloat;
}

void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table) {
    const std::vector<Group> groups = Groups();
    JsonValue object{{"goal", FormatBoard(goal)},
                     {"breadth_first_sample", kBreadthFirstSample},
                     {"breadth_first_seed", kBreadthFirstSeed},
                     {"sample_budget", kSampleBudget},
                     {"every_start_budget", kEveryStartBudget}};
    if (const std::optional<SearchWeight> weight = WeightOfTheTable()) {
        object["weight"] = WeightJson(*weight);
    }
    JsonValue depths = JsonValue::array();
    // Lengths are appended in rising order from 0, so an entry's place in the array equals its
    // depth.
    for (std::size_t d = 0; d < table.size(); ++d) depths.push_back(RowJson(groups, d, table[d]));
    object["depths"] = std::move(depths);
    out << JsonText(object) << '\n';
}

namespace {

// Whether the published column stands beside the table's column: the same search and estimate.
bool StandsBeside(const PublishedColumn& published, const DepthColumn& column) {
    const std::string_view estimate = column.estimate ? column.estimate->info.word : "";
    return published.search == column.search->word && published.estimate == estimate;
}

std::vector<DepthPublished> PublishedBeside(const DepthColumn& column, std::size_t depths) {
    std::vector<DepthPublished> beside;
    for (std::size_t i = 0; i < kPublishedColumns.size(); ++i) {
        const PublishedColumn& published = kPublishedColumns[i];
        // More than one published column may match the same search and estimate, so the loop goes
        // on after a match and the result is a list.
        if (!StandsBeside(published, column)) continue;
        DepthPublished figures{std::string(published.label),
                               published.part == PublishedPart::Branching ? DepthPart::Third
                                                                          : DepthPart::Generated,
                               published.decimals, std::vector<std::optional<double>>(depths)};
        for (std::size_t d = 0; d < depths; ++d) {
            // A length without a published figure keeps an empty optional, so that byDepth has an
            // entry for each length of the table.
            figures.byDepth[d] = PublishedFigure(i, static_cast<std::int32_t>(d));
        }
        beside.push_back(std::move(figures));
    }
    return beside;
}

DepthThird ThirdOf(const Group& group) {
    switch (TailOf(group)) {
        case Tail::Branching: return DepthThird::Branching;
        case Tail::Moves: return DepthThird::Moves;
        case Tail::None: return DepthThird::SampledStarts;
    }
    return DepthThird::SampledStarts;
}

DepthPageColumn PageColumn(const Group& group, std::size_t depths) {
    DepthPageColumn page;
    page.id = DepthJsonName(*group.column);
    page.search = group.column->search;
    page.estimate = group.column->estimate;
    page.third = ThirdOf(group);
    // Narrower than ShowsStarts, which also covers sampled groups: on the page those have the
    // starts as their third figure, set by ThirdOf, and would otherwise show them twice.
    page.showsStarts = group.kind == GroupKind::Budgeted;
    page.published = PublishedBeside(*group.column, depths);
    return page;
}

DepthCell PageCellOf(const BudgetedCell& ran, DepthThird third, std::size_t depth) {
    const CountSums& sums = ran.sums;
    // The values go in by position, so their order must match the fields of DepthCell. The two
    // empty ones are the third figure and the b* of the children made, filled in below where the
    // column has them; the last tells whether the cell ran at all.
    DepthCell cell{sums.starts,   sums.MeanExpanded(), sums.MeanGenerated(),
                   sums.MeanChildren(), std::nullopt, std::nullopt,
                   ran.run != CellRun::None};
    // For a column of sampled starts neither branch applies and third stays empty; the number is
    // already in the cell's starts.
    if (third == DepthThird::Branching) {
        cell.third = BranchingOf(sums.MeanGenerated(), depth);
        cell.childBranching = BranchingOf(sums.MeanChildren(), depth);
    }
    if (third == DepthThird::Moves) cell.third = sums.MeanMoves();
    return cell;
}

// The printed b* of a note, the cost it stands with, and the b that solves for that cost.
DepthPairNote PairNoteOf(const PublishedPairNote& note) {
    // value() throws when it finds nothing, so each note must name a b* column that has a cost
    // column, and a depth at which both have a figure.
    const std::size_t cost = PublishedCostColumn(note.branchingColumn).value();
    const PublishedColumn& column = kPublishedColumns[note.branchingColumn];
    DepthPairNote page;
    page.depth = note.depth;
    page.label = std::string(column.label);
    page.generated = PublishedFigure(cost, note.depth).value();
    page.printed = PublishedFigure(note.branchingColumn, note.depth).value();
    page.solved = EffectiveBranching(page.generated, note.depth).value_or(0.0);
    const std::optional<double> oneLess = EffectiveBranching(page.generated - 1.0, note.depth);
    // Half a unit of the last printed decimal: with two decimals it is 0.5 * 0.01 = 0.005.
    const double half = 0.5 * std::pow(10.0, -column.decimals);
    // True when the b solved for one board fewer agrees with the printed figure to its precision.
    // For 6 boards at depth 2, 1 + b + b^2 = 7 gives b = 2; for 5 it gives 1.7913, which is within
    // 0.005 of a printed 1.79.
    page.solvesOneLess = oneLess && std::abs(*oneLess - page.printed) < half;
    return page;
}

}  // namespace

DepthPageContent DepthPageOf(const Board& goal, const DepthTable& table) {
    DepthPageContent content;
    content.goal = goal;
    if (const std::optional<SearchWeight> weight = WeightOfTheTable()) {
        content.weight = FormatWeight(*weight);
    }
    content.sample = kBreadthFirstSample;
    content.seed = kBreadthFirstSeed;
    content.sampleBudget = kSampleBudget;
    content.everyStartBudget = kEveryStartBudget;
    content.publishedProblems = kPublishedProblems;
    const std::vector<Group> groups = Groups();
    // One page column is added for each group, in the same order, because the loop below uses one
    // index for both lists.
    for (const Group& group : groups) content.columns.push_back(PageColumn(group, table.size()));
    for (std::size_t d = 0; d < table.size(); ++d) {
        content.starts.push_back(table[d].Starts());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Each pass adds one cell to every column, so byDepth[d] of a column, starts[d] and
            // the published figures at d all speak of the same length. A cell that did not run is
            // added too, to keep them in step.
            content.columns[i].byDepth.push_back(
                PageCellOf(CellOf(table[d], groups[i]), content.columns[i].third, d));
        }
    }
    for (const PublishedPairNote& note : kPublishedPairNotes) {
        content.pairNotes.push_back(PairNoteOf(note));
    }
    return content;
}

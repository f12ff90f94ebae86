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

// "A* manhattan" in the text, "astar_manhattan" in JSON; a search without an estimate is
// "breadth-first, sampled" and "breadth_first_sampled".
std::string TextName(const DepthColumn& column) {
    std::string name(column.search->display);
    if (column.estimate) return name + " " + std::string(column.estimate->info.word);
    return name + ", sampled";
}

}  // namespace

std::string DepthJsonName(const DepthColumn& column) {
    if (column.estimate) {
        return std::string(column.search->word) + "_" + std::string(column.estimate->info.word);
    }
    std::string name(column.search->display);
    for (char& c : name) {
        if (c == '-' || c == ' ') c = '_';
    }
    return name + "_sampled";
}

namespace {

// The weight the weighted searches run with, where a column takes one: the default.
std::optional<SearchWeight> WeightOfTheTable() {
    for (const DepthColumn& column : ExactColumns()) {
        if (column.search->takesWeight) return SearchWeight{};
    }
    return std::nullopt;
}

constexpr int kCount = 10;   // a mean count, two decimals
constexpr int kFactor = 8;   // b*, four decimals
constexpr int kStarts = 7;

// A search whose path is a shortest one shows b*, another the mean path length: the third
// column of each search.
bool ShowsBranching(std::size_t column) {
    return ExactColumns()[column].search->shortest;
}

constexpr int kThirdWidth = kFactor;
constexpr int kSearchWidth = 2 * kCount + kThirdWidth;
constexpr int kSampleWidth = kStarts + 2 * kCount;

std::optional<double> BranchingOf(const CountSums& sums, std::size_t depth) {
    return EffectiveBranching(sums.MeanGenerated(), static_cast<std::int32_t>(depth));
}

void WriteHeader(std::ostream& out) {
    out << std::setw(3 + kStarts) << "";
    for (const DepthColumn& column : ExactColumns()) {
        out << "  " << std::left << std::setw(kSearchWidth) << TextName(column);
    }
    for (const DepthColumn& column : SampledColumns()) {
        out << "  " << std::left << std::setw(kSampleWidth) << TextName(column);
    }
    out << '\n' << std::right << std::setw(3) << "d" << std::setw(kStarts) << "starts";
    for (std::size_t i = 0; i < ExactColumns().size(); ++i) {
        out << "  " << std::setw(kCount) << "expanded" << std::setw(kCount) << "generated"
            << std::setw(kThirdWidth) << (ShowsBranching(i) ? "b*" : "moves");
    }
    for (std::size_t i = 0; i < SampledColumns().size(); ++i) {
        out << "  " << std::setw(kStarts) << "starts" << std::setw(kCount) << "expanded"
            << std::setw(kCount) << "generated";
    }
    out << '\n';
}

void WriteRowText(std::ostream& out, std::size_t depth, const DepthRow& row) {
    out << std::setw(3) << depth << std::setw(kStarts) << row.Starts();
    for (std::size_t i = 0; i < row.exact.size(); ++i) {
        const CountSums& sums = row.exact[i];
        out << "  " << std::setprecision(2) << std::setw(kCount) << sums.MeanExpanded()
            << std::setw(kCount) << sums.MeanGenerated();
        if (!ShowsBranching(i)) {
            out << std::setw(kThirdWidth) << sums.MeanMoves();
        } else if (const std::optional<double> b = BranchingOf(sums, depth)) {
            out << std::setprecision(4) << std::setw(kThirdWidth) << *b;
        } else {
            out << std::setw(kThirdWidth) << "-";
        }
    }
    for (const CountSums& sample : row.sampled) {
        out << "  " << std::setw(kStarts) << sample.starts << std::setprecision(2)
            << std::setw(kCount) << sample.MeanExpanded() << std::setw(kCount)
            << sample.MeanGenerated();
    }
    out << '\n';
}

// Means and b* at ten significant digits.
constexpr int kJsonDigits = 10;

JsonValue SumsJson(const CountSums& sums) {
    return {{"starts", sums.starts},
            {"expanded", JsonNumber(sums.MeanExpanded(), kJsonDigits)},
            {"generated", JsonNumber(sums.MeanGenerated(), kJsonDigits)}};
}

JsonValue RowJson(std::size_t depth, const DepthRow& row) {
    JsonValue object{{"depth", depth}, {"starts", row.Starts()}};
    for (std::size_t i = 0; i < row.exact.size(); ++i) {
        JsonValue sums = SumsJson(row.exact[i]);
        if (!ShowsBranching(i)) {
            sums["moves"] = JsonNumber(row.exact[i].MeanMoves(), kJsonDigits);
        } else if (const std::optional<double> b = BranchingOf(row.exact[i], depth)) {
            sums["b_star"] = JsonNumber(*b, kJsonDigits);
        } else {
            sums["b_star"] = nullptr;
        }
        object[DepthJsonName(ExactColumns()[i])] = std::move(sums);
    }
    for (std::size_t i = 0; i < row.sampled.size(); ++i) {
        object[DepthJsonName(SampledColumns()[i])] = SumsJson(row.sampled[i]);
    }
    return object;
}

}  // namespace

void WriteByDepthText(std::ostream& out, const Board& goal, const DepthTable& table) {
    out << "goal " << FormatBoard(goal) << '\n'
        << "mean counts over every start d moves from the goal; b* solves N + 1 = 1 + b + ... "
           "+ b^d\nfor the mean generated N (- at d = 0); breadth-first over up to "
        << kBreadthFirstSample << " starts a length, drawn with seed " << kBreadthFirstSeed
        << '\n';
    if (const std::optional<SearchWeight> weight = WeightOfTheTable()) {
        out << "weighted searches with W = " << FormatWeight(*weight) << '\n';
    }
    WriteHeader(out);
    out << std::fixed;
    for (std::size_t d = 0; d < table.size(); ++d) WriteRowText(out, d, table[d]);
    out << std::defaultfloat;
}

void WriteByDepthJson(std::ostream& out, const Board& goal, const DepthTable& table) {
    JsonValue object{{"goal", FormatBoard(goal)},
                     {"breadth_first_sample", kBreadthFirstSample},
                     {"breadth_first_seed", kBreadthFirstSeed}};
    if (const std::optional<SearchWeight> weight = WeightOfTheTable()) {
        object["weight"] = WeightJson(*weight);
    }
    JsonValue depths = JsonValue::array();
    for (std::size_t d = 0; d < table.size(); ++d) depths.push_back(RowJson(d, table[d]));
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
        if (!StandsBeside(published, column)) continue;
        DepthPublished figures{std::string(published.label),
                               published.part == PublishedPart::Branching ? DepthPart::Third
                                                                          : DepthPart::Generated,
                               published.decimals, std::vector<std::optional<double>>(depths)};
        for (std::size_t d = 0; d < depths; ++d) {
            figures.byDepth[d] = PublishedFigure(i, static_cast<std::int32_t>(d));
        }
        beside.push_back(std::move(figures));
    }
    return beside;
}

DepthPageColumn PageColumn(const DepthColumn& column, std::string id, DepthThird third,
                           std::size_t depths) {
    DepthPageColumn page;
    page.id = std::move(id);
    page.search = column.search;
    page.estimate = column.estimate;
    page.third = third;
    page.published = PublishedBeside(column, depths);
    return page;
}

DepthCell CellOf(const CountSums& sums, DepthThird third, std::size_t depth) {
    DepthCell cell{sums.starts, sums.MeanExpanded(), sums.MeanGenerated(), std::nullopt};
    if (third == DepthThird::Branching) cell.third = BranchingOf(sums, depth);
    if (third == DepthThird::Moves) cell.third = sums.MeanMoves();
    return cell;
}

// The printed b* of a note, the cost it stands with, and the b that solves for that cost.
DepthPairNote PairNoteOf(const PublishedPairNote& note) {
    const std::size_t cost = PublishedCostColumn(note.branchingColumn).value();
    const PublishedColumn& column = kPublishedColumns[note.branchingColumn];
    DepthPairNote page;
    page.depth = note.depth;
    page.label = std::string(column.label);
    page.generated = PublishedFigure(cost, note.depth).value();
    page.printed = PublishedFigure(note.branchingColumn, note.depth).value();
    page.solved = EffectiveBranching(page.generated, note.depth).value_or(0.0);
    const std::optional<double> oneLess = EffectiveBranching(page.generated - 1.0, note.depth);
    const double half = 0.5 * std::pow(10.0, -column.decimals);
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
    content.publishedProblems = kPublishedProblems;
    for (std::size_t i = 0; i < ExactColumns().size(); ++i) {
        const DepthColumn& column = ExactColumns()[i];
        content.columns.push_back(
            PageColumn(column, DepthJsonName(column),
                       ShowsBranching(i) ? DepthThird::Branching : DepthThird::Moves,
                       table.size()));
    }
    for (const DepthColumn& column : SampledColumns()) {
        content.columns.push_back(
            PageColumn(column, DepthJsonName(column), DepthThird::SampledStarts, table.size()));
    }
    for (std::size_t d = 0; d < table.size(); ++d) {
        content.starts.push_back(table[d].Starts());
        const std::size_t exact = table[d].exact.size();
        for (std::size_t i = 0; i < content.columns.size(); ++i) {
            const CountSums& sums = i < exact ? table[d].exact[i] : table[d].sampled[i - exact];
            content.columns[i].byDepth.push_back(CellOf(sums, content.columns[i].third, d));
        }
    }
    for (const PublishedPairNote& note : kPublishedPairNotes) {
        content.pairNotes.push_back(PairNoteOf(note));
    }
    return content;
}

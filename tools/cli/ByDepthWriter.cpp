#include "tools/cli/ByDepthWriter.h"

#include "framework/base/JsonText.h"
#include "tools/cli/BoardParser.h"
#include "tools/cli/SearchJson.h"

#include <nlohmann/json.hpp>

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

#pragma once
// The textbook's published figures for the 8-puzzle: the average search cost (nodes generated)
// over 100 random problems at each even depth from 2 to 24, and the effective branching factor
// b* to two places, for iterative deepening (IDS) and A* with the two classic estimates
// (h1, the misplaced tiles; h2, the Manhattan sum). Each published column names the search and
// the estimate of the table by depth that it stands beside; the page of that table and the
// README's table are written from these rows. IDS stands beside the table's iterative deepening,
// which checks more repeated boards than the textbook's seems to (the page says why).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The problems the textbook averages over at each depth.
inline constexpr int kPublishedProblems = 100;

// Which of a column's numbers a published figure stands beside.
enum class PublishedPart { Generated, Branching };

struct PublishedColumn {
    std::string_view label;     // "A*(h1)", as the textbook heads it
    std::string_view search;    // the word of the search it stands beside: "astar"
    std::string_view estimate;  // that column's estimate, empty for a search that takes none
    PublishedPart part;
    int decimals;  // as printed
};

inline constexpr std::array<PublishedColumn, 5> kPublishedColumns{{
    {"IDS", "ids", "", PublishedPart::Generated, 0},
    {"A*(h1)", "astar", "misplaced", PublishedPart::Generated, 0},
    {"A*(h2)", "astar", "manhattan", PublishedPart::Generated, 0},
    {"A*(h1)", "astar", "misplaced", PublishedPart::Branching, 2},
    {"A*(h2)", "astar", "manhattan", PublishedPart::Branching, 2},
}};

// One depth of the textbook's table, its figures in the order of kPublishedColumns; nothing
// where it prints none.
struct PublishedDepth {
    std::int32_t depth;
    std::array<std::optional<double>, kPublishedColumns.size()> figures;
};

inline constexpr std::array<PublishedDepth, 12> kPublishedDepths{{
    {2, {10, 6, 6, 1.79, 1.79}},
    {4, {112, 13, 12, 1.48, 1.45}},
    {6, {680, 20, 18, 1.34, 1.30}},
    {8, {6384, 39, 25, 1.33, 1.24}},
    {10, {47127, 93, 39, 1.38, 1.22}},
    {12, {3644035, 227, 73, 1.42, 1.24}},
    {14, {std::nullopt, 539, 113, 1.44, 1.23}},
    {16, {std::nullopt, 1301, 211, 1.45, 1.25}},
    {18, {std::nullopt, 3056, 363, 1.46, 1.26}},
    {20, {std::nullopt, 7276, 676, 1.47, 1.27}},
    {22, {std::nullopt, 18094, 1219, 1.48, 1.28}},
    {24, {std::nullopt, 39135, 1641, 1.48, 1.26}},
}};

// Pairs of a published cost and its b* that do not solve b*'s equation as printed, which the
// page and the README name: the depth and the column of the b*.
struct PublishedPairNote {
    std::int32_t depth;
    std::size_t branchingColumn;  // into kPublishedColumns
};

inline constexpr std::array<PublishedPairNote, 2> kPublishedPairNotes{{{12, 4}, {2, 3}}};

// The published figure of the column at the depth; nothing where the textbook gives none.
constexpr std::optional<double> PublishedFigure(std::size_t column, std::int32_t depth) {
    for (const PublishedDepth& row : kPublishedDepths) {
        if (row.depth == depth) return row.figures[column];
    }
    return std::nullopt;
}

// The column of generated counts of the same search and estimate as the given column.
constexpr std::optional<std::size_t> PublishedCostColumn(std::size_t column) {
    for (std::size_t i = 0; i < kPublishedColumns.size(); ++i) {
        const PublishedColumn& cost = kPublishedColumns[i];
        if (cost.part == PublishedPart::Generated &&
            cost.search == kPublishedColumns[column].search &&
            cost.estimate == kPublishedColumns[column].estimate) {
            return i;
        }
    }
    return std::nullopt;
}

// Each note names a b* the textbook prints, and its cost.
static_assert([] {
    for (const PublishedPairNote& note : kPublishedPairNotes) {
        if (kPublishedColumns[note.branchingColumn].part != PublishedPart::Branching) return false;
        const std::optional<std::size_t> cost = PublishedCostColumn(note.branchingColumn);
        if (!PublishedFigure(note.branchingColumn, note.depth) || !cost ||
            !PublishedFigure(*cost, note.depth)) {
            return false;
        }
    }
    return true;
}());

#pragma once
// What the page of the searches by depth shows (DepthPage.h), worked out by its caller: the
// goal and how the table was made, and for each column of searches its means at each shortest
// solution length, with the figures published elsewhere that stand beside some of them and the
// published pairs the page remarks on. Plain C++ on the engine's rows.

#include "search/board/Board.h"
#include "search/estimates/EstimateRow.h"
#include "search/searches/SearchRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a column shows after its means: b* (for the boards generated and for the children made)
// where its search's path is a shortest one, the mean moves where it may be longer; the
// breadth-first sample shows the starts it ran from before its means instead.
enum class DepthThird { Branching, Moves, SampledStarts };

// One length of one column.
struct DepthCell {
    std::int64_t starts = 0;
    double expanded = 0.0;
    double generated = 0.0;
    double children = 0.0;
    std::optional<double> third;  // b* or the mean moves; nothing where no b solves (length 0)
    std::optional<double> childBranching;  // b* of the children made, beside a b*
    bool shown = true;  // false where a budgeted search did not run at this length
};

// Which of a column's numbers a published figure stands beside.
enum class DepthPart { Generated, Third };

// A column of figures published elsewhere, at the lengths it gives.
struct DepthPublished {
    std::string label;  // "A*(h1)", as its source heads it
    DepthPart beside = DepthPart::Generated;
    int decimals = 0;
    std::vector<std::optional<double>> byDepth;  // as long as the table; nothing where none
};

struct DepthPageColumn {
    std::string id;  // "astar_manhattan", as the JSON names the column
    const SearchRow* search = nullptr;
    const EstimateRow* estimate = nullptr;  // nullptr for a search that takes none
    DepthThird third = DepthThird::Branching;
    // It shows the starts it ran from at each length: a search run within a budget, from every
    // start or from the sample.
    bool showsStarts = false;
    std::vector<DepthCell> byDepth;
    std::vector<DepthPublished> published;
};

// A published cost N and its b* at one length, with the b that solves b*'s equation for N, and
// whether the printed b* solves it for N - 1 instead.
struct DepthPairNote {
    std::int32_t depth = 0;
    std::string label;
    double generated = 0.0;
    double printed = 0.0;
    double solved = 0.0;
    bool solvesOneLess = false;
};

struct DepthPageContent {
    Board goal;
    std::vector<std::int64_t> starts;   // at each length from 0
    std::optional<std::string> weight;  // the weight of the weighted searches, where one runs
    std::size_t sample = 0;             // the sampled columns' starts at most a length
    std::uint64_t seed = 0;             // and the seed they are drawn with
    // The budgets of the searches that show their starts, in expansions (ByDepth.h).
    std::int64_t sampleBudget = 0;
    std::int64_t everyStartBudget = 0;
    int publishedProblems = 0;          // the problems a published figure averages over
    std::vector<DepthPageColumn> columns;
    std::vector<DepthPairNote> pairNotes;
};

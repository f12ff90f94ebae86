/*
 * Holds the constant table of searches and what is read from it: lookup by word, the pairs of
 * search and estimate, and the texts for ends, weights and limits. Each row but the first points
 * to a driver and to one of the small key functions above the table, which turn a weight into the
 * coefficients a frontier is ordered by. The spans, pointers and references handed out lead to
 * storage that lasts as long as the program, so callers may keep them.
 */
#include "search/searches/Searches.h"

#include "search/estimates/Estimates.h"
#include "search/searches/BestFirstDriver.h"
#include "search/searches/Bidirectional.h"
#include "search/searches/DepthFirstDriver.h"
#include "search/searches/RecursiveBestFirst.h"

#include <array>
#include <numeric>
#include <vector>

namespace {

constexpr std::int32_t kTenths = 10;

// No second ordering by h is needed: the key is h itself, so entries that tie on the key tie on h
// too, and the order added decides.
constexpr KeyRule ByEstimate(SearchWeight) {
    return {.gWeight = 0, .hWeight = 1};
}

// Among equal f the smaller h goes first, which is the board further from the start. With g = 3, h
// = 5 and g = 6, h = 2 both keys are 8, and the second board is taken.
KeyRule ByTotalThenEstimate(SearchWeight) {
    return {.gWeight = 1, .hWeight = 1, .thenEstimate = true};
}

// f = g + W * h counted in the smallest part of a move that W needs: 10 * g + tenths * h over
// their greatest common divisor.
KeyRule ByWeightedTotalThenEstimate(SearchWeight weight) {
    // Dividing by the common divisor keeps the keys whole and small. For W = 1.5, tenths is 15 and
    // the divisor 5, so the key is 2 * g + 3 * h with scale 2: g = 4, h = 6 gives 26, shown as 13.
    // For W = 2 the divisor is 10, and the key is g + 2 * h with scale 1.
    const std::int32_t common = std::gcd(kTenths, weight.tenths);
    return {.gWeight = kTenths / common,
            .hWeight = weight.tenths / common,
            .thenEstimate = true,
            .scale = kTenths / common};
}

// The default rule gives every board key 0 and keeps scale 1, so dividing a key by its scale still
// works.
KeyRule ByOrderAdded(SearchWeight) {
    return {};
}

// f = g + h, which IDA*'s thresholds test and by which recursive best-first search chooses
// among the children of a call, equal ones by the move order they were made in.
KeyRule ByTotal(SearchWeight) {
    // Unlike the A* rule, this one leaves thenEstimate off, so a smaller h wins no tie.
    return {.gWeight = 1, .hWeight = 1};
}

// The described search must stay first, because DescribedSearch() returns the front row. The
// array's size has to follow the number of rows: a row too many does not compile, but a size too
// large leaves blank rows at the end with an empty word and no driver.
constexpr std::array<SearchRow, 10> kSearches{{
    {.word = "described",
     .display = "described",
     .name = "本程序的搜索",
     .says = "the program's own search, its output unchanged",
     .byDepth = DepthRun::None},
    {.word = "greedy",
     .display = "greedy",
     .name = "贪婪最佳优先搜索",
     .says = "greedy best-first: takes off the board of least h",
     .driver = &kBestFirstDriver,
     .key = &ByEstimate,
     .takesEstimate = true,
     .takesTree = true},
    {.word = "astar",
     .display = "A*",
     .name = "A* 搜索",
     .says = "A*: takes off the board of least f = g + h (each move costs 1), then of least h",
     .driver = &kBestFirstDriver,
     .key = &ByTotalThenEstimate,
     .keyName = "f",
     .takesEstimate = true,
     .shortest = true,
     .takesTree = true,
     .byDepth = DepthRun::WithinBudget},
    {.word = "wastar",
     .display = "weighted A*",
     .name = "加权 A* 搜索",
     .says = "weighted A*: takes off the board of least f = g + W * h (--weight W), then of "
             "least h; its path may be longer than a shortest one",
     .driver = &kBestFirstDriver,
     .key = &ByWeightedTotalThenEstimate,
     .keyName = "f",
     .takesEstimate = true,
     .takesWeight = true,
     .takesTree = true,
     .byDepth = DepthRun::WithinBudget},
    {.word = "bfs",
     .display = "breadth-first",
     .name = "广度优先搜索",
     .says = "breadth-first: takes off the board added first",
     .driver = &kBestFirstDriver,
     .key = &ByOrderAdded,
     .shortest = true,
     .takesTree = true,
     .byDepth = DepthRun::Sample},
    // The depth-first rows take their boards in the order they meet them (the children of the
    // board expanded last first), by no key: the key of depth-limited search and iterative
    // deepening is 0 for every board, as breadth-first's is; IDA*'s is the f its thresholds
    // test.
    {.word = "dls",
     .display = "depth-limited",
     .name = "深度受限搜索",
     .says = "depth-limited: depth-first down to a depth limit, never back onto a board of "
             "its own path; LimitReached where it cut a branch there and found no path",
     .driver = &kDepthLimitedDriver,
     .key = &ByOrderAdded,
     .takesLimit = true,
     .takesTree = true,
     .byDepth = DepthRun::None,
     .frontier = SearchFrontier::Path},
    {.word = "ids",
     .display = "iterative deepening",
     .name = "迭代加深搜索",
     .says = "iterative deepening: depth-limited search under the limits 0, 1, 2, ... until "
             "one finds the goal",
     .driver = &kIterativeDeepeningDriver,
     .key = &ByOrderAdded,
     .shortest = true,
     .takesTree = true,
     .iterates = true,
     .byDepth = DepthRun::WithinBudget,
     .frontier = SearchFrontier::Path},
    {.word = "idastar",
     .display = "IDA*",
     .name = "IDA* 搜索",
     .says = "IDA*: depth-first while f = g + h stays within a threshold, first the start's "
             "h, then each time the least f that passed it",
     .driver = &kIdaStarDriver,
     .key = &ByTotal,
     .keyName = "f",
     .takesEstimate = true,
     .shortest = true,
     .takesTree = true,
     .iterates = true,
     .byDepth = DepthRun::WithinBudget,
     .frontier = SearchFrontier::Path},
    {.word = "rbfs",
     .display = "recursive best-first",
     .name = "递归最佳优先搜索",
     .says = "recursive best-first: goes down to the child of least f = g + h while its f stays "
             "within the best alternative's, and backs the least f below up as it returns; "
             "keeps only the current path",
     .driver = &kRecursiveBestFirstDriver,
     .key = &ByTotal,
     .keyName = "f",
     .takesEstimate = true,
     .shortest = true,
     .takesTree = true,
     .byDepth = DepthRun::WithinBudget,
     .frontier = SearchFrontier::RecursiveBest},
    {.word = "bidir",
     .display = "bidirectional",
     .name = "双向广度优先搜索",
     .says = "bidirectional breadth-first: a breadth-first search from the start and one from "
             "the goal take turns a layer at a time until they meet",
     .driver = &kBidirectionalDriver,
     .key = &ByOrderAdded,
     .shortest = true,
     .byDepth = DepthRun::WithinBudget,
     .frontier = SearchFrontier::BothEnds},
}};

}  // namespace

std::span<const SearchRow> Searches() {
    return kSearches;
}

const SearchRow* FindSearch(std::string_view word) {
    for (const SearchRow& row : kSearches) {
        // The match is exact, upper and lower case included.
        if (row.word == word) return &row;
    }
    return nullptr;
}

std::span<const SearchChoice> SearchChoices() {
    // Built once, on the first call, and never changed afterwards, so the spans returned stay
    // valid. The language makes this initialization safe when several threads call at once.
    static const std::vector<SearchChoice> choices = [] {
        std::vector<SearchChoice> all;
        for (const SearchRow& search : kSearches) {
            if (!search.takesEstimate) {
                all.push_back({&search, nullptr});
                continue;
            }
            for (const EstimateRow& estimate : kEstimates) all.push_back({&search, &estimate});
        }
        return all;
    }();
    return choices;
}

const SearchRow& DescribedSearch() {
    return kSearches.front();
}

std::string_view SearchEndName(SearchEnd end) {
    // With no default case, a compiler can warn when a new end has no name here. The return after
    // the switch serves a value outside the enumeration.
    switch (end) {
        case SearchEnd::Found: return "Found";
        case SearchEnd::Unsolvable: return "Unsolvable";
        case SearchEnd::StartRefused: return "StartRefused";
        case SearchEnd::GoalRefused: return "GoalRefused";
        case SearchEnd::LimitReached: return "LimitReached";
        case SearchEnd::OverBudget: return "OverBudget";
    }
    return "Unknown";
}

// Counts in whole tenths, so no rounding enters: "1.5" reads 1, becomes 10, then 15.
std::optional<SearchWeight> ParseWeight(std::string_view text) {
    std::int32_t tenths = 0;
    std::size_t at = 0;
    int whole = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Two digits are enough for 10, and stopping there keeps a long text from overflowing the
        // sum. Leading zeros count as digits: "02" is 2, but "010" is refused.
        if (++whole > 2) return std::nullopt;
        tenths = tenths * 10 + (text[at] - '0');
    }
    if (whole == 0) return std::nullopt;
    tenths *= kTenths;
    if (at < text.size()) {
        // The length is tested before the digit is read, so "2." is refused without reading past
        // the end, as is "1.55" for its second decimal.
        if (text[at] != '.' || at + 2 != text.size() || text[at + 1] < '0' || text[at + 1] > '9') {
            return std::nullopt;
        }
        tenths += text[at + 1] - '0';
    }
    // The range is tested on the full sum, so "0.9" (9) and "10.1" (101) are both refused.
    if (tenths < kLeastWeight.tenths || tenths > kMostWeight.tenths) return std::nullopt;
    return SearchWeight{tenths};
}

std::optional<std::int32_t> ParseLimit(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t limit = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        limit = limit * 10 + (c - '0');
        // Testing after each digit bounds the value at 100 * 10 + 9 = 1009, so a text of any
        // length cannot overflow it. Leading zeros pass: "007" is 7.
        if (limit > kMostLimit) return std::nullopt;
    }
    return limit;
}

// Leaves out a zero tenth: 20 gives "2" and 15 gives "1.5". ParseWeight reads either text back to
// the same weight.
std::string FormatWeight(SearchWeight weight) {
    std::string text = std::to_string(weight.tenths / kTenths);
    if (weight.tenths % kTenths != 0) text += '.' + std::to_string(weight.tenths % kTenths);
    return text;
}

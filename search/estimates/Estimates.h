#pragma once
// The estimates of the moves left that searches can be ordered by, one row each, in the order
// every list shows them (options, help, comparison, tables, the page's choices). A new estimate
// is a type of its own (EstimateRow.h says what it gives) added to EstimateTypes.

#include "search/estimates/EstimateRow.h"
#include "search/estimates/Gaschnig.h"
#include "search/estimates/LinearConflict.h"
#include "search/estimates/LinearOrPattern.h"
#include "search/estimates/Manhattan.h"
#include "search/estimates/Misplaced.h"
#include "search/estimates/PatternDatabase.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

using EstimateTypes = std::tuple<CManhattan, CMisplaced, CLinearConflict, CGaschnig,
                                 CPatternDatabase, CLinearOrPattern>;

inline constexpr std::size_t kEstimateCount = std::tuple_size_v<EstimateTypes>;

inline constexpr std::array<EstimateRow, kEstimateCount> kEstimates =
    []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<EstimateRow, kEstimateCount>{
            EstimateRowOf<std::tuple_element_t<I, EstimateTypes>>()...};
    }(std::make_index_sequence<kEstimateCount>{});

// The first row: the estimate taken where none is named.
inline constexpr const EstimateRow& kDefaultEstimate = kEstimates.front();

constexpr const EstimateRow* FindEstimate(std::string_view word) {
    for (const EstimateRow& row : kEstimates) {
        if (row.info.word == word) return &row;
    }
    return nullptr;
}

// Calls visit.template operator()<E>() with the type of the row, or with NoEstimate for none,
// and gives back what it gives; the row must be one of kEstimates.
template <class Visit>
auto WithEstimate(const EstimateRow* row, Visit&& visit) {
    using Result = decltype(visit.template operator()<NoEstimate>());
    if (row == nullptr) return visit.template operator()<NoEstimate>();
    const auto at = static_cast<std::size_t>(row - kEstimates.data());
    Result result{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((at == I ? (result = visit.template operator()<std::tuple_element_t<I, EstimateTypes>>(),
                     0)
                  : 0),
         ...);
    }(std::make_index_sequence<kEstimateCount>{});
    return result;
}

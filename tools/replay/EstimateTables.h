#pragma once
// The tables of the page of the estimates: one with a row for each estimate (what it was
// found to be, beside what its row says where the two differ, where its largest figures are
// first reached, its means), the matrix of which estimate dominates which, and the histograms
// of h* - h with a column for each estimate, which the charts stand for. Every cell names its
// row's and its column's headers, so that a screen reader says both.

#include "tools/replay/EstimatePageContent.h"

#include <string>
#include <string_view>
#include <vector>

class CHtmlWriter;

// The ids of the tables, for a link to one and a name of what holds it.
inline constexpr std::string_view kEstimateTableId = "estimate-table";
inline constexpr std::string_view kDominanceTableId = "dominance-table";
inline constexpr std::string_view kGapTableId = "gap-table";

// The warnings of the rows whose words differ from what was found, one sentence each.
std::vector<std::string> EstimateMismatches(const EstimatePageContent& content);

void WriteEstimateTable(CHtmlWriter& html, const EstimatePageContent& content);
void WriteDominanceTable(CHtmlWriter& html, const EstimatePageContent& content);
void WriteGapTable(CHtmlWriter& html, const EstimatePageContent& content);

// The values of h* - h that some estimate takes, ascending.
std::vector<std::int32_t> GapValues(const EstimatePageContent& content);

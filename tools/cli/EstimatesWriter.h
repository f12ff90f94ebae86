#pragma once
// The sweep of the estimates as ravo-solve prints it: a table, or one JSON object with an
// object for each estimate; the rows whose words the figures disprove; and what its page
// shows (--render FILE.html).

#include "tools/analysis/EstimateSweep.h"
#include "tools/render/EstimatePageFile.h"

#include <iosfwd>
#include <string>
#include <vector>

void WriteEstimatesText(std::ostream& out, const EstimateSweepResult& result);
void WriteEstimatesJson(std::ostream& out, const EstimateSweepResult& result);

// A line for each property an estimate's row states and the figures disprove: a fault of the
// row.
std::vector<std::string> RowMismatches(const EstimateSweepResult& result);

EstimatePageContent EstimatePageOf(const EstimateSweepResult& result);

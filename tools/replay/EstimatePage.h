#pragma once
// ravo-solve's page of the estimates held against the fewest moves left (--sweep --estimates
// --render FILE.html): one HTML page with nothing to fetch and no script, in the look of the
// page of the searches by depth. What the tables hold, a warning for each row whose words the
// figures disprove, the table of the estimates, the matrix of dominance, and the histograms
// of h* - h as a table and a chart for each estimate.

#include "tools/replay/EstimatePageContent.h"

#include <optional>
#include <string>

// The page, UTF-8; on failure nothing, with the reason in *error.
std::optional<std::string> WriteEstimatePage(const EstimatePageContent& content,
                                             std::string* error);

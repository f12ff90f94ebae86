#pragma once
// ravo-solve --sweep --estimates --render FILE.html: the page of the estimates
// (EstimatePage.h), written to the file as a whole (OutputFile.h). The page has no place on
// standard output, where the table itself goes.

#include "tools/replay/EstimatePageContent.h"

#include <string>

// False with the reason, as one line, in *error when the page or the file cannot be written.
bool WriteEstimatePageFile(const std::string& path, const EstimatePageContent& content,
                           std::string* error);

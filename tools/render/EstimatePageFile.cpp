/*
 * Makes the estimates' page in memory first and writes it only if that worked; a caller that
 * passes a null `error` gets just the false result.
 */
#include "tools/render/EstimatePageFile.h"

#include "tools/render/OutputFile.h"
#include "tools/replay/EstimatePage.h"

#include <optional>

bool WriteEstimatePageFile(const std::string& path, const EstimatePageContent& content,
                           std::string* error) {
    std::string reason;
    const std::optional<std::string> page = WriteEstimatePage(content, &reason);
    if (page && WriteOutputFile(path, *page, &reason)) return true;
    if (error) *error = "cannot write page '" + path + "': " + reason;
    return false;
}

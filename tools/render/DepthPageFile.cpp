/*
 * Builds the whole page in memory before touching the path, so a page that cannot be built leaves
 * an existing file alone; either failure fills the same reason.
 */
#include "tools/render/DepthPageFile.h"

#include "tools/render/OutputFile.h"
#include "tools/replay/DepthPage.h"

#include <optional>

bool WriteDepthPageFile(const std::string& path, const DepthPageContent& content,
                        std::string* error) {
    std::string reason;
    const std::optional<std::string> page = WriteDepthPage(content, &reason);
    if (page && WriteOutputFile(path, *page, &reason)) return true;
    if (error) *error = "cannot write page '" + path + "': " + reason;
    return false;
}

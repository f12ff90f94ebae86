#include "tools/render/SearchStepsFile.h"

#include "tools/render/OutputFile.h"
#include "tools/render/RenderTarget.h"
#include "tools/replay/SearchStepsPage.h"

#include <optional>
#include <ostream>

bool WriteSearchStepsFile(const std::string& path, const SearchSteps& steps, std::ostream& out,
                          std::string* error) {
    std::string reason;
    const std::optional<std::string> page = WriteSearchStepsPage(steps, &reason);
    if (page && IsStandardOutputName(path)) {
        out.write(page->data(), static_cast<std::streamsize>(page->size()));
        out.flush();
        return true;
    }
    if (page && WriteOutputFile(path, *page, &reason)) return true;
    if (error) *error = "cannot write page '" + path + "': " + reason;
    return false;
}

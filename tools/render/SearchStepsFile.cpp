/*
 * Both writers here ask the replay code for a page, then pass the page, or the reason there is
 * none, to one shared function that sends it to standard output or to a file and words the error.
 */
#include "tools/render/SearchStepsFile.h"

#include "tools/render/OutputFile.h"
#include "tools/render/RenderTarget.h"
#include "tools/replay/ReplayPage.h"
#include "tools/replay/StepsSession.h"

#include <optional>
#include <ostream>

namespace {

// The reason arrives as the page builder's and WriteOutputFile may replace it, so the message
// tells of the step that failed: "a.html" with "disk full" gives "cannot write page 'a.html': disk
// full". A null error drops the message.
bool WritePage(const std::string& path, const std::optional<std::string>& page,
               std::string reason, std::ostream& out, std::string* error) {
    if (page && IsStandardOutputName(path)) {
        out.write(page->data(), static_cast<std::streamsize>(page->size()));
        out.flush();
        return true;
    }
    if (page && WriteOutputFile(path, *page, &reason)) return true;
    if (error) *error = "cannot write page '" + path + "': " + reason;
    return false;
}

}  // namespace

bool WriteSearchStepsFile(const std::string& path, const SearchRequest& request,
                          SearchEnd outcome, std::ostream& out, std::string* error) {
    std::string reason;
    const std::optional<std::string> page = WriteSearchStepsPage(request, outcome, &reason);
    return WritePage(path, page, reason, out, error);
}

bool HasStepsPage(const SearchRow& search) {
    return ReplaysSteps(search);
}

bool WriteSearchInputFile(const std::string& path, std::ostream& out, std::string* error) {
    std::string reason;
    const std::optional<std::string> page = WriteSearchInputPage(&reason);
    return WritePage(path, page, reason, out, error);
}

#include "tools/render/RenderPicture.h"

#include "draw/ResultLayout.h"
#include "tools/render/OutputFile.h"
#include "tools/render/RenderFormats.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/RenderTarget.h"

#include <ostream>

namespace {

// Standard output goes through out, which reports its own write errors.
bool WriteNamedOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                      std::string* error) {
    if (!IsStandardOutputName(path)) return WriteOutputFile(path, bytes, error);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return true;
}

}  // namespace

RenderResult RenderPicture(const SearchPicture& picture, const RenderOptions& options,
                           std::ostream& out) {
    const std::string path(*options.path);
    std::optional<ResultLayout> layout = LayOutResult(picture.nodes, options.mode);
    if (!layout) {
        return {RenderStatus::NothingToDraw,
                "nothing to draw (the search made no node); no picture written to '" + path +
                    "'"};
    }
    const RenderFormat& format = options.format ? *options.format : StreamFormat();
    RenderJob job{picture, options, *layout};
    std::string error;
    const std::optional<std::string> bytes = format.write(job, &error);
    if (bytes && WriteNamedOutput(path, *bytes, out, &error)) return {};
    return {RenderStatus::CannotWrite, "cannot write picture '" + path + "': " + error};
}

/*
 * Turns a search result into picture bytes and sends them to a file or to standard output.
 * CheckPictureName judges a name without drawing anything; RenderPicture does not call it.
 * RenderPicture measures the drawing, encodes it and writes it, and reports a failure on err as
 * well as in its status.
 */
#include "tools/RenderPicture.h"

#include "tools/OutputFile.h"
#include "tools/Picture.h"
#include "tools/OptionSyntax.h"

#include <ostream>

bool IsStandardOutputName(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

// A FIFO or a device has no extension to speak of: it gets a PNG, as standard output does.
bool IsSpecialFile(std::string_view path) {
    return ClassifyOutputPath(std::string(path)) == OutputKind::InPlace;
}

std::optional<std::string> CheckPictureName(std::string_view path) {
    if (IsStandardOutputName(path) || PictureFormatOf(path) || IsSpecialFile(path)) {
        return std::nullopt;
    }
    return "cannot tell the picture format of " + Quote(path) +
           " (name it .png, .svg or .pdf, or - for a PNG on standard output)";
}

namespace {

// Standard output goes through out, which reports its own write errors.
bool WriteNamedOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                      std::string* error) {
    if (!IsStandardOutputName(path)) return AfxWriteOutputFile(path, bytes, error);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return true;
}

}  // namespace

RenderStatus RenderPicture(const NodeList& nodes, ViewMode mode, const std::string& path,
                           std::ostream& out, std::ostream& err) {
    // The page size must be known before drawing; without one, no output is touched.
    const std::optional<CSize> range = ResultExtent(nodes, mode);
    if (!range) {
        err << "ravo-solve: nothing to draw (the search ended without a result); no picture "
               "written to '" << path << "'\n";
        return RenderStatus::NothingToDraw;
    }
    // Names without a known extension become PNG here, even those that CheckPictureName refuses.
    const PictureFormat format = PictureFormatOf(path).value_or(PictureFormat::Png);
    std::string error;
    const std::optional<std::string> bytes = AfxRenderPicture(
        format, *range, [&](CDC& dc) { DrawResult(dc, nodes, mode); }, &error);
    // Writing starts only after the encoding succeeded, so a failed drawing leaves an existing
    // file alone. Either step puts its reason in error.
    if (bytes && WriteNamedOutput(path, *bytes, out, &error)) return RenderStatus::Written;
    err << "ravo-solve: cannot write picture '" << path << "': " << error << '\n';
    return RenderStatus::CannotWrite;
}

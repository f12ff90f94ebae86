/*
 * Runs a render from search result to output: lay out the nodes, encode everything in memory, then
 * write the bytes to the named file or the given stream. Output is touched only once the encoding
 * has succeeded. Both kinds of failure end as one message on err and a status for the caller.
 */
#include "tools/render/RenderPicture.h"

#include "draw/ResultLayout.h"
#include "draw/HeightNotes.h"
#include "tools/render/OutputFile.h"
#include "tools/render/PaperPicture.h"
#include "tools/render/PictureFonts.h"
#include "tools/render/RenderOptions.h"
#include "tools/replay/ReplayPage.h"
#include "tools/render/ResultPicture.h"

#include <ostream>

namespace {

// Standard output goes through out, which reports its own write errors.
bool WriteNamedOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                      std::string* error) {
    if (!IsStandardOutputName(path)) return WriteOutputFile(path, bytes, error);
    // Written by length, not as a C string, because encoded pictures can contain zero bytes.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return true;
}

// Page shares PNG's result only to complete the switch: Encode sends pages elsewhere before this
// is called.
PictureFormat FormatOf(RenderKind kind) {
    switch (kind) {
        case RenderKind::Svg: return PictureFormat::Svg;
        case RenderKind::Pdf: return PictureFormat::Pdf;
        case RenderKind::Png:
        case RenderKind::Page: break;
    }
    return PictureFormat::Png;
}

std::optional<std::string> EncodePicture(const SearchPicture& picture,
                                         const RenderOptions& options, ResultLayout layout,
                                         RenderKind kind, std::string* error) {
    // Must precede MeasureCaption, and stays alive until the encoder returns, so both work under
    // the same GUI application.
    const CPictureFonts fonts;
    const ResultPictureContent content{
        picture.nodes, options.mode, std::move(layout),
        options.caption ? CaptionLines(picture.facts) : std::vector<std::string>{},
        options.showHeights ? ManhattanSums(picture.nodes, picture.facts.goal)
                            : LabelHeights(picture.nodes, picture.facts.goal, options.mode)};
    const CaptionBlock caption = MeasureCaption(content.caption, fonts);
    if (options.paper) return RenderPaperPdf(content, caption, *options.paper, error);
    // The function around this call hides the encoder of the same name from Picture.h; the
    // PictureFormat argument still brings it in through argument-dependent lookup.
    return EncodePicture(
        FormatOf(kind), OnePictureSize(content, caption),
        [&](CPictureCanvas& canvas) { DrawOnePicture(canvas, content, caption); }, error,
        options.scale);
}

std::optional<std::string> Encode(const SearchPicture& picture, const RenderOptions& options,
                                  ResultLayout layout, std::string* error) {
    // A path that RenderKindOf cannot classify is encoded as PNG.
    const RenderKind kind = RenderKindOf(*options.path).value_or(RenderKind::Png);
    if (kind != RenderKind::Page) {
        return EncodePicture(picture, options, std::move(layout), kind, error);
    }
    // The replay page needs no layout, so the one passed in is dropped here.
    const ReplayContent content{picture.nodes, options.mode, picture.facts,
                                ManhattanSums(picture.nodes, picture.facts.goal)};
    return WriteReplayPage(content, error);
}

}  // namespace

// Needs options.path to be set, as it is dereferenced unchecked.
RenderStatus RenderPicture(const SearchPicture& picture, const RenderOptions& options,
                           std::ostream& out, std::ostream& err) {
    const std::string path(*options.path);
    std::optional<ResultLayout> layout = LayOutResult(picture.nodes, options.mode);
    if (!layout) {
        err << "ravo-solve: nothing to draw (the search made no node); no picture written to '"
            << path << "'\n";
        return RenderStatus::NothingToDraw;
    }
    std::string error;
    // The layout is given away here and must not be read afterwards.
    const std::optional<std::string> bytes = Encode(picture, options, std::move(*layout), &error);
    // The && skips writing when encoding failed, so error holds the reason from whichever step
    // failed.
    if (bytes && WriteNamedOutput(path, *bytes, out, &error)) return RenderStatus::Written;
    err << "ravo-solve: cannot write picture '" << path << "': " << error << '\n';
    return RenderStatus::CannotWrite;
}

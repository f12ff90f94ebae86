/*
 * Turns a laid-out search into the bytes of a picture or of a replay page, and keeps the table
 * that ties each format to its writer. A caller picks a row and calls its writer with a RenderJob.
 * The drawing writers share one template, which gathers the content, measures the caption and then
 * encodes; the page writer hands the search on to the replay code.
 */
#include "tools/render/RenderFormats.h"

#include "draw/HeightNotes.h"
#include "draw/ResultLayout.h"
#include "tools/render/PaperPicture.h"
#include "tools/render/Picture.h"
#include "tools/render/PictureFonts.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/SearchPicture.h"
#include "tools/render/ResultPicture.h"
#include "tools/replay/ReplayPage.h"

#include <algorithm>
#include <array>

namespace {

// Moves the layout out of the job, so nothing may read it there afterwards. The caption lines come
// first because PictureCaption still looks through the layout's boards for those on the path.
ResultPictureContent ContentOf(RenderJob& job) {
    const SearchPicture& picture = job.picture;
    const RenderOptions& options = job.options;
    // A caption departs from the view already: the path's boards get a mark that greyscale
    // keeps, and the caption says what it means.
    std::vector<std::string> captionLines =
        options.caption ? PictureCaption(CaptionLines(picture.facts), job.layout)
                        : std::vector<std::string>{};
    return ResultPictureContent{
        picture.nodes, options.mode, std::move(job.layout), std::move(captionLines),
        options.showHeights ? ManhattanSums(picture.nodes, picture.facts.goal)
                            : LabelHeights(picture.nodes, picture.facts.goal, options.mode),
        options.caption ? PathCue::ColourAndHeavyFrame : PathCue::Colour};
}

template <PictureFormat Format>
std::optional<std::string> WriteDrawing(RenderJob& job, std::string* error) {
    // Declared first and so destroyed last: a GUI application it had to start lasts through
    // measuring and encoding.
    const CPictureFonts fonts;
    const ResultPictureContent content = ContentOf(job);
    const CaptionBlock caption = MeasureCaption(content.caption, fonts);
    // A paper size overrides Format and the scale.
    if (job.options.paper) return RenderPaperPdf(content, caption, *job.options.paper, error);
    return EncodePicture(
        Format, OnePictureSize(content, caption),
        [&](CPictureCanvas& canvas) { DrawOnePicture(canvas, content, caption); }, error,
        job.options.scale.value_or(1));
}

// Leaves job.layout alone and computes the heights whatever showHeights says. The scale stays
// optional, so an absent --scale differs from a given 1.
std::optional<std::string> WritePage(RenderJob& job, std::string* error) {
    const SearchPicture& picture = job.picture;
    const ReplayContent content{picture.nodes, job.options.mode, picture.facts,
                                ManhattanSums(picture.nodes, picture.facts.goal),
                                picture.shortest, job.options.scale};
    return WriteReplayPage(content, error);
}

constexpr std::string_view kPngTakes[] = {"--caption", "--show-h", "--scale"};
constexpr std::string_view kSvgTakes[] = {"--caption", "--show-h"};
constexpr std::string_view kPdfTakes[] = {"--caption", "--show-h", "--paper"};
// The page always shows the caption's facts and every board's h; --scale zooms its drawing.
constexpr std::string_view kPageTakes[] = {"--caption", "--show-h", "--scale"};

// PNG has to stay first, since StreamFormat takes the front row.
const std::array<RenderFormat, 4> kFormats = {{
    {"PNG", ".png", "", "a PNG picture", &WriteDrawing<PictureFormat::Png>, kPngTakes},
    {"SVG", ".svg", "", "an SVG picture, its texts stay texts", &WriteDrawing<PictureFormat::Svg>,
     kSvgTakes},
    {"PDF", ".pdf", "", "a PDF picture, its texts stay texts", &WriteDrawing<PictureFormat::Pdf>,
     kPdfTakes},
    {"HTML", ".html", ".htm", "a page that replays the search step by step (see below)",
     &WritePage, kPageTakes},
}};

}  // namespace

// Compares the whole option, dashes included: the SVG row has "--caption" but neither "--scale"
// nor "caption".
bool RenderFormat::Takes(std::string_view option) const {
    return std::find(takes.begin(), takes.end(), option) != takes.end();
}

std::span<const RenderFormat> RenderFormats() {
    return kFormats;
}

const RenderFormat& StreamFormat() {
    return kFormats.front();
}

// Finds the row by its writer, not its place; the table must keep a row with WritePage, as the
// iterator is dereferenced directly.
const RenderFormat& PageFormat() {
    const auto page = std::find_if(kFormats.begin(), kFormats.end(), [](const RenderFormat& format) {
        return format.write == &WritePage;
    });
    return *page;
}

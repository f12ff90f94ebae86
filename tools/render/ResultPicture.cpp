#include "tools/render/ResultPicture.h"

#include "draw/ResultDrawing.h"
#include "framework/wnd/DC.h"
#include "draw/HeightNotes.h"
#include "tools/render/Picture.h"
#include "tools/render/PictureFonts.h"

#include <algorithm>

namespace {

// Room between the caption's lines: glyphs of another font (Chinese ones) reach above and
// below the line the default font measures.
constexpr int kCaptionLeading = 6;

// The caption ends a margin above the drawing, which has its own margin on top.
int CaptionBand(const CaptionBlock& caption) {
    return caption.lines.empty() ? 0 : kDrawingMargin + caption.Height();
}

}  // namespace

CaptionBlock MeasureCaption(const std::vector<std::string>& lines, const CPictureFonts& fonts) {
    CaptionBlock caption{lines, 0, 0};
    for (const std::string& line : lines) {
        const CSize extent = fonts.TextExtent(line);
        caption.lineHeight = std::max(caption.lineHeight, extent.cy + kCaptionLeading);
        caption.width = std::max(caption.width, extent.cx);
    }
    return caption;
}

void DrawCaption(CDC& dc, const CaptionBlock& caption, int left, int top) {
    dc.SetTextColor(kBlack);
    for (const std::string& line : caption.lines) {
        dc.TextOut(left, top + kCaptionLeading / 2, line);
        top += caption.lineHeight;
    }
}

void DrawResultWithNotes(CPictureCanvas& canvas, const ResultPictureContent& content) {
    DrawResult(canvas.Dc(), content.nodes, content.mode, content.heights);
    // A mode that labels its boards with their h has written them already.
    if (content.heights.empty() || RowOf(content.mode).labels == BoardLabels::Height) return;
    for (const PlacedBoard& board : content.layout.boards) {
        const CPoint at = HeightNoteBaseline(board);
        canvas.Note(at.x, at.y, HeightText(content.heights[board.node]));
    }
}

CSize OnePictureSize(const ResultPictureContent& content, const CaptionBlock& caption) {
    const CSize range = content.layout.range;
    const int captionWidth = caption.lines.empty() ? 0 : caption.width + 2 * kDrawingMargin;
    return CSize{std::max(range.cx, captionWidth), range.cy + CaptionBand(caption)};
}

void DrawOnePicture(CPictureCanvas& canvas, const ResultPictureContent& content,
                    const CaptionBlock& caption) {
    CDC& dc = canvas.Dc();
    DrawCaption(dc, caption, kDrawingMargin, kDrawingMargin);
    dc.ShiftOrigin(CPoint{0, -CaptionBand(caption)});
    DrawResultWithNotes(canvas, content);
}

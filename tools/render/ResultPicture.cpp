#include "tools/render/ResultPicture.h"

#include "draw/ResultDrawing.h"
#include "framework/wnd/DC.h"
#include "draw/HeightNotes.h"
#include "tools/render/Picture.h"
#include "tools/render/PictureFonts.h"
#include "res/ReplayTexts.h"
#include "search/board/Board.h"

#include <algorithm>

namespace {

// Room between the caption's lines: glyphs of another font (Chinese ones) reach above and
// below the line the default font measures.
constexpr int kCaptionLeading = 6;

// The caption ends a margin above the drawing, which has its own margin on top.
int CaptionBand(const CaptionBlock& caption) {
    return caption.lines.empty() ? 0 : kDrawingMargin + caption.Height();
}

CRect BoxesOf(const PlacedBoard& board) {
    const CRect topLeft = CellBox(board.left, board.top, 0, 0);
    const CRect bottomRight = CellBox(board.left, board.top, kBoardSide - 1, kBoardSide - 1);
    return CRect{topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
}

// Whether the board's boxes reach the part being drawn: a note goes with its board, so a page
// of paper writes the notes of its own boards only.
bool BoxesVisible(const CDC& dc, const PlacedBoard& board) {
    const CRect boxes = BoxesOf(board);
    return dc.RectVisible(boxes.left, boxes.top, boxes.right, boxes.bottom);
}

// A path board's frame is three pixels wide where the other boards' border is one: from the
// border out on the left, where the digits start right inside it, and from a pixel inside the
// border to a pixel outside it elsewhere, clear of the notes above and below the board.
constexpr int kFrameWidth = 3;

CRect FrameOf(const PlacedBoard& board) {
    const CRect boxes = BoxesOf(board);
    return CRect{boxes.left - 2, boxes.top - 1, boxes.right + 1, boxes.bottom + 1};
}

bool IsOnPath(const PlacedBoard& board) {
    return board.color == kPathColor;
}

void DrawPathFrames(CPictureCanvas& canvas, const ResultLayout& layout) {
    for (const PlacedBoard& board : layout.boards) {
        if (!IsOnPath(board) || !BoxesVisible(canvas.Dc(), board)) continue;
        canvas.Frame(FrameOf(board), kFrameWidth);
    }
}

}  // namespace

std::vector<std::string> PictureCaption(std::vector<std::string> facts,
                                        const ResultLayout& layout) {
    if (std::any_of(layout.boards.begin(), layout.boards.end(), IsOnPath)) {
        facts.emplace_back(kPathFrameLegend);
    }
    return facts;
}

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
    CDC& dc = canvas.Dc();
    DrawResult(dc, content.nodes, content.mode, content.heights);
    if (content.pathCue == PathCue::ColourAndHeavyFrame) DrawPathFrames(canvas, content.layout);
    // A mode that labels its boards with their h has written them already.
    if (content.heights.empty() || RowOf(content.mode).labels == BoardLabels::Height) return;
    for (const PlacedBoard& board : content.layout.boards) {
        if (!BoxesVisible(dc, board)) continue;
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

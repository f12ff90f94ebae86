#include "tools/render/PaperPicture.h"

#include "framework/wnd/DC.h"
#include "res/ReplayTexts.h"
#include "tools/render/ResultPicture.h"

#include <algorithm>

namespace {

// Half an inch of paper around what a page shows; the page number sits in the bottom one.
constexpr int kPaperMargin = 36;

// A row of the drawing starts at its boxes' top border and holds the notes below them, up to
// where the next row's boxes start.
constexpr int kRowTop = kDrawingMargin - 1;

int RowCount(const ResultLayout& layout) {
    int rows = 0;
    for (const PlacedBoard& board : layout.boards) {
        rows = std::max(rows, (board.top - kDrawingMargin) / kBoardPitch + 1);
    }
    return rows;
}

// The caption's height on the first page, with a margin below it.
int CaptionBand(const CaptionBlock& caption) {
    return caption.lines.empty() ? 0 : caption.Height() + kDrawingMargin;
}

struct PaperGeometry {
    CSize page;
    int contentWidth;
    int contentHeight;
};

PaperGeometry GeometryOf(Paper paper) {
    const CSize page = PaperSize(paper);
    return {page, page.cx - 2 * kPaperMargin, page.cy - 2 * kPaperMargin};
}

void DrawPageNumber(CDC& dc, const PaperGeometry& paper, int page, int pages) {
    const std::string text = PageNumberText(page + 1, pages);
    const CSize extent = dc.GetTextExtent(text);
    dc.SetTextColor(kBlack);
    dc.TextOut((paper.page.cx - extent.cx) / 2,
               paper.page.cy - kPaperMargin + (kPaperMargin - extent.cy) / 2, text);
}

// The page's rows of the drawing, with their notes, below the caption on the first page;
// nothing else of the drawing reaches the page.
void DrawRows(CPictureCanvas& canvas, const ResultPictureContent& content,
              const PaperGeometry& paper, PageRows rows, int top) {
    CDC& dc = canvas.Dc();
    const int height = (rows.end - rows.first) * kBoardPitch;
    const int rowsTop = rows.first * kBoardPitch + kRowTop;
    dc.SetPaintRect(kPaperMargin, top, kPaperMargin + paper.contentWidth, top + height);
    dc.ShiftOrigin(CPoint{-kPaperMargin, rowsTop - top});
    canvas.ClipTo(CRect{0, rowsTop, paper.contentWidth, rowsTop + height});
    DrawResultWithNotes(canvas, content);
}

}  // namespace

std::vector<PageRows> SplitRows(int rows, int firstPage, int perPage) {
    std::vector<PageRows> pages;
    int first = 0;
    do {
        // A caption can leave the first page no room; every other page has room for a row.
        const int room = pages.empty() ? std::max(0, firstPage) : std::max(1, perPage);
        const int end = std::min(rows, first + room);
        pages.push_back({first, end});
        first = end;
    } while (first < rows);
    return pages;
}

std::optional<std::string> RenderPaperPdf(const ResultPictureContent& content,
                                          const CaptionBlock& caption, Paper paper,
                                          std::string* error) {
    const PaperGeometry geometry = GeometryOf(paper);
    const int band = CaptionBand(caption);
    const std::vector<PageRows> pages =
        SplitRows(RowCount(content.layout), (geometry.contentHeight - band) / kBoardPitch,
                  geometry.contentHeight / kBoardPitch);
    const int count = static_cast<int>(pages.size());
    return EncodePaperPdf(
        paper, count,
        [&](CPictureCanvas& canvas, int page) {
            DrawPageNumber(canvas.Dc(), geometry, page, count);
            int top = kPaperMargin;
            if (page == 0) {
                DrawCaption(canvas.Dc(), caption, kPaperMargin, top);
                top += band;
            }
            DrawRows(canvas, content, geometry, pages[static_cast<std::size_t>(page)], top);
        },
        error);
}

/*
 * Turns drawing callbacks into the bytes of a PNG, an SVG or a PDF, all in memory. EncodePicture
 * handles a single picture and EncodePaperPdf a run of paper pages; each opens a buffer, sets up
 * the Qt device, and lets the callback draw through a Canvas around the painter. PDFs take two
 * extra steps: SetFont matches their font to the screen's size, and PdfBytes mends the text layer
 * once the document is finished.
 */
#include "tools/render/Picture.h"

#include "framework/base/QtText.h"
#include "framework/wnd/DC.h"
#include "tools/render/PdfText.h"
#include "tools/render/PictureFonts.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <memory>

namespace {

// The device's units are pixels of a screen of this resolution, so fonts come out the size
// they have in the view and in a PNG.
int ScreenDpi() {
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
}

// The pixel size of the default font where one unit is one screen pixel.
int ScreenFontPixels() {
    QImage image(1, 1, QImage::Format_RGB32);
    const QPainter painter(&image);
    return painter.fontInfo().pixelSize();
}

// A PDF's units are points: its font gets the pixel size of the screen's, and the Chinese
// faces.
enum class PaintFont { Device, Pdf };

// Borrows the painter, which must outlive it; the CDC and the methods here draw through that same
// painter.
class Canvas : public CPictureCanvas {
public:
    explicit Canvas(QPainter& painter) : m_painter(painter), m_dc(painter) {}

    CDC& Dc() override { return m_dc; }

    // The point is the left end of the text's baseline, not its top corner. Saving and restoring
    // keeps the note's font and pen from leaking into later drawing.
    void Note(int x, int y, std::string_view text) override {
        m_painter.save();
        QFont font = m_painter.font();
        font.setPixelSize(kNoteFontPixels);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QPoint(x, y), ToQString(text));
        m_painter.restore();
    }

    // The border lies wholly inside the rectangle, whose right and bottom edges are exclusive:
    // from 0 to 10 with thickness 2, the bars cover 0 to 1 and 8 to 9.
    void Frame(const CRect& rect, int thickness) override {
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        m_painter.fillRect(rect.left, rect.top, width, thickness, Qt::black);
        m_painter.fillRect(rect.left, rect.bottom - thickness, width, thickness, Qt::black);
        m_painter.fillRect(rect.left, rect.top, thickness, height, Qt::black);
        m_painter.fillRect(rect.right - thickness, rect.top, thickness, height, Qt::black);
    }

    void ClipTo(const CRect& rect) override {
        // Intersecting means a clip can only shrink; it widens again when the painter's saved
        // state is restored.
        m_painter.setClipRect(QRect(rect.left, rect.top, rect.right - rect.left,
                                    rect.bottom - rect.top),
                              Qt::IntersectClip);
    }

private:
    QPainter& m_painter;
    CDC m_dc;
};

void SetFont(QPainter& painter, PaintFont paintFont) {
    if (paintFont != PaintFont::Pdf) return;
    QFont font = WithChineseFaces(painter.font());
    // Set in pixels because a point size would follow the device's resolution: 9 points are 12
    // pixels at 96 dpi but only 9 units at 72.
    font.setPixelSize(ScreenFontPixels());
    painter.setFont(font);
}

// The callback draws in unscaled units; at scale 2 the unit point (10, 5) lands on pixel (20, 10).
// The painter ends when this returns, so callers can then save the image or look at the buffer.
void Paint(QPaintDevice& device, CSize size, const PictureDraw& draw,
           PaintFont paintFont = PaintFont::Device, int scale = 1) {
    QPainter painter(&device);
    SetFont(painter, paintFont);
    painter.scale(scale, scale);
    painter.fillRect(0, 0, size.cx, size.cy, Qt::white);
    Canvas canvas(painter);
    draw(canvas);
}

bool EncodePng(QBuffer& buffer, CSize size, const PictureDraw& draw, int scale) {
    // An image too large to allocate comes out null, and save then returns false.
    QImage image(size.cx * scale, size.cy * scale, QImage::Format_RGB32);
    Paint(image, size, draw, PaintFont::Device, scale);
    return image.save(&buffer, "PNG");
}

// Size, resolution and view box have to be set before painting starts. Paint reports no result, so
// an empty buffer is what marks failure.
bool EncodeSvg(QBuffer& buffer, CSize size, const PictureDraw& draw) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(ScreenDpi());
    svg.setSize(QSize(size.cx, size.cy));
    svg.setViewBox(QRect(0, 0, size.cx, size.cy));
    Paint(svg, size, draw);
    return buffer.size() > 0;
}

// A PDF page is a whole number of points: one unit is one point, so the page is exactly the
// size, and the font keeps its size in units.
bool EncodePdf(QBuffer& buffer, CSize size, const PictureDraw& draw) {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(size.cx, size.cy), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    Paint(pdf, size, draw, PaintFont::Pdf);
    return buffer.size() > 0;
}

bool Encode(PictureFormat format, QBuffer& buffer, CSize size, const PictureDraw& draw,
            int scale) {
    switch (format) {
        case PictureFormat::Png: return EncodePng(buffer, size, draw, scale);
        case PictureFormat::Svg: return EncodeSvg(buffer, size, draw);
        case PictureFormat::Pdf: return EncodePdf(buffer, size, draw);
    }
    return false;
}

QPageSize PageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

bool EncodePaperPdf(QBuffer& buffer, Paper paper, int pages, const PageDraw& draw) {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(PageSizeOf(paper));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    SetFont(painter, PaintFont::Pdf);
    for (int page = 0; page < pages; ++page) {
        // The writer starts with its first page open, so a new one is asked for only from the
        // second page on.
        if (page > 0 && !pdf.newPage()) return false;
        // Each page starts from the same painter state. Without the restore, one page's clip would
        // be intersected with the next page's and could hide its rows.
        painter.save();
        Canvas canvas(painter);
        draw(canvas, page);
        painter.restore();
    }
    // Ending the painter completes the document, so it must come before the size check.
    return painter.end() && buffer.size() > 0;
}

// The PDF's bytes, its text layer giving back the characters drawn.
std::string PdfBytes(const QBuffer& buffer) {
    std::string pdf = buffer.data().toStdString();
    MendTextMaps(pdf, IdeographOfRadical);
    return pdf;
}

}  // namespace

// Only ASCII capitals of the file name are folded, so `extension` must be given in lower case:
// "A.PNG" matches ".png", but nothing with a capital letter in `extension` can match.
bool HasExtension(std::string_view fileName, std::string_view extension) {
    if (fileName.size() < extension.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
        if (c != extension[i]) return false;
    }
    return true;
}

std::optional<std::string> EncodePicture(PictureFormat format, CSize size,
                                            const PictureDraw& draw, std::string* error,
                                            int scale) {
    if (size.cx <= 0 || size.cy <= 0 || scale < 1) {
        if (error) *error = "empty picture";
        return std::nullopt;
    }
    // Stays alive until the function returns, spanning both the painting and the radical lookups
    // in PdfBytes.
    const CPictureFonts fonts;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!Encode(format, buffer, size, draw, scale)) {
        if (error) *error = "the picture could not be encoded";
        return std::nullopt;
    }
    if (format == PictureFormat::Pdf) return PdfBytes(buffer);
    return buffer.data().toStdString();
}

// Whole points, the same units the PDF pages are drawn in: Letter gives 612 by 792.
CSize PaperSize(Paper paper) {
    const QSize points = PageSizeOf(paper).sizePoints();
    return CSize{points.width(), points.height()};
}

std::optional<std::string> EncodePaperPdf(Paper paper, int pages, const PageDraw& draw,
                                             std::string* error) {
    const CPictureFonts fonts;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Fewer than one page is refused before a writer is created.
    if (pages < 1 || !EncodePaperPdf(buffer, paper, pages, draw)) {
        if (error) *error = "the pages could not be encoded";
        return std::nullopt;
    }
    return PdfBytes(buffer);
}

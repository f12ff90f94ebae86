/*
 * Builds toolbar icons from one image strip, choosing between stored pixels and vector shapes by
 * the size asked for. MakeStripIcon cuts one image out of the strip, works out the matching cell
 * of the drawing and hands both to an icon engine. When Qt paints, the engine turns the rectangle
 * into device pixels, and pixmap() returns the stored pixels or renders the cell afresh. The icons
 * of a strip can share one renderer, loaded beforehand by LoadStripShapes.
 */
#include "framework/wnd/StripIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <utility>

namespace {

class StripIconEngine final : public QIconEngine {
public:
    StripIconEngine(QPixmap pixels, std::shared_ptr<QSvgRenderer> shapes, QRectF cell)
        : m_pixels(std::move(pixels)), m_shapes(std::move(shapes)), m_cell(cell) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        // Without shapes the stored pixels come back at their own size, whatever size was asked
        // for.
        QPixmap image = size == m_pixels.size() || m_shapes == nullptr ? m_pixels : Draw(size);
        // Normal and Active images go out unchanged; the style derives the other two looks with
        // the application's palette.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            image = QApplication::style()->generatedIconPixmap(mode, image, &option);
        }
        return image;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        // A 16x15 rectangle at ratio 2 asks for 32x30, so the shapes are drawn at the screen's own
        // resolution.
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (m_shapes == nullptr) return m_pixels.size().boundedTo(size);
        // Shapes may grow past the pixels but keep their proportions: 16x15 asked to fill 32x32
        // gives 32x30.
        return m_pixels.size().scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {m_pixels.size()};
    }

    QIconEngine* clone() const override { return new StripIconEngine(*this); }
    QString key() const override { return QStringLiteral("afx-strip-image"); }

private:
    // The image's cell of the drawing, scaled to the size; the rest of the strip falls outside.
    QPixmap Draw(const QSize& size) const {
        QPixmap image(size);
        image.fill(Qt::transparent);
        const qreal sx = size.width() / m_cell.width();
        const qreal sy = size.height() / m_cell.height();
        const QRectF box = m_shapes->viewBoxF();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The whole strip is rendered, shifted so that the cell lands on the pixmap. For a 64x15
        // view box at the origin, the cell at x 32 drawn at 32x30 has sx = 2, so the drawing
        // starts at -64 and is 128 wide.
        m_shapes->render(&painter, QRectF(-m_cell.left() * sx, -m_cell.top() * sy,
                                          box.width() * sx, box.height() * sy));
        return image;
    }

    QPixmap m_pixels;
    std::shared_ptr<QSvgRenderer> m_shapes;
    QRectF m_cell;  // in the drawing's units
};

}  // namespace

std::shared_ptr<QSvgRenderer> LoadStripShapes(const QString& path) {
    if (path.isEmpty()) return nullptr;
    auto shapes = std::make_shared<QSvgRenderer>(path);
    return shapes->isValid() ? shapes : nullptr;
}

QIcon MakeStripIcon(const QPixmap& strip, std::shared_ptr<QSvgRenderer> shapes, int index,
                    QSize size) {
    QPixmap pixels = strip.copy(index * size.width(), 0, size.width(), size.height());
    QRectF cell;
    if (shapes != nullptr) {
        // The drawing's view box spans the whole strip, in units of its own.
        const QRectF box = shapes->viewBoxF();
        const qreal unitsPerPixel = box.width() / strip.width();
        cell = QRectF(box.left() + index * size.width() * unitsPerPixel, box.top(),
                      size.width() * unitsPerPixel, size.height() * unitsPerPixel);
    }
    // The QIcon takes ownership of the engine.
    return QIcon(new StripIconEngine(std::move(pixels), std::move(shapes), cell));
}

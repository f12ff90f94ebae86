/*
 * Maps device context calls onto a QPainter. The painter holds the pen, brush, font and origin,
 * while the text colours live in the CDC and are applied only while text is drawn.
 */
#include "framework/DC.h"

#include "framework/QtText.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

CDC::CDC(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ToQColor(kBlack));
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(QBrush(ToQColor(kWhite)));
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

void CDC::Rectangle(int left, int top, int right, int bottom) {
    if (right - left < 2 || bottom - top < 2) {
        // Too small for an inside: the outline is all there is.
        if (right > left && bottom > top) {
            // drawRect would get a width or height of 0 here, so the pixels are filled in the
            // pen's colour: (5, 5, 6, 9) becomes a line one pixel wide and four high.
            m_painter.fillRect(left, top, right - left, bottom - top, m_painter.pen().color());
        }
        return;
    }
    // A one-pixel outline of drawRect(x, y, w, h) covers x..x+w: the last pixel is
    // right - 1 and bottom - 1.
    m_painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void CDC::TextOut(int x, int y, std::string_view text) {
    const QString qtext = ToQString(text);
    const QFontMetrics metrics(m_painter.font());
    const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    // The fill covers what lies under the text, trailing blanks included, so a box has to be drawn
    // before its text.
    m_painter.fillRect(box, ToQColor(m_bkColor));
    const QPen saved = m_painter.pen();
    m_painter.setPen(ToQColor(m_textColor));
    // drawText takes the baseline, hence the ascent added to the top.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    // Rectangle outlines with the painter's pen, which would otherwise keep the text colour.
    m_painter.setPen(saved);
}

void CDC::ShiftOrigin(CPoint scrollPos) {
    // Shifts add up over repeated calls.
    m_painter.translate(-scrollPos.x, -scrollPos.y);
}

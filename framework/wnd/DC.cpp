#include "framework/wnd/DC.h"

#include "framework/base/QtText.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <string>
#include <vector>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Texts repeat (a drawing has a handful of different ones), so each is converted, measured and
// laid out once per device context.
constexpr std::size_t kMaxCachedTexts = 64;

}  // namespace

struct CDC::TextCache {
    struct Entry {
        std::string utf8;
        QString text;
        QStaticText laidOut;
        int width = 0;
    };

    TextCache(const QFont& font, bool rasterEngine)
        : metrics(font), layOut(rasterEngine), m_font(font) {}

    const Entry& Find(std::string_view utf8) {
        for (const Entry& entry : m_entries) {
            if (entry.utf8 == utf8) return entry;
        }
        Entry& entry = m_entries.size() < kMaxCachedTexts ? m_entries.emplace_back() : m_spare;
        entry.utf8.assign(utf8);
        entry.text = ToQString(utf8);
        entry.width = metrics.horizontalAdvance(entry.text);
        if (layOut) {
            entry.laidOut.setText(entry.text);
            entry.laidOut.setTextFormat(Qt::PlainText);
            entry.laidOut.prepare(QTransform(), m_font);
        }
        return entry;
    }

    const QFontMetrics metrics;
    // Laid-out texts pay on the raster engine; other engines (vector output) get plain text.
    const bool layOut;

private:
    const QFont m_font;
    std::vector<Entry> m_entries;
    Entry m_spare;
};

CDC::CDC(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ToQColor(kBlack));
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(QBrush(ToQColor(kWhite)));
    const QPaintEngine* engine = m_painter.paintEngine();
    m_texts = std::make_unique<TextCache>(
        m_painter.font(), engine != nullptr && engine->type() == QPaintEngine::Raster);
}

CDC::~CDC() = default;

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

void CDC::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // The outline as a filled block with the inside filled over it: the same pixels as a
    // one-pixel pen outline, but the same wherever the device's edge or the clip cuts it
    // (a clipped outline can lose its corner pixel).
    m_painter.fillRect(left, top, right - left, bottom - top, m_painter.pen().color());
    if (right - left > 2 && bottom - top > 2) {
        m_painter.fillRect(left + 1, top + 1, right - left - 2, bottom - top - 2,
                           m_painter.brush());
    }
}

void CDC::TextOut(int x, int y, std::string_view text) {
    const TextCache::Entry& entry = m_texts->Find(text);
    const QFontMetrics& metrics = m_texts->metrics;
    m_painter.fillRect(x, y, entry.width, metrics.height(), ToQColor(m_bkColor));
    const QPen saved = m_painter.pen();
    m_painter.setPen(ToQColor(m_textColor));
    if (m_texts->layOut) {
        m_painter.drawStaticText(x, y, entry.laidOut);
    } else {
        m_painter.drawText(QPoint(x, y + metrics.ascent()), entry.text);
    }
    m_painter.setPen(saved);
}

CSize CDC::GetTextExtent(std::string_view text) {
    return CSize{m_texts->Find(text).width, m_texts->metrics.height()};
}

void CDC::ShiftOrigin(CPoint scrollPos) {
    m_painter.translate(-scrollPos.x, -scrollPos.y);
    m_origin.x -= scrollPos.x;
    m_origin.y -= scrollPos.y;
}

void CDC::SetPaintRect(int left, int top, int right, int bottom) {
    m_paintRect = DeviceRect{left, top, right, bottom};
}

bool CDC::RectVisible(int left, int top, int right, int bottom) const {
    if (!m_paintRect) return true;
    const DeviceRect& paint = *m_paintRect;
    return left + m_origin.x < paint.right && right + m_origin.x > paint.left &&
           top + m_origin.y < paint.bottom && bottom + m_origin.y > paint.top;
}

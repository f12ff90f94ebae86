#include "framework/wnd/CheckMarkStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// The width of the column before the text in which a menu draws marks and icons, at least.
constexpr int kMinCheckColumn = 20;

class CheckMarkProxy final : public QProxyStyle {
public:
    // Over a fresh instance of the application's style (the proxy owns its base).
    CheckMarkProxy() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && IsMarkedForKeys(*item, widget)) {
            // The style highlights a title only while its menu is open; the title the keys
            // have marked on the bar is drawn the same way.
            QStyleOptionMenuItem open(*item);
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
        if (element != CE_MenuItem || item == nullptr ||
            item->checkType != QStyleOptionMenuItem::NonExclusive) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The item as one that cannot be checked keeps its text where it was and draws no box.
        QStyleOptionMenuItem plain(*item);
        plain.checkType = QStyleOptionMenuItem::NotCheckable;
        plain.checked = false;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        if (item->checked) DrawMark(*item, painter);
    }

private:
    // The menu bar holds the keyboard (Alt pressed alone, or arrows among its titles) and this
    // is the title they have marked.
    static bool IsMarkedForKeys(const QStyleOptionMenuItem& item, const QWidget* bar) {
        return (item.state & State_Selected) && !(item.state & State_Sunken) && bar != nullptr &&
               bar->hasFocus();
    }

    // A plain tick, centred in the column where the box would have been.
    static void DrawMark(const QStyleOptionMenuItem& item, QPainter* painter) {
        const int column = std::max(item.maxIconWidth, kMinCheckColumn);
        const qreal side = std::min(column, item.rect.height()) * 0.55;
        QRectF box(0, 0, side, side);
        box.moveCenter(QPointF(item.rect.left() + column / 2.0 + 2, item.rect.center().y() + 0.5));
        const QRect flipped = visualRect(item.direction, item.rect, box.toAlignedRect());
        box.moveCenter(flipped.center());
        QColor ink = item.palette.color(QPalette::Text);
        if (!(item.state & State_Enabled)) {
            ink = item.palette.color(QPalette::Disabled, QPalette::Text);
        } else if (item.state & State_Selected) {
            ink = item.palette.color(QPalette::HighlightedText);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink, std::max<qreal>(1.5, side / 6), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        const QPointF points[] = {
            {box.left() + side * 0.1, box.top() + side * 0.55},
            {box.left() + side * 0.4, box.top() + side * 0.85},
            {box.left() + side * 0.9, box.top() + side * 0.15},
        };
        painter->drawPolyline(points, 3);
        painter->restore();
    }
};

}  // namespace

QStyle* CheckMarkMenuStyle() {
    static QPointer<CheckMarkProxy> style;
    if (style.isNull()) {
        style = new CheckMarkProxy;
        style->setParent(qApp);
    }
    return style.data();
}

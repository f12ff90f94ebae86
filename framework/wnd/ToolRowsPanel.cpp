/*
 * Lays out a floating toolbar's buttons and separators as child widgets without a Qt layout. The
 * constructor makes one widget per action; Items() measures them afresh for each question about
 * size, and the functions of ToolBarRows.h turn the measures into rectangles. Place() applies
 * those rectangles by index, so m_items must keep the order in which it was filled. It runs on
 * each resize and whenever KeepRows changes the rule.
 */
#include "framework/wnd/ToolRowsPanel.h"

#include "framework/access/AccessibleMaker.h"
#include "framework/wnd/ToolBarRows.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace {

// The gap between two groups of buttons in a row, drawn as the style draws it in a toolbar.
class RowSeparator final : public QWidget {
public:
    explicit RowSeparator(QWidget* parent) : QWidget(parent) {
        setFixedWidth(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, this));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // The horizontal state tells the style which way the toolbar runs, and so which way to
        // draw the line.
        option.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
    }
};

QWidget* MakeItem(QAction* action, QSize iconSize, QWidget& panel,
                  const std::function<void(QToolButton&)>& decorate) {
    if (action == nullptr) return new RowSeparator(&panel);
    auto* button = new QToolButton(&panel);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A click on a button must not take the keyboard focus from where the user is working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(iconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // This runs last because the callback may look the command up through the button's default
    // action, as CToolBar's does, and may override the auto-raise set above.
    if (decorate) decorate(*button);
    return button;
}

}  // namespace

ToolRowsPanel::ToolRowsPanel(const QString& title, const std::vector<QAction*>& items,
                             QSize iconSize, const std::function<void(QToolButton&)>& decorate) {
    setAccessibleName(title);
    setContextMenuPolicy(Qt::NoContextMenu);
    BindAccessibleMaker(*this, [](QWidget* widget) {
        return new QAccessibleWidget(widget, QAccessible::ToolBar);
    });
    for (QAction* action : items) m_items.push_back(MakeItem(action, iconSize, *this, decorate));
}

std::vector<ToolBarItem> ToolRowsPanel::Items() const {
    std::vector<ToolBarItem> items;
    for (const QWidget* item : m_items) {
        const bool separator = qobject_cast<const QToolButton*>(item) == nullptr;
        // A plain widget has no valid size hint, so a separator's width comes from its fixed
        // minimum width.
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // A separator is as high as the buttons of its row.
        items.push_back({separator ? QSize(size.width(), 0) : size, separator});
    }
    return items;
}

ToolBarRows ToolRowsPanel::WrapAt(int width) const {
    return WrapToolBar(Items(), width);
}

ToolBarRows ToolRowsPanel::InRows(int rows) const {
    // Four buttons 24 wide in two rows give a width of 48, two to a row.
    return WrapToolBarInRows(Items(), rows);
}

int ToolRowsPanel::RowHeight() const {
    // Stays at least 1 even for a panel without buttons.
    return std::max(1, InRows(1).size.height());
}

QSize ToolRowsPanel::sizeHint() const {
    return InRows(1).size;
}

QSize ToolRowsPanel::minimumSizeHint() const {
    // No button fits a width of 1, so each gets its own row and the widest row is the widest
    // button.
    return QSize(WrapAt(1).size.width(), RowHeight());
}

void ToolRowsPanel::KeepRows(int rows) {
    m_keptRows = rows;
    Place();
}

void ToolRowsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void ToolRowsPanel::Place() {
    // A kept row count wins over the panel's width. Only children are moved here, so a call from
    // resizeEvent does not cause another resize.
    const ToolBarRows rows = m_keptRows > 0 ? InRows(m_keptRows) : WrapAt(width());
    m_rows = rows.rows;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QRect place = rows.places[i];
        // An empty place marks a separator dropped at a row's end; it is hidden, and shown again
        // once a new wrapping gives it a place.
        m_items[i]->setVisible(!place.isEmpty());
        if (!place.isEmpty()) m_items[i]->setGeometry(place);
    }
}

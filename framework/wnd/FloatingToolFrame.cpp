/*
 * Runs a frameless tool window that draws its own caption and border and places its own buttons.
 * Items() measures the widgets, the wrap functions turn those sizes into rows, FrameSize() adds
 * the border and caption, and Place() moves the widgets and records the row count. A press stores
 * a Drag with the starting geometry, later moves are computed from it, and a release or double
 * click clears it before calling a handler. Where the platform keeps placement to itself, a press
 * on the shown frame makes no Drag and the compositor takes over.
 */
#include "framework/wnd/FloatingToolFrame.h"

#include "framework/access/AccessibleMaker.h"
#include "framework/wnd/DockZones.h"
#include "framework/wnd/ToolBarRows.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kBorder = 3;       // the frame's edge, which resizes it
constexpr int kPanelMargin = 1;  // between the caption or the edge and the buttons

bool PlacesItself() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QFont CaptionFont(const QWidget& frame) {
    QFont font = frame.font();
    font.setBold(true);
    return font;
}

// The close box of the caption: a small raised button with a cross, read as "Close".
class CaptionCloseBox final : public QAbstractButton {
public:
    explicit CaptionCloseBox(QWidget* parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        // Uses the QDockWidget context so that Qt's own translations supply the word.
        setAccessibleName(QCoreApplication::translate("QDockWidget", "Close"));
        setToolTip(accessibleName());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const bool down = isDown();
        qDrawWinButton(&painter, rect(), palette(), down, &palette().button());
        // A box 16 wide gets an inset of 4; the minimum of 3 keeps the cross off the raised edge
        // in small boxes.
        const int inset = std::max(3, width() / 4);
        QRectF cross = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (down) cross.translate(1, 1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

// The gap between two groups of buttons in a row, drawn as the style draws it in a toolbar.
class RowSeparator final : public QWidget {
public:
    explicit RowSeparator(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // The row runs horizontally, which makes the style draw the separator as an upright line.
        option.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
    }
};

QWidget* MakeItem(QAction* action, QSize iconSize, QToolBar& panel,
                  const std::function<void(QToolButton&)>& decorate) {
    if (action == nullptr) {
        auto* separator = new RowSeparator(&panel);
        const int extent = panel.style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr,
                                                      &panel);
        // A plain QWidget has no valid size hint, so this fixed width is what Items() reads,
        // through minimumSize().
        separator->setFixedWidth(extent);
        return separator;
    }
    auto* button = new QToolButton(&panel);
    // Icon, tooltip, enabled and checked state follow the action from here on, and a click
    // triggers it.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(iconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Runs last, so the handler can override the settings above.
    if (decorate) decorate(*button);
    return button;
}

}  // namespace

// The state of one drag, present only between press and release. Keeping the starting geometry
// lets each move be computed afresh, so snapping does not add up errors.
struct FloatingToolFrame::Drag {
    Qt::Edges edges;  // none: the caption moves the frame
    QPoint pressGlobal;
    QRect startGeometry;
};

FloatingToolFrame::FloatingToolFrame(QMainWindow& mainWindow, const QString& title,
                                     const std::vector<QAction*>& items, QSize iconSize,
                                     Qt::ToolBarAreas allowed, Handlers handlers)
    : QWidget(&mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_mainWindow(mainWindow),
      m_allowed(allowed),
      m_handlers(std::move(handlers)),
      m_panel(new QToolBar(title, this)),
      m_closeBox(new CaptionCloseBox(this)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    BindAccessibleMaker(*this, [](QWidget* widget) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    });
    // Without tracking, moves arrive only while a button is held, and the resize cursors would not
    // show on hover.
    setMouseTracking(true);
    m_panel->setMovable(false);
    m_panel->setFloatable(false);
    for (QAction* action : items) {
        // The widgets are children of the toolbar but are not added to its layout, so Place()
        // alone decides where they go.
        m_items.push_back(MakeItem(action, iconSize, *m_panel, m_handlers.decorate));
    }
    QObject::connect(static_cast<QAbstractButton*>(m_closeBox), &QAbstractButton::clicked, this,
                     &QWidget::hide);
    SetRows(1);
}

// Defined here, where Drag is complete, as the unique_ptr member needs for deleting it.
FloatingToolFrame::~FloatingToolFrame() = default;

QRect FloatingToolFrame::CaptionRect() const {
    return QRect(kBorder, kBorder, width() - 2 * kBorder, CaptionHeight());
}

int FloatingToolFrame::CaptionHeight() const {
    return QFontMetrics(CaptionFont(*this)).height() + 4;
}

std::vector<ToolBarItem> FloatingToolFrame::Items() const {
    std::vector<ToolBarItem> items;
    for (const QWidget* item : m_items) {
        const bool separator = qobject_cast<const QToolButton*>(item) == nullptr;
        // Measured from hints and minimum sizes, not from current geometry, so an earlier layout
        // cannot influence the next one.
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // A separator is as high as the buttons of its row.
        items.push_back({separator ? QSize(size.width(), 0) : size, separator});
    }
    return items;
}

// With a caption 20 high, rows of 100 by 24 need a frame of 108 by 52: the border and margin add 8
// each way, the caption 20 more in height.
QSize FloatingToolFrame::FrameSize(const ToolBarRows& rows) const {
    const int edges = 2 * (kBorder + kPanelMargin);
    return rows.size + QSize(edges, edges + CaptionHeight());
}

void FloatingToolFrame::SetRows(int rows) {
    const std::vector<ToolBarItem> items = Items();
    resize(FrameSize(WrapToolBarInRows(items, rows)));
    // Placed explicitly, because resize() sends no event at once to a hidden frame, and none when
    // the size stays the same.
    Place(WrapToolBar(items, width() - FrameSize(ToolBarRows{}).width()));
}

// Expects one place per item, in the order of m_items; an item with an empty place is hidden.
void FloatingToolFrame::Place(const ToolBarRows& rows) {
    m_rows = rows.rows;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QRect place = rows.places[i];
        m_items[i]->setVisible(!place.isEmpty());
        if (!place.isEmpty()) m_items[i]->setGeometry(place.translated(kPanelMargin, kPanelMargin));
    }
    const QRect caption = CaptionRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a frame 52 high with
    // a caption 20 high, the panel starts at 23 and is 26 high: one row of 24 and a margin on both
    // sides.
    m_panel->setGeometry(kBorder, caption.bottom() + 1, width() - 2 * kBorder,
                         height() - caption.bottom() - 1 - kBorder);
    const int box = caption.height() - 4;
    // Leaves two pixels above, below and to the right of the box.
    m_closeBox->setGeometry(caption.right() - 1 - box, caption.top() + 2, box, box);
}

void FloatingToolFrame::closeEvent(QCloseEvent* event) {
    // Closed only hidden: shown again, it comes back as the user left it.
    event->ignore();
    hide();
}

void FloatingToolFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Wraps by width alone and does not resize the frame, so it cannot set off another resize.
    Place(WrapToolBar(Items(), width() - FrameSize(ToolBarRows{}).width()));
}

void FloatingToolFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false, &palette().window());
    const QRect caption = CaptionRect();
    painter.fillRect(caption, palette().highlight());
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(CaptionFont(*this));
    // The text ends short of the close box, and a longer title is cut with an ellipsis.
    const QRect text = caption.adjusted(3, 0, -(m_closeBox->width() + 6), 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight,
                                                      text.width()));
}

// A corner sets two edges at once. In a frame 108 wide, x from 0 to 2 is the left edge and from
// 105 to 107 the right.
Qt::Edges FloatingToolFrame::EdgesAt(QPoint pos) const {
    Qt::Edges edges;
    if (pos.x() < kBorder) edges |= Qt::LeftEdge;
    if (pos.x() >= width() - kBorder) edges |= Qt::RightEdge;
    if (pos.y() < kBorder) edges |= Qt::TopEdge;
    if (pos.y() >= height() - kBorder) edges |= Qt::BottomEdge;
    return edges;
}

namespace {

Qt::CursorShape CursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right share the diagonal that falls to the right; the other two
        // corners share the rising one.
        const bool falling = edges == (Qt::LeftEdge | Qt::TopEdge) ||
                             edges == (Qt::RightEdge | Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    if (vertical) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

}  // namespace

void FloatingToolFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    const Qt::Edges edges = EdgesAt(pos);
    if (edges == Qt::Edges() && !CaptionRect().contains(pos)) return;
    // The compositor needs a native window to act on; after the hand-over no Drag exists, so the
    // release does not dock.
    if (!PlacesItself() && windowHandle() != nullptr) {
        if (edges == Qt::Edges()) {
            windowHandle()->startSystemMove();
        } else {
            windowHandle()->startSystemResize(edges);
        }
        return;
    }
    m_drag = std::make_unique<Drag>(Drag{edges, event->globalPosition().toPoint(), geometry()});
}

void FloatingToolFrame::mouseMoveEvent(QMouseEvent* event) {
    if (m_drag == nullptr) {
        setCursor(CursorFor(EdgesAt(event->position().toPoint())));
        return;
    }
    // Global positions are used because the frame itself moves under the pointer, which would
    // distort local ones.
    const QPoint delta = event->globalPosition().toPoint() - m_drag->pressGlobal;
    if (m_drag->edges == Qt::Edges()) {
        move(m_drag->startGeometry.topLeft() + delta);
    } else {
        ResizeFrom(m_drag->edges, m_drag->startGeometry, delta);
    }
}

void FloatingToolFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (m_drag == nullptr || event->button() != Qt::LeftButton) return;
    const bool moved = m_drag->edges == Qt::Edges();
    // Cleared before docking, so that the handler finds no drag in progress whatever it does to
    // the frame.
    m_drag.reset();
    if (moved) DockIfOverASide(event->globalPosition().toPoint());
}

void FloatingToolFrame::DockIfOverASide(QPoint global) {
    if (!m_handlers.dockAt) return;
    // A docked bar is about as deep as a row of the buttons.
    const int reach = std::max(CaptionHeight(), m_items.empty() ? 0 : m_items.front()->height());
    if (const auto area = DockAreaAt(m_mainWindow, global, m_allowed, reach + 2 * kBorder)) {
        m_handlers.dockAt(*area);
    }
}

void FloatingToolFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (!CaptionRect().contains(event->position().toPoint())) return;
    // Qt sends a double click in place of the second press, so no new drag begins and the release
    // after it does nothing.
    m_drag.reset();
    if (m_handlers.dockBack) m_handlers.dockBack();
}

// The frame as the drag asks for it, snapped to the rows the buttons make: a side edge picks
// the width (and so the rows), the top or bottom edge the number of rows. The edge opposite
// the dragged one stays where it was.
void FloatingToolFrame::ResizeFrom(Qt::Edges edges, const QRect& start, QPoint delta) {
    QRect wanted = start;
    if (edges & Qt::LeftEdge) wanted.setLeft(start.left() + delta.x());
    if (edges & Qt::RightEdge) wanted.setRight(start.right() + delta.x());
    if (edges & Qt::TopEdge) wanted.setTop(start.top() + delta.y());
    if (edges & Qt::BottomEdge) wanted.setBottom(start.bottom() + delta.y());
    const std::vector<ToolBarItem> items = Items();
    const QSize chrome = FrameSize(ToolBarRows{});
    ToolBarRows rows;
    // At a corner the side edge wins and the height follows from the rows. The minimum of 1 covers
    // an edge dragged past the opposite one.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        rows = WrapToolBar(items, std::max(1, wanted.width() - chrome.width()));
    } else {
        const int rowHeight = std::max(1, FrameSize(WrapToolBarInRows(items, 1)).height() -
                                              chrome.height());
        // Rounds to the nearest count: 52 pixels left for rows of 24 give 2.17, so 2 rows.
        const double count = double(wanted.height() - chrome.height()) / rowHeight;
        rows = WrapToolBarInRows(items, std::max(1, int(std::lround(count))));
    }
    QRect placed(start.topLeft(), FrameSize(rows));
    // The snapped size differs from the wanted one, so the far edge is put back. If the right edge
    // is at 207 and the width snaps to 84, the left lands at 124.
    if (edges & Qt::LeftEdge) placed.moveRight(start.right());
    if (edges & Qt::TopEdge) placed.moveBottom(start.bottom());
    setGeometry(placed);
}

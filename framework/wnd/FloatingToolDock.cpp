/*
 * Keeps a panel of tool buttons in a dock widget that is meant to float, and corrects its size and
 * place after the user changes them. A resize goes through resizeEvent to SnapTo, which sets the
 * geometry again; m_snapping keeps that second resize from snapping once more. m_placed carries
 * the last geometry between events, so SnapTo has something to compare the new one with. When Qt
 * docks the window at a side, Plugged hides it, floats it again and hands the side to the dockAt
 * handler. Work that must wait for Qt to finish with the window runs from zero timers.
 */
#include "framework/wnd/FloatingToolDock.h"

#include "framework/wnd/ScreenFit.h"
#include "framework/wnd/ToolBarRows.h"
#include "framework/wnd/ToolRowsPanel.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct SidePair {
    Qt::ToolBarArea bar;
    Qt::DockWidgetArea dock;
};

// The order matters: FirstDockArea takes the first allowed side in it, so top wins over bottom,
// left and right.
constexpr SidePair kSides[] = {
    {Qt::TopToolBarArea, Qt::TopDockWidgetArea},
    {Qt::BottomToolBarArea, Qt::BottomDockWidgetArea},
    {Qt::LeftToolBarArea, Qt::LeftDockWidgetArea},
    {Qt::RightToolBarArea, Qt::RightDockWidgetArea},
};

Qt::DockWidgetAreas DockAreasOf(Qt::ToolBarAreas allowed) {
    Qt::DockWidgetAreas areas;
    for (const SidePair& side : kSides) {
        if (allowed & side.bar) areas |= side.dock;
    }
    return areas;
}

// An area that is not one of the four sides, such as Qt::NoDockWidgetArea, gives the top.
Qt::ToolBarArea ToolBarAreaOf(Qt::DockWidgetArea area) {
    for (const SidePair& side : kSides) {
        if (side.dock == area) return side.bar;
    }
    return Qt::TopToolBarArea;
}

Qt::DockWidgetArea FirstDockArea(Qt::DockWidgetAreas areas) {
    for (const SidePair& side : kSides) {
        if (areas & side.dock) return side.dock;
    }
    return Qt::TopDockWidgetArea;
}

// Available geometry leaves out taskbars and the like, so a window fitted into it is not covered
// by them.
std::vector<QRect> ScreenAreas() {
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(screen->availableGeometry());
    }
    return areas;
}

// The button of the caption that would dock the window as a dock of the main window: the bar
// docks as a toolbar instead, by a double click on the caption.
class FloatButtonHider final : public QObject {
public:
    using QObject::QObject;

    // Hiding the button once is not enough if the title bar's layout shows it again, so each show
    // is answered with a hide. Returning false lets the button still handle the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) static_cast<QWidget*>(watched)->hide();
        return false;
    }
};

}  // namespace

FloatingToolDock::FloatingToolDock(QMainWindow& mainWindow, ToolRowsPanel* panel,
                                   Qt::ToolBarAreas allowed, Handlers handlers)
    : QDockWidget(panel->accessibleName(), &mainWindow),
      m_mainWindow(mainWindow),
      m_panel(panel),
      m_handlers(std::move(handlers)) {
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    const Qt::DockWidgetAreas areas = DockAreasOf(allowed);
    setAllowedAreas(areas);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWidget(panel);
    HideFloatButton();
    KeepCaptionWhole();
    // Hidden before it is added, so the main window does not show it docked; it first appears
    // through FloatAt.
    hide();
    mainWindow.addDockWidget(FirstDockArea(areas), this);
    setFloating(true);
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        // Qt is still settling the window into the side when it says so.
        if (!floating) QTimer::singleShot(0, this, [this] { Plugged(); });
    });
}

void FloatingToolDock::HideFloatButton() {
    // The button is found by the object name Qt gives it; if there is none, nothing needs hiding.
    auto* button = findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"),
                                               Qt::FindDirectChildrenOnly);
    if (button == nullptr) return;
    button->installEventFilter(new FloatButtonHider(button));
    button->hide();
}

void FloatingToolDock::KeepCaptionWhole() {
    // The title bar keeps room for the float button even while it is hidden, beside the close
    // box, so the caption has the width less two buttons and the margins.
    const auto* close = findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"),
                                                    Qt::FindDirectChildrenOnly);
    const int button = close != nullptr ? close->sizeHint().width() : 0;
    const int margin = style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, this);
    const int frame = style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, this);
    const int text = fontMetrics().horizontalAdvance(windowTitle());
    // For a title 60 wide, buttons of 16, a margin of 2, a frame of 1 and an average character of
    // 7, the minimum is 60 + 32 + 6 + 7 = 105.
    setMinimumWidth(text + 2 * button + 2 * (margin + frame) + fontMetrics().averageCharWidth());
}

// Shown before KeepOnScreen, which does nothing for a hidden window. Later calls leave the size as
// the user last had it.
void FloatingToolDock::FloatAt(QPoint where) {
    move(where);
    show();
    // The first time in one row.
    if (!m_sized) resize(sizeHint());
    m_sized = true;
    KeepOnScreen();
}

// The caption is whatever lies above the panel, in the window's own coordinates.
bool FloatingToolDock::OnCaption(QPoint pos) const {
    return rect().contains(pos) && pos.y() < m_panel->geometry().top();
}

bool FloatingToolDock::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !OnCaption(mouse->position().toPoint())) {
                break;
            }
            if (m_handlers.dockBack) m_handlers.dockBack();
            // The event stops here, so QDockWidget does not also answer the double click by
            // docking the window itself.
            return true;
        }
        case QEvent::WindowTitleChange:
            KeepCaptionWhole();
            break;
        case QEvent::NonClientAreaMouseButtonDblClick:
            // The platform draws the caption.
            if (m_handlers.dockBack) m_handlers.dockBack();
            return true;
        case QEvent::MouseButtonRelease: {
            // A move or a resize ends here.
            const bool done = QDockWidget::event(event);
            QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
            return done;
        }
        default:
            break;
    }
    return QDockWidget::event(event);
}

void FloatingToolDock::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    // The panel takes its new size first.
    if (QLayout* frame = layout()) frame->activate();
    // The old size is invalid on the first resize, when there is no earlier shape to tell which
    // side was dragged.
    if (!m_snapping && isFloating() && event->oldSize().isValid()) {
        // A side picks the width and so the rows; the top or the bottom picks the rows.
        int rows = 0;
        // An unchanged width means the top or bottom moved: a panel 50 high with rows of 24 gives
        // 2.08, so 2 rows. A corner drag that changes the width counts as a side, and rows stays
        // 0.
        if (event->size().width() == event->oldSize().width()) {
            const double count = double(m_panel->height()) / m_panel->RowHeight();
            rows = std::max(1, int(std::lround(count)));
        }
        m_panel->KeepRows(rows);
        SnapTo(rows > 0 ? m_panel->InRows(rows).size : m_panel->WrapAt(m_panel->width()).size);
    }
    // Recorded after the snap, since SnapTo still needs the earlier value.
    m_placed = geometry();
}

void FloatingToolDock::moveEvent(QMoveEvent* event) {
    QDockWidget::moveEvent(event);
    m_placed = geometry();
}

void FloatingToolDock::SnapTo(QSize rows) {
    const QRect now = geometry();
    // What the window adds around the panel, caption included. It is added back to the size of the
    // rows, but the result never goes below the minimum set by KeepCaptionWhole.
    const QSize chrome = size() - m_panel->size();
    QRect placed(now.topLeft(), (rows + chrome).expandedTo(minimumSize()));
    if (now.left() != m_placed.left() && now.right() == m_placed.right()) {
        placed.moveRight(now.right());
    }
    if (now.top() != m_placed.top() && now.bottom() == m_placed.bottom()) {
        placed.moveBottom(now.bottom());
    }
    if (placed == now) return;
    m_snapping = true;
    setGeometry(placed);
    m_snapping = false;
}

void FloatingToolDock::KeepOnScreen() {
    if (!isFloating() || isHidden()) return;
    const std::vector<QRect> screens = ScreenAreas();
    const QRect frame = frameGeometry();
    const QPoint at = FitOnScreen(frame, screens);
    // Both frameGeometry and move count the window's frame, so the two positions can be compared
    // and used directly.
    if (at != frame.topLeft()) move(at);
}

void FloatingToolDock::Plugged() {
    // The call was deferred, and the window may have been pulled out again meanwhile.
    if (isFloating()) return;
    const Qt::DockWidgetArea area = m_mainWindow.dockWidgetArea(this);
    // Hidden first, so that floating it again does not flash a window. The topLevelChanged this
    // causes reports floating and is ignored by the constructor's handler.
    hide();
    setFloating(true);
    if (m_handlers.dockAt) m_handlers.dockAt(ToolBarAreaOf(area));
}

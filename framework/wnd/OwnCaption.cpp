#include "framework/wnd/OwnCaption.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

constexpr int kBorder = 1;
constexpr int kTextPadding = 6;
constexpr int kBoxGap = 2;

OwnCaptionUse& Use() {
    static OwnCaptionUse use = OwnCaptionUse::WhereQtDrawsFrames;
    return use;
}

QFont CaptionFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

// The colours of the bar: the selection's while the window is active, greys while not.
struct CaptionColours {
    QColor face;
    QColor text;
};

CaptionColours ColoursOf(const QWidget& window) {
    const QPalette& palette = window.palette();
    if (window.isActiveWindow()) {
        return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    }
    return {palette.color(QPalette::Mid), palette.color(QPalette::Window)};
}

// The close box: a cross in the caption's text colour, on a lighter square while the mouse is
// over it or presses it.
class CloseBox final : public QAbstractButton {
public:
    CloseBox(QWidget& window, QWidget* bar) : QAbstractButton(bar), m_window(window) {
        setObjectName(QStringLiteral("ownCaptionClose"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        // Qt's own word for the standard Close button, in the language of its translations.
        const QString close = QCoreApplication::translate("QPlatformTheme", "Close");
        setAccessibleName(close);
        setToolTip(close);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const CaptionColours colours = ColoursOf(m_window);
        if (isDown() || underMouse()) {
            painter.fillRect(rect(), colours.face.lighter(isDown() ? 150 : 125));
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.text, 1.5));
        const qreal arm = width() / 4.0;
        const QPointF centre = QRectF(rect()).center();
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }

private:
    const QWidget& m_window;
};

// The caption bar: the window's title, the close box at the right end where the flags ask
// for one. Dragging the bar moves the window. It also watches its window: it follows the title
// and the size, and draws the border around the client area.
class CaptionBar final : public QWidget {
public:
    CaptionBar(QWidget& window, bool closeBox) : QWidget(&window), m_window(window) {
        setObjectName(QStringLiteral("ownCaption"));
        setFont(CaptionFont());
        setFocusPolicy(Qt::NoFocus);
        const QFontMetrics metrics(font());
        setFixedHeight(metrics.height() + metrics.height() / 2);
        if (closeBox) AddCloseBox();
        setAccessibleName(window.windowTitle());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) return false;
        switch (event->type()) {
        case QEvent::Resize:
            Fit();
            break;
        case QEvent::WindowTitleChange:
            setAccessibleName(m_window.windowTitle());
            update();
            break;
        case QEvent::ActivationChange:
            update();
            if (m_close != nullptr) m_close->update();
            break;
        case QEvent::Paint:
            DrawBorder();
            break;
        default:
            break;
        }
        return false;
    }

    void resizeEvent(QResizeEvent* /*event*/) override {
        if (m_close == nullptr) return;
        const int side = height() - 2 * kBoxGap;
        m_close->setGeometry(width() - kBoxGap - side, kBoxGap, side, side);
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const CaptionColours colours = ColoursOf(m_window);
        painter.fillRect(rect(), colours.face);
        painter.setPen(colours.text);
        QRect text = rect().adjusted(kTextPadding, 0, -kTextPadding, 0);
        if (m_close != nullptr) text.setRight(m_close->geometry().left() - kTextPadding);
        const QString title =
            fontMetrics().elidedText(m_window.windowTitle(), Qt::ElideRight, text.width());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        QWindow* handle = m_window.windowHandle();
        if (handle != nullptr && handle->startSystemMove()) return;
        // A platform that cannot move windows for us: the bar follows the mouse itself.
        m_grab = event->globalPosition().toPoint() - m_window.pos();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_grab && (event->buttons() & Qt::LeftButton)) {
            m_window.move(event->globalPosition().toPoint() - *m_grab);
        }
    }

    void mouseReleaseEvent(QMouseEvent* /*event*/) override { m_grab.reset(); }

private:
    void AddCloseBox() {
        m_close = new CloseBox(m_window, this);
        // The same as the close box of any other frame: the window decides, as for Esc.
        connect(m_close, &QAbstractButton::clicked, &m_window, &QWidget::close);
    }

    void Fit() {
        setGeometry(kBorder, kBorder, m_window.width() - 2 * kBorder, height());
    }

    void DrawBorder() {
        QPainter painter(&m_window);
        painter.setPen(m_window.palette().color(QPalette::Dark));
        painter.drawRect(m_window.rect().adjusted(0, 0, -1, -1));
    }

    QWidget& m_window;
    QAbstractButton* m_close = nullptr;
    std::optional<QPoint> m_grab;
};

// The window grows by the frame around what it held: children placed by hand move into the
// client area, a layout keeps to it through the contents margins.
void GrowAroundClientArea(QWidget& window, const QMargins& frame, const QWidget* bar) {
    const QPoint offset(frame.left(), frame.top());
    if (window.layout() == nullptr) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != bar && !child->isWindow()) child->move(child->pos() + offset);
        }
    }
    window.setContentsMargins(window.contentsMargins() + frame);
    if (window.minimumSize() == window.maximumSize() && !window.minimumSize().isEmpty()) {
        window.setFixedSize(window.size().grownBy(frame));
    } else if (window.layout() == nullptr) {
        window.resize(window.size().grownBy(frame));
    }
    // The client area stays where it was placed, the frame around it; an unplaced window is
    // still placed when it shows.
    if (window.testAttribute(Qt::WA_Moved)) window.move(window.pos() - offset);
}

}  // namespace

OwnCaptionUse AfxSetOwnCaptionUse(OwnCaptionUse use) {
    return std::exchange(Use(), use);
}

bool AfxUsesOwnCaption() {
    switch (Use()) {
    case OwnCaptionUse::Always:
        return true;
    case OwnCaptionUse::Never:
        return false;
    case OwnCaptionUse::WhereQtDrawsFrames:
        break;
    }
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void AfxAddOwnCaption(QWidget& window) {
    if (!window.isWindow() || !AfxUsesOwnCaption()) return;
    const Qt::WindowFlags flags = window.windowFlags();
    // Qt keeps a frame while any of its buttons is asked for: the frame's hints go.
    constexpr Qt::WindowFlags kFrameHints =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    window.setWindowFlags((flags & ~kFrameHints) | Qt::FramelessWindowHint);
    auto* bar = new CaptionBar(window, flags.testFlag(Qt::WindowCloseButtonHint));
    GrowAroundClientArea(window, QMargins(kBorder, kBorder + bar->height(), kBorder, kBorder),
                         bar);
    bar->setGeometry(kBorder, kBorder, window.width() - 2 * kBorder, bar->height());
    bar->raise();
}

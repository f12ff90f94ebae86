#include "framework/wnd/StatusBar.h"

#include "framework/wnd/LockKeys.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// Room between an indicator's text and its frame, on each side.
constexpr int kIndicatorPadding = 3;

std::optional<LockKey> LockKeyOf(UINT id) {
    switch (id) {
        case ID_INDICATOR_CAPS: return LockKey::Caps;
        case ID_INDICATOR_NUM: return LockKey::Num;
        case ID_INDICATOR_SCRL: return LockKey::Scroll;
        default: return std::nullopt;
    }
}

bool IsLockKeyEvent(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

// Whether the widget belongs to the frame: the frame itself, a child, or a window whose parent
// chain leads to it (a floating toolbar, a menu of its menu bar).
bool BelongsTo(const QWidget* widget, const QWidget* frame) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == frame) return true;
    }
    return false;
}

// An indicator pane: a sunken frame as wide as its text, so it shows where it is also while its
// key is off and the pane is empty. The frame is drawn here, the same under every style.
class IndicatorPane final : public QLabel {
public:
    IndicatorPane(QWidget* parent, const std::string& text) : QLabel(parent) {
        constexpr int kFrame = 1;
        setContentsMargins(kFrame + kIndicatorPadding, kFrame, kFrame + kIndicatorPadding, kFrame);
        setAlignment(Qt::AlignCenter);
        const int textWidth = fontMetrics().horizontalAdvance(ToQString(text));
        setFixedWidth(textWidth + 2 * (kFrame + kIndicatorPadding));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    }
};

}  // namespace

// The panes and the application-wide watch that feeds them: status tips of the frame's menus
// and buttons, menus closing, lock keys.
class CStatusBar::Panes final : public QObject {
public:
    struct Pane {
        UINT id;
        QPointer<QLabel> label;
        std::string text;  // the indicator's text, or the message pane's current text
    };

    Panes(QMainWindow* frame, QStatusBar* bar) : m_frame(frame), m_bar(bar) {
        if (auto text = LoadResString(AFX_IDS_IDLEMESSAGE)) m_idle = std::string(*text);
        qApp->installEventFilter(this);
    }

    void Build(std::vector<Pane> panes) {
        m_panes = std::move(panes);
        for (Pane& pane : m_panes) {
            if (pane.id == ID_SEPARATOR) {
                m_bar->addWidget(pane.label, 1);
                continue;
            }
            m_bar->addPermanentWidget(pane.label);
        }
        ShowMessage(m_idle);
        Refresh();
    }

    void Refresh() {
        for (Pane& pane : m_panes) {
            if (pane.label == nullptr) continue;
            const std::optional<LockKey> key = LockKeyOf(pane.id);
            if (!key) {
                if (pane.id != ID_SEPARATOR) pane.label->setText(ToQString(pane.text));
                continue;
            }
            const bool on = QueryLockKey(*key).value_or(false);
            pane.label->setText(on ? ToQString(pane.text) : QString());
        }
    }

    void ShowMessage(const std::string& text) {
        for (Pane& pane : m_panes) {
            if (pane.id != ID_SEPARATOR) continue;
            pane.text = text;
            if (pane.label != nullptr) pane.label->setText(ToQString(text));
            return;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip) return OnStatusTip(watched, event);
        if (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched) != nullptr) {
            // The popup list is updated after the menu's hide event.
            QTimer::singleShot(0, this, [this] { ShowIdleWhenNoMenu(); });
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const bool changed = NoteKeyEventLocks(*static_cast<QKeyEvent*>(event));
            if (changed || IsLockKeyEvent(event)) Refresh();
        } else if (event->type() == QEvent::ApplicationActivate) {
            Refresh();
        }
        return false;
    }

private:
    bool OnStatusTip(QObject* watched, QEvent* event) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_frame == nullptr || !BelongsTo(widget, m_frame)) return false;
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty() && QApplication::activePopupWidget() == nullptr) {
            ShowMessage(m_idle);
        } else {
            ShowMessage(FromQString(tip));
        }
        return true;
    }

    void ShowIdleWhenNoMenu() {
        if (QApplication::activePopupWidget() == nullptr) ShowMessage(m_idle);
    }

    QPointer<QMainWindow> m_frame;
    QPointer<QStatusBar> m_bar;
    std::string m_idle;
    std::vector<Pane> m_panes;
};

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

bool CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    QMainWindow* frame = MainWindowOf(parent);
    if (frame == nullptr || IsWindow() || !CreationAllowed(id)) return false;
    auto* bar = new QStatusBar(frame);
    bar->setSizeGripEnabled(true);
    frame->setStatusBar(bar);
    AttachBar(bar, id, style);
    m_panes = std::make_unique<Panes>(frame, bar);
    return true;
}

bool CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (bar == nullptr || m_panes == nullptr || ids == nullptr || count < 0) return false;
    std::vector<Panes::Pane> panes;
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (ids[i] != ID_SEPARATOR) {
            const auto loaded = LoadResString(ids[i]);
            if (!loaded) return false;
            text = std::string(*loaded);
        }
        panes.push_back({ids[i], nullptr, std::move(text)});
    }
    for (Panes::Pane& pane : panes) {
        pane.label = pane.id == ID_SEPARATOR ? new QLabel(bar) : new IndicatorPane(bar, pane.text);
        pane.label->setObjectName(QStringLiteral("pane-%1").arg(pane.id));
    }
    m_panes->Build(std::move(panes));
    return true;
}

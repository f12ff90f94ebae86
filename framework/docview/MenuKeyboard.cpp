#include "framework/docview/MenuKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

enum class MenuEnd {
    MenuClosed,  // a menu closed: the menu bar keeps no keys, even with a title still marked
    BarKey,      // a key on the bar: the bar keeps them while a title is marked for the keys
};

class KeyboardReturn final : public QObject {
public:
    KeyboardReturn(QMainWindow& window, std::function<QWidget*()> view)
        : QObject(&window), m_window(&window), m_view(std::move(view)) {
        QMenuBar* bar = window.menuBar();
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            connect(menu, &QMenu::aboutToHide, this, [this] { Later(MenuEnd::MenuClosed); });
        }
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Alt) Later(MenuEnd::BarKey);
        }
        return false;
    }

private:
    // The menu bar settles (marks its title, leaves its key mode) once the event is handled.
    void Later(MenuEnd end) {
        QTimer::singleShot(0, this, [this, end] { Return(end); });
    }

    void Return(MenuEnd end) const {
        if (m_window == nullptr || QApplication::activePopupWidget() != nullptr) return;
        QMenuBar* bar = m_window->menuBar();
        QWidget* focus = m_window->focusWidget();
        if (focus != nullptr && focus != bar) return;
        if (end == MenuEnd::BarKey && focus == bar && bar->activeAction() != nullptr) return;
        QWidget* view = m_view ? m_view() : nullptr;
        if (view != nullptr && view->isVisible()) view->setFocus(Qt::MenuBarFocusReason);
    }

    QPointer<QMainWindow> m_window;
    std::function<QWidget*()> m_view;
};

}  // namespace

void ReturnKeyboardAfterMenus(QMainWindow& window, std::function<QWidget*()> view) {
    new KeyboardReturn(window, std::move(view));
}

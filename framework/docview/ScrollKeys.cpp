/*
 * Installs an event filter that turns Home and End into jumps of the vertical scroll bar and lets
 * other events through.
 */
#include "framework/docview/ScrollKeys.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

class HomeEndFilter final : public QObject {
public:
    // The area is the parent, so the filter dies with it and the reference stays valid.
    explicit HomeEndFilter(QAbstractScrollArea& area) : QObject(&area), m_area(area) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad and Ctrl are ignored, so Ctrl+Home acts like Home, while Shift+Home passes on to
        // the area.
        const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
        if (mods != Qt::NoModifier) return false;
        QScrollBar* bar = m_area.verticalScrollBar();
        if (key->key() == Qt::Key_Home) {
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            // Returning true stops the key from reaching the area itself.
            return true;
        }
        if (key->key() == Qt::Key_End) {
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        }
        return false;
    }

private:
    QAbstractScrollArea& m_area;
};

}  // namespace

void AddScrollKeys(QAbstractScrollArea& area) {
    area.setFocusPolicy(Qt::StrongFocus);
    area.installEventFilter(new HomeEndFilter(area));
}

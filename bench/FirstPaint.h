#pragma once
// For the start-up benchmark's probes: ends the process right after the first paint of a
// widget inside a main window.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

class ExitAfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window()) == nullptr) {
            return false;
        }
        // The paint goes on; the process ends at the next turn of the event loop, without the
        // exit handling of either program.
        m_seen = true;
        QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    bool m_seen = false;
};

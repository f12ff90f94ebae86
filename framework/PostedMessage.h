#pragma once
// Internal to framework/: the Qt event that carries a posted window message, and the one
// place that shows message boxes.

#include "framework/Seams.h"

#include <QEvent>


class PostedMessageEvent final : public QEvent {
public:
    PostedMessageEvent(UINT msg, WPARAM w, LPARAM l)
        : QEvent(Type()), message(msg), wParam(w), lParam(l) {}

    static QEvent::Type Type();

    const UINT message;
    const WPARAM wParam;
    const LPARAM lParam;
};

// Reports the message to the post hook, then queues it for the target's widget. Returns false
// when there is no target window to queue it for.
bool PostToWindow(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);

// Shows a modal box (or hands it to the message-box hook) and returns its result.
int ShowMessageBox(const MessageBoxCall& call);

/*
 * Queues a window message as a Qt event on a widget, after showing it to the hook if one is set.
 */
#include "framework/msg/PostedMessage.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

namespace {

PostHook& Hook() {
    static PostHook hook;
    return hook;
}

}  // namespace

QEvent::Type PostedMessageEvent::Type() {
    // Registered once, on first use, so all these events share one type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

PostHook AfxSetPostHook(PostHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

bool PostToWindow(CWnd* target, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam) {
    if (widget == nullptr) target = nullptr;
    if (Hook()) Hook()(PostedMessage{target, message, wParam, lParam});
    if (widget == nullptr) return false;
    // Qt's queue takes ownership of the event and deletes it, so it must come from new.
    QCoreApplication::postEvent(widget, new PostedMessageEvent(message, wParam, lParam));
    return true;
}

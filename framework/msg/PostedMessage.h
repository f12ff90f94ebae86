#pragma once
// Posted window messages: the Qt event that carries one to its window's widget, where any
// running event loop delivers it (the main loop, a dialog's modal loop or a message box's),
// and a test seam that sees every post.

#include "framework/base/AfxTypes.h"

#include <QEvent>

#include <functional>

class CWnd;
class QWidget;

class PostedMessageEvent final : public QEvent {
public:
    PostedMessageEvent(UINT msg, WPARAM w, LPARAM l)
        : QEvent(Type()), message(msg), wParam(w), lParam(l) {}

    static QEvent::Type Type();

    const UINT message;
    const WPARAM wParam;
    const LPARAM lParam;
};

struct PostedMessage {
    CWnd* target = nullptr;  // nullptr when there was no window to post to
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Observes every post; the message is still delivered to its window when there is one.
// Production code never installs a hook.
using PostHook = std::function<void(const PostedMessage&)>;
// Returns the hook it replaced; pass an empty function to remove the hook.
PostHook AfxSetPostHook(PostHook hook);

// Reports the message to the post hook, then queues it for the widget of the target window.
// Returns false when there is no widget to queue it for (the hook then sees no target).
bool PostToWindow(CWnd* target, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam);

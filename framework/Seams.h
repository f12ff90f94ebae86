#pragma once
// Test seams: let a test see every message box and every posted message without a modal loop
// or a window, and refuse the creation of a control bar. Production code never installs a
// hook.

#include "framework/AfxTypes.h"

#include <functional>
#include <string>

class CWnd;

struct MessageBoxCall {
    std::string text;
    std::string caption;
    UINT type = MB_OK;
    CWnd* owner = nullptr;
};

// Replaces the modal message box. The hook's answer is the box's result.
using MessageBoxHook = std::function<int(const MessageBoxCall&)>;

struct PostedMessage {
    CWnd* target = nullptr;  // nullptr when there was no main window to post to
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Observes every post; the message is still delivered to its window when there is one.
using PostHook = std::function<void(const PostedMessage&)>;

// Decides whether a control bar with the child-window id may be created; false makes the bar's
// creation fail as if the platform could not make it.
using BarCreateHook = std::function<bool(UINT barId)>;

// Each setter returns the hook it replaced; pass an empty function to remove a hook.
MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook);
PostHook AfxSetPostHook(PostHook hook);
BarCreateHook AfxSetBarCreateHook(BarCreateHook hook);

#pragma once
// The one place that shows message boxes, and a test seam that takes them instead, without a
// modal loop. Production code never installs a hook.

#include "framework/base/AfxTypes.h"

#include <functional>
#include <string>

class CWnd;
class QWidget;

struct MessageBoxCall {
    std::string text;
    std::string caption;
    UINT type = MB_OK;
    CWnd* owner = nullptr;
};

// Replaces the modal message box. The hook's answer is the box's result.
using MessageBoxHook = std::function<int(const MessageBoxCall&)>;
// Returns the hook it replaced; pass an empty function to remove the hook.
MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook);

// Shows a modal box over the owner's widget (or hands the call to the hook) and returns its
// result once the user has closed it. Without a GUI application the text goes to standard
// error.
int ShowMessageBox(const MessageBoxCall& call, QWidget* ownerWidget);

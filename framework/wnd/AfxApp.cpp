/*
 * Sends message boxes and posts to the main window, which is looked up anew at each call.
 */
#include "framework/wnd/AfxApp.h"

#include "framework/msg/PostedMessage.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/MessageBox.h"
#include "framework/wnd/Wnd.h"

#include <string>

int AfxMessageBox(std::string_view text, UINT type, UINT /*helpContext*/) {
    CWnd* main = AfxGetMainWnd();
    return ShowMessageBox(MessageBoxCall{std::string(text), AfxGetAppTitle(), type, main},
                          main ? main->GetWidget() : nullptr);
}

bool AfxPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* main = AfxGetMainWnd();
    // With no main window, the hook still sees the message, with a null target, before false is
    // returned.
    return PostToWindow(main, main ? main->GetWidget() : nullptr, message, wParam, lParam);
}

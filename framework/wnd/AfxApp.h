#pragma once
// The two application services that code without any window type may call: the application
// message box and posting a message to the application's main window. Free of Qt and of
// window classes.

#include "framework/base/AfxTypes.h"

#include <string_view>

// Shows a modal message box with the application title as caption, owned by the main window,
// and returns once the user has closed it. Returns IDOK.
int AfxMessageBox(std::string_view text, UINT type = MB_OK, UINT helpContext = 0);

// Posts a message to the current main window. Returns false, and does nothing else, when there
// is no main window.
bool AfxPostToMainWnd(UINT message, WPARAM wParam, LPARAM lParam);

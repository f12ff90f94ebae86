#pragma once
// The application's main window and its title, as the rest of the framework asks for them.

#include <string>
#include <string_view>

class CWnd;

// The application's main window (nullptr while there is none).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// The application title: the caption of AfxMessageBox.
void AfxSetAppTitle(std::string_view title);
const std::string& AfxGetAppTitle();

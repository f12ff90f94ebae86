#pragma once
// A button control (push button or push-like radio button) of a dialog, bound with
// DDX_Control. SetCheck works in both directions; for radio buttons the group logic is the
// framework's own, not Qt's, so a program may also clear the checked button.

#include "framework/Wnd.h"

#include <string>
#include <string_view>

class CButton : public CWnd {
public:
    void SetCheck(int check);
    int GetCheck() const;
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
};

// An edit box of a dialog, bound with DDX_Control.
class CEdit : public CWnd {
public:
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    // Selects the characters from start to end; end -1 means to the end of the text.
    void SetSel(int start, int end);
};

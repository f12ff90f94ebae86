#pragma once
// A button control (push button or push-like radio button) of a dialog, bound with
// DDX_Control. SetCheck works in both directions; for radio buttons the group logic is the
// framework's own, not Qt's, so a program may also clear the checked button.

#include "framework/wnd/Wnd.h"

#include <string_view>

class CButton : public CWnd {
public:
    void SetCheck(int check);
    void SetWindowText(std::string_view text);
};

#pragma once
// A window: a message-map target that owns (or wraps) one Qt widget. Posted messages reach
// WindowProc through the widget's event queue, so any running event loop delivers them: the
// main loop, a dialog's modal loop or a message box's.

#include "framework/msg/CmdTarget.h"

#include <memory>
#include <string>
#include <string_view>

class QWidget;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Binds the window to a widget. With owned == true the window deletes the widget when it
    // is destroyed; either way it forgets the widget if Qt deletes it first.
    void Attach(QWidget* widget, bool owned);
    QWidget* Detach();
    QWidget* GetWidget() const;
    bool IsWindow() const { return GetWidget() != nullptr; }

    // Dispatches a message through the message map; unhandled messages give 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // A modal message box owned by this window (through the test seam when one is set).
    int MessageBox(std::string_view text, std::string_view caption = {}, UINT type = MB_OK);

    void SetWindowText(std::string_view text);
    // The name assistive technology reads for the window (a screen reader says it).
    void SetAccessibleName(std::string_view name);
    void ShowWindow(int showCommand);
    void UpdateWindow();
    // Repaints the whole client area (a scroll view: its viewport).
    virtual void Invalidate();

    // The widget of the window's control with the id, or nullptr. A plain window has no
    // controls; a dialog finds those of its template.
    virtual QWidget* GetDlgItemWidget(int id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

#pragma once
// A control bar of a frame (toolbar or status bar). The frame's View commands find a bar by
// its child-window id, which is also the number of the command that shows and hides it.

#include "framework/base/BarStyles.h"
#include "framework/wnd/Wnd.h"

#include <functional>
#include <string>

class QMainWindow;

// Decides whether a control bar with the child-window id may be created; false makes the bar's
// creation fail as if the platform could not make it. A test seam: production code never
// installs a hook.
using BarCreateHook = std::function<bool(UINT barId)>;
// Returns the hook it replaced; pass an empty function to remove the hook.
BarCreateHook AfxSetBarCreateHook(BarCreateHook hook);

class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_style; }

    // Lets the bar be docked at the sides named by `align` (CBRS_ALIGN_*); the base does
    // nothing, as a status bar does not move.
    virtual void EnableDocking(DWORD align);

    // Whether the bar shows, docked or floating, and showing or hiding it where it is. The
    // base's bar is its widget.
    virtual bool IsBarVisible() const;
    virtual void ShowBar(bool show);

    // The Qt object name a bar with the id gets, so a frame can find it.
    static std::string BarObjectName(UINT id);
    // The bar whose widget it is, or nullptr.
    static CControlBar* FromWidget(const QWidget* widget);

protected:
    // The frame's main window, or nullptr when the parent is not a frame with a window.
    static QMainWindow* MainWindowOf(CWnd* parent);
    // False when the test hook refuses the bar with the id.
    static bool CreationAllowed(UINT id);
    // Takes the bar's widget (owned by this object) and names it after the id.
    void AttachBar(QWidget* widget, UINT id, DWORD style);

private:
    DWORD m_style = 0;
};

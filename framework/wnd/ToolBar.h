#pragma once
// A toolbar of a frame over QToolBar. Its buttons are the frame's command actions, so a button
// and its menu item share one enabled and checked state; the images come from the toolbar's
// strip. A button shows a tooltip only when its command string has a tooltip part, and puts its
// prompt into the status bar while the pointer rests on it (CBRS_FLYBY).

#include "framework/base/AfxRes.h"
#include "framework/base/Geometry.h"
#include "framework/wnd/ControlBar.h"

#include <memory>

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    // Creates the bar in the parent frame at the side of the style's alignment. False when the
    // parent is not a frame with a window.
    bool CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = {},
                  UINT id = AFX_IDW_TOOLBAR);

    // Loads the buttons and the image strip of toolbar resource `id`. False when the bar does
    // not exist, the resource or its strip is missing, or the frame has no command actions.
    bool LoadToolBar(UINT id);

    // Makes the bar movable to the named sides and floatable.
    void EnableDocking(DWORD align) override;

    // The number of buttons, separators included.
    int GetCount() const;

private:
    class TooltipFilter;
    std::unique_ptr<TooltipFilter> m_tooltips;
    QMainWindow* m_frame = nullptr;
};

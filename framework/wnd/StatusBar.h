#pragma once
// A status bar of a frame over QStatusBar. The message pane (ID_SEPARATOR) shows the idle text,
// or the prompt of the menu item or toolbar button under the pointer (empty for an item
// without a prompt); the indicator panes of the lock keys are as wide as their texts and show
// them while the lock is on.

#include "framework/base/AfxRes.h"
#include "framework/wnd/ControlBar.h"

#include <memory>

class CStatusBar : public CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    // Creates the bar at the bottom of the parent frame. False when the parent is not a frame
    // with a window.
    bool Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);

    // One pane per id, each indicator's text loaded by its id. False, with no panes, when the
    // bar does not exist or an indicator has no string.
    bool SetIndicators(const UINT* ids, int count);

private:
    class Panes;
    std::unique_ptr<Panes> m_panes;
};

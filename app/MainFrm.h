#pragma once
// The main frame: creates the toolbar and the status bar and turns every posted
// WM_SEARCH_OUTCOME into a message box.

#include "framework/docview/FrameWnd.h"
#include "framework/wnd/StatusBar.h"
#include "framework/wnd/ToolBar.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;

    // Shows the box of the outcome code in lParam; wParam is ignored. Always 0.
    LRESULT OnSearchOutcome(WPARAM wParam, LPARAM lParam);

    const CStatusBar& GetStatusBar() const { return m_wndStatusBar; }
    const CToolBar& GetToolBar() const { return m_wndToolBar; }

protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

// The text of the box for an outcome code: the outcome's string, or "Error Command " for a
// code outside 0 to 4.
std::string OutcomeMessage(LPARAM code);

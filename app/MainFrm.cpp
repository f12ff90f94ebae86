/*
 * Builds the frame's bars while the window is being created and later shows each search outcome in
 * a box. OnCreate lets the base class create its part first, then makes the toolbar and the status
 * bar; a failure at any of these steps returns -1, which abandons the window. A posted
 * WM_SEARCH_OUTCOME reaches OnSearchOutcome through the message map, and OutcomeMessage turns its
 * lParam into the text.
 */
#include "app/MainFrm.h"

#include "draw/OutcomeText.h"
#include "framework/base/AfxString.h"
#include "framework/base/Trace.h"
#include "res/ResourceIds.h"

#include <iterator>
#include <optional>

namespace {

constexpr UINT kIndicators[] = {
    ID_SEPARATOR,  // the message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

constexpr const char* kOutcomeCaption = "8数码问题_A*算法";

}  // namespace

std::string OutcomeMessage(LPARAM code) {
    CString text("Error Command ");
    // The starting text survives when the code has no string id: 5, for example, shows "Error
    // Command ".
    if (const std::optional<UINT> id = OutcomeStringId(code)) text.LoadString(*id);
    return text.GetString();
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

const MessageMap* CMainFrame::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Message<&CMainFrame::OnSearchOutcome>(WM_SEARCH_OUTCOME),
    };
    static const MessageMap map{&CFrameWnd::GetThisMessageMap, kEntries};
    return &map;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                   CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        AfxTrace("Failed to create toolbar\n");
        return -1;
    }

    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        AfxTrace("Failed to create status bar\n");
        return -1;
    }

    // Both the bar and the frame must permit docking before DockControlBar can attach one to the
    // other.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

LRESULT CMainFrame::OnSearchOutcome(WPARAM /*wParam*/, LPARAM lParam) {
    MessageBox(OutcomeMessage(lParam), kOutcomeCaption, MB_OK);
    return 0;
}

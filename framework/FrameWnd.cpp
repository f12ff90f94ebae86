/*
 * Builds the frame window around one view and routes commands from there. LoadFrame creates the
 * main window and, through OnCreate, the view, and links it to the document; InitialUpdateFrame
 * comes afterwards to activate, fill and show it. The frame owns the view through m_view, while
 * m_activeView only points to it.
 */
#include "framework/FrameWnd.h"

#include "framework/AfxRes.h"
#include "framework/Document.h"
#include "framework/View.h"

#include <QMainWindow>

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    m_activeView = nullptr;
    // The view goes before the main window that holds its widget.
    m_view.reset();
}

const MessageMap* CFrameWnd::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Command<&CFrameWnd::OnViewToolBar>(ID_VIEW_TOOLBAR),
        msgmap::UpdateUI<&CFrameWnd::OnUpdateViewToolBar>(ID_VIEW_TOOLBAR),
        msgmap::Command<&CFrameWnd::OnViewStatusBar>(ID_VIEW_STATUS_BAR),
        msgmap::UpdateUI<&CFrameWnd::OnUpdateViewStatusBar>(ID_VIEW_STATUS_BAR),
        msgmap::Command<&CFrameWnd::OnAppExit>(ID_APP_EXIT),
    };
    static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
    return &map;
}

QMainWindow* CFrameWnd::GetMainWindow() const {
    return static_cast<QMainWindow*>(GetWidget());
}

bool CFrameWnd::LoadFrame(UINT resourceId, CCreateContext* context) {
    m_resourceId = resourceId;
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    // A refusal here leaves nothing to undo, as no window exists yet.
    if (!PreCreateWindow(cs)) return false;
    Attach(new QMainWindow(), true);
    LoadFrameResources(resourceId);
    if (OnCreate(&cs) == -1) {
        // The undo runs backwards: the borrowed pointer, then the view, then the main window that
        // holds the view's widget. Detach comes before the delete so that the frame no longer
        // refers to the window.
        m_activeView = nullptr;
        m_view.reset();
        delete Detach();
        return false;
    }
    return true;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct) {
    auto* context = static_cast<CCreateContext*>(createStruct ? createStruct->lpCreateParams
                                                              : nullptr);
    // A frame without a context or a view factory is valid and simply has no view.
    if (context == nullptr || !context->m_newView) return 0;
    return CreateView(*context) ? 0 : -1;
}

bool CFrameWnd::CreateView(CCreateContext& context) {
    std::unique_ptr<CView> view = context.m_newView();
    if (!view) return false;
    view->Create(GetMainWindow());
    GetMainWindow()->setCentralWidget(view->GetWidget());
    // The link is made before OnInitialUpdate runs, so the view can already reach its document
    // there.
    if (context.m_pCurrentDoc != nullptr) context.m_pCurrentDoc->AddView(view.get());
    m_view = std::move(view);
    return true;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, FrameShow show) {
    // This precedes the title update, which finds the document through the active view; a view
    // that is already active is kept.
    if (m_activeView == nullptr) m_activeView = m_view.get();
    // A null doc updates the view whatever its document is.
    if (m_view && (doc == nullptr || m_view->GetDocument() == doc)) m_view->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (show == FrameShow::Visible) ShowWindow(SW_SHOW);
    UpdateCommandUI();
}

void CFrameWnd::OnUpdateFrameTitle() {
    const CDocument* doc = GetActiveDocument();
    if (doc == nullptr || doc->GetTitle().empty()) {
        SetWindowText(m_title);
    } else if (m_title.empty()) {
        SetWindowText(doc->GetTitle());
    } else {
        // A document "A" in a frame titled "B" reads "A - B"; if either title is empty, the other
        // stands alone without the dash.
        SetWindowText(doc->GetTitle() + " - " + m_title);
    }
}

// The active view is asked first, then the frame's own maps, then the application target. The
// first to handle the id ends the search, so a view can take over a command the frame also
// handles, and false means that none of them did.
bool CFrameWnd::OnCmdMsg(UINT id, CCmdUI* ui) {
    if (m_activeView != nullptr && m_activeView->OnCmdMsg(id, ui)) return true;
    if (CWnd::OnCmdMsg(id, ui)) return true;
    CCmdTarget* app = AfxGetAppTarget();
    return app != nullptr && app->OnCmdMsg(id, ui);
}

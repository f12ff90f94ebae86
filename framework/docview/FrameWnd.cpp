/*
 * Runs a frame window from creation to command handling. LoadFrame makes the Qt window, loads its
 * menu and icon, then calls OnCreate, which builds the view and attaches it to the document;
 * InitialUpdateFrame later makes that view active and shows the result. Commands and their update
 * handlers both travel through OnCmdMsg, and the bar commands look their bar up by id each time.
 * The frame owns the view object, while m_activeView only points at it and must be cleared
 * whenever the view goes.
 */
#include "framework/docview/FrameWnd.h"

#include "framework/base/AfxRes.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"
#include "framework/docview/Document.h"
#include "framework/docview/MenuKeyboard.h"
#include "framework/docview/View.h"
#include "framework/msg/CmdUI.h"
#include "framework/wnd/CommandActions.h"
#include "framework/wnd/ControlBar.h"
#include "framework/wnd/MenuBuilder.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

namespace {

// The system picks the position; the size is a comfortable part of the screen.
void SetDefaultSize(QMainWindow& window) {
    QSize size(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Takes the smaller value per side: an available area of 1024 by 768 allows 768 by 576,
        // while a large screen keeps 800 by 600.
        size = size.boundedTo(screen->availableSize() * 3 / 4);
    }
    window.resize(size);
}

}  // namespace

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
    // Ids not listed above go on to the map of CWnd.
    static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
    return &map;
}

QMainWindow* CFrameWnd::GetMainWindow() const {
    // The cast holds because LoadFrame attaches a QMainWindow; before that the result is nullptr.
    return static_cast<QMainWindow*>(GetWidget());
}

bool CFrameWnd::LoadFrame(UINT resourceId, CCreateContext* context) {
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    if (!PreCreateWindow(cs)) return false;
    auto* window = new QMainWindow();
    // The frame's only menu is its menu bar: no bar list on a right click of the bars.
    window->setContextMenuPolicy(Qt::NoContextMenu);
    Attach(window, true);
    // Done before OnCreate, so an override that creates bars finds the menu bar and the command
    // actions in place.
    LoadFrameResources(resourceId);
    if (OnCreate(&cs) == -1) {
        // Undoes the steps in reverse: the view goes while its parent window still exists, then
        // the window is detached and deleted.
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
    // A frame without a context or a view factory is valid: it is created with an empty centre.
    if (context == nullptr || !context->m_newView) return 0;
    return CreateView(*context) ? 0 : -1;
}

bool CFrameWnd::CreateView(CCreateContext& context) {
    std::unique_ptr<CView> view = context.m_newView();
    if (!view) return false;
    view->Create(GetMainWindow());
    // Needs the widget that Create has just made. Qt makes the main window the parent of its
    // central widget, so the view has to be destroyed before the window.
    GetMainWindow()->setCentralWidget(view->GetWidget());
    if (context.m_pCurrentDoc != nullptr) context.m_pCurrentDoc->AddView(view.get());
    m_view = std::move(view);
    return true;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, FrameShow show) {
    // Must come before the title update, which finds the document through the active view. A view
    // that is already active keeps its place.
    if (m_activeView == nullptr) m_activeView = m_view.get();
    // A null doc updates the view whatever it shows; otherwise the view must belong to that
    // document.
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
        // A document titled "Notes" in a frame titled "Editor" gives "Notes - Editor".
        SetWindowText(doc->GetTitle() + " - " + m_title);
    }
}

bool CFrameWnd::OnCmdMsg(UINT id, CCmdUI* ui) {
    // The first target that returns true ends the search, so a view or document can take over a
    // command the frame also handles.
    if (m_activeView != nullptr && m_activeView->OnCmdMsg(id, ui)) return true;
    if (CWnd::OnCmdMsg(id, ui)) return true;
    CCmdTarget* app = AfxGetAppTarget();
    return app != nullptr && app->OnCmdMsg(id, ui);
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return true;
}

void CFrameWnd::LoadFrameResources(UINT resourceId) {
    QMainWindow* window = GetMainWindow();
    // The callback goes through the virtual OnCmdMsg, so a derived frame's routing also serves
    // menus, toolbars and keys.
    auto* actions = new CommandActions(window, [this](UINT id, CCmdUI* ui) {
        return OnCmdMsg(id, ui);
    });
    BuildMenuBar(*window, resourceId, *actions);
    // Must follow BuildMenuBar, because it connects only to the menus that exist at this moment.
    // The view is looked up at each call, since none is active yet.
    ReturnKeyboardAfterMenus(*window, [this]() -> QWidget* {
        return m_activeView ? m_activeView->GetWidget() : nullptr;
    });
    QIcon icon;
    for (std::string_view path : LoadIconDef(resourceId)) icon.addFile(ToQString(path));
    if (!icon.isNull()) window->setWindowIcon(icon);
    SetDefaultSize(*window);
}

void CFrameWnd::UpdateCommandUI() {
    // Does nothing for a frame without a window or without actions.
    if (CommandActions* actions = CommandActions::Of(GetWidget())) actions->UpdateAll();
}

QWidget* CFrameWnd::GetControlBar(UINT id) const {
    QWidget* window = GetWidget();
    if (window == nullptr) return nullptr;
    // The search covers nested children too, so the bar need not be a direct child of the window.
    return window->findChild<QWidget*>(ToQString(CControlBar::BarObjectName(id)));
}

namespace {

// Whether the bar with the widget shows: the bar knows where it is (docked or floating).
bool IsBarShown(const QWidget& widget) {
    const CControlBar* bar = CControlBar::FromWidget(&widget);
    // For a plain widget this asks isHidden rather than isVisible: a bar inside a frame that is
    // not shown yet still counts as shown.
    return bar ? bar->IsBarVisible() : !widget.isHidden();
}

}  // namespace

void CFrameWnd::ShowControlBar(UINT id, bool show) {
    QWidget* widget = GetControlBar(id);
    if (widget == nullptr) return;
    if (CControlBar* bar = CControlBar::FromWidget(widget)) {
        bar->ShowBar(show);
    } else {
        widget->setVisible(show);
    }
}

void CFrameWnd::OnBarCheck(UINT id) {
    // Toggles from the bar's real state, with no flag kept here, so a bar hidden by other means is
    // still switched correctly.
    if (QWidget* bar = GetControlBar(id)) ShowControlBar(id, !IsBarShown(*bar));
}

void CFrameWnd::OnUpdateControlBarMenu(UINT id, CCmdUI* pCmdUI) const {
    const QWidget* bar = GetControlBar(id);
    if (bar == nullptr) {
        // A frame that has no such bar greys the command out.
        pCmdUI->Enable(false);
        return;
    }
    pCmdUI->Enable(true);
    pCmdUI->SetCheck(IsBarShown(*bar) ? 1 : 0);
}

void CFrameWnd::OnViewToolBar() {
    OnBarCheck(ID_VIEW_TOOLBAR);
}

void CFrameWnd::OnViewStatusBar() {
    OnBarCheck(ID_VIEW_STATUS_BAR);
}

void CFrameWnd::OnUpdateViewToolBar(CCmdUI* pCmdUI) {
    OnUpdateControlBarMenu(ID_VIEW_TOOLBAR, pCmdUI);
}

void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    OnUpdateControlBarMenu(ID_VIEW_STATUS_BAR, pCmdUI);
}

void CFrameWnd::OnAppExit() {
    // Goes through the window's close event, which may still refuse.
    if (QWidget* window = GetWidget()) window->close();
}

void CFrameWnd::EnableDocking(std::uint32_t align) {
    // Bits other than the four sides are dropped, leaving a mask for DockControlBar.
    m_dockAlign = align & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* bar) {
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetWidget()) : nullptr;
    if (toolBar == nullptr || GetMainWindow() == nullptr) return;
    // Only sides both the bar and the frame accept remain. With several left, the order is top,
    // bottom, left, right; with none, the bar goes to the top.
    const DWORD sides = bar->GetBarStyle() & m_dockAlign;
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    if (sides & CBRS_ALIGN_TOP) {
        area = Qt::TopToolBarArea;
    } else if (sides & CBRS_ALIGN_BOTTOM) {
        area = Qt::BottomToolBarArea;
    } else if (sides & CBRS_ALIGN_LEFT) {
        area = Qt::LeftToolBarArea;
    } else if (sides & CBRS_ALIGN_RIGHT) {
        area = Qt::RightToolBarArea;
    }
    // Qt moves a toolbar that is already in the window, so docking again changes its side without
    // adding a second one.
    GetMainWindow()->addToolBar(area, toolBar);
}

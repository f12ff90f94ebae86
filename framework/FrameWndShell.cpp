// The shell parts of CFrameWnd: menu bar, command actions and icon of the resource number,
// the bar commands and Exit.

#include "framework/AfxRes.h"
#include "framework/CmdUI.h"
#include "framework/CommandActions.h"
#include "framework/ControlBar.h"
#include "framework/FrameWnd.h"
#include "framework/MenuBuilder.h"
#include "framework/QtText.h"
#include "framework/ResourceSet.h"


#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

namespace {

// The system picks the position; the size is a comfortable part of the screen.
void SetDefaultSize(QMainWindow& window) {
    // The default 800 by 600 shrinks, each side on its own, to at most three quarters of the space
    // free of panels: an available 1024 by 768 gives 768 by 576, while 1920 by 1080 leaves 800 by
    // 600.
    QSize size(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableSize() * 3 / 4);
    }
    window.resize(size);
}

}  // namespace

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return true;
}

void CFrameWnd::LoadFrameResources(UINT resourceId) {
    QMainWindow* window = GetMainWindow();
    // The callback keeps a pointer to this frame, so no action may fire once the frame is gone.
    // Going through OnCmdMsg gives menu commands the same routing as all others.
    auto* actions = new CommandActions(window, [this](UINT id, CCmdUI* ui) {
        return OnCmdMsg(id, ui);
    });
    BuildMenuBar(*window, resourceId, *actions);
    QIcon icon;
    for (std::string_view path : LoadIconDef(resourceId)) icon.addFile(ToQString(path));
    // With no icon files for the resource number the icon stays null and the window keeps the one
    // it has.
    if (!icon.isNull()) window->setWindowIcon(icon);
    SetDefaultSize(*window);
}

void CFrameWnd::UpdateCommandUI() {
    if (CommandActions* actions = CommandActions::Of(GetWidget())) actions->UpdateAll();
}

// The bar is found by object name, at any depth below the window, so it must carry the name
// BarObjectName makes for its id.
QWidget* CFrameWnd::GetControlBar(UINT id) const {
    QWidget* window = GetWidget();
    if (window == nullptr) return nullptr;
    return window->findChild<QWidget*>(ToQString(CControlBar::BarObjectName(id)));
}

void CFrameWnd::ShowControlBar(UINT id, bool show) {
    if (QWidget* bar = GetControlBar(id)) bar->setVisible(show);
}

void CFrameWnd::OnBarCheck(UINT id) {
    // isHidden looks at the bar's own state; isVisible would also be false while the frame itself
    // is not shown.
    if (QWidget* bar = GetControlBar(id)) ShowControlBar(id, bar->isHidden());
}

void CFrameWnd::OnUpdateControlBarMenu(UINT id, CCmdUI* pCmdUI) const {
    const QWidget* bar = GetControlBar(id);
    if (bar == nullptr) {
        pCmdUI->Enable(false);
        return;
    }
    pCmdUI->Enable(true);
    pCmdUI->SetCheck(bar->isHidden() ? 0 : 1);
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
    // Closing, rather than quitting the event loop, lets the window's close event still refuse.
    if (QWidget* window = GetWidget()) window->close();
}

void CFrameWnd::EnableDocking(std::uint32_t align) {
    m_dockAlign = align & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* bar) {
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetWidget()) : nullptr;
    if (toolBar == nullptr || GetMainWindow() == nullptr) return;
    // Only sides allowed by both the bar and the frame count, tried as top, bottom, left, right. A
    // bar allowing left and right in a frame allowing right goes right; with no common side it
    // goes to the top.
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
    GetMainWindow()->addToolBar(area, toolBar);
}

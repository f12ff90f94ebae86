#include "framework/wnd/ControlBar.h"

#include "framework/base/QtText.h"

#include <QMainWindow>

#include <utility>

namespace {

BarCreateHook& Hook() {
    static BarCreateHook hook;
    return hook;
}

}  // namespace

BarCreateHook AfxSetBarCreateHook(BarCreateHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

bool CControlBar::CreationAllowed(UINT id) {
    return !Hook() || Hook()(id);
}

void CControlBar::EnableDocking(DWORD /*align*/) {}

std::string CControlBar::BarObjectName(UINT id) {
    return "afx-bar-" + std::to_string(id);
}

QMainWindow* CControlBar::MainWindowOf(CWnd* parent) {
    return parent ? qobject_cast<QMainWindow*>(parent->GetWidget()) : nullptr;
}

void CControlBar::AttachBar(QWidget* widget, UINT id, DWORD style) {
    m_style = style;
    widget->setObjectName(ToQString(BarObjectName(id)));
    widget->setVisible((style & WS_VISIBLE) != 0);
    Attach(widget, true);
}

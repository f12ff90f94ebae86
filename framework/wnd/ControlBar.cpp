#include "framework/wnd/ControlBar.h"

#include "framework/base/QtText.h"

#include <QMainWindow>
#include <QWidget>

#include <map>
#include <utility>

namespace {

BarCreateHook& Hook() {
    static BarCreateHook hook;
    return hook;
}

// The bars by their widgets, so a frame that finds a bar's widget by its id reaches the bar.
std::map<const QWidget*, CControlBar*>& Bars() {
    static std::map<const QWidget*, CControlBar*> bars;
    return bars;
}

}  // namespace

CControlBar::~CControlBar() {
    std::erase_if(Bars(), [this](const auto& entry) { return entry.second == this; });
}

CControlBar* CControlBar::FromWidget(const QWidget* widget) {
    const auto it = Bars().find(widget);
    // A bar whose widget Qt deleted first keeps its entry until it goes itself.
    if (it == Bars().end() || it->second->GetWidget() != widget) return nullptr;
    return it->second;
}

bool CControlBar::IsBarVisible() const {
    const QWidget* widget = GetWidget();
    return widget != nullptr && !widget->isHidden();
}

void CControlBar::ShowBar(bool show) {
    if (QWidget* widget = GetWidget()) widget->setVisible(show);
}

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
    Bars()[widget] = this;
}

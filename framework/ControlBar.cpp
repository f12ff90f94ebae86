/*
 * Holds the setup shared by control bars: id, style, visibility and an object name made from the
 * id, such as "ravo-bar-5" for 5.
 */
#include "framework/ControlBar.h"

#include "framework/QtText.h"

#include <QMainWindow>

void CControlBar::EnableDocking(DWORD /*align*/) {}

std::string CControlBar::BarObjectName(UINT id) {
    return "ravo-bar-" + std::to_string(id);
}

QMainWindow* CControlBar::MainWindowOf(CWnd* parent) {
    return parent ? qobject_cast<QMainWindow*>(parent->GetWidget()) : nullptr;
}

void CControlBar::AttachBar(QWidget* widget, UINT id, DWORD style) {
    m_id = id;
    m_style = style;
    widget->setObjectName(ToQString(BarObjectName(id)));
    // Qt keeps an explicitly hidden child hidden when its parent is shown.
    widget->setVisible((style & WS_VISIBLE) != 0);
    Attach(widget, true);
}

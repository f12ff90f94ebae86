#pragma once
// A main frame with its document and view, made by the single-document template's New as at
// start-up, with a document whose New asks nothing (the real one runs a dialog from its second
// New on).

#include "framework/base/AfxTypes.h"

#include <memory>
#include <string>

class CMainFrame;
class CSingleDocTemplate;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

class ShellFrame {
public:
    ShellFrame();
    ~ShellFrame();

    CMainFrame& Frame() const;
    QMainWindow& Window() const;
    QAction* Action(UINT id) const;
    QToolBar* ToolBar() const;
    QWidget* StatusBar() const;
    // The menu of the menu bar whose title starts with `title`, or nullptr.
    QMenu* Menu(const std::string& title) const;
    // The text the status bar's pane shows now.
    std::string Pane(int index) const;

private:
    std::unique_ptr<CSingleDocTemplate> m_template;
};

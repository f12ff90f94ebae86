#pragma once
// A main frame with its document and view, made by the single-document template's New as at
// start-up, with a document whose New asks nothing (the real one runs a dialog from its second
// New on).

#include "framework/base/AfxTypes.h"

#include <memory>
#include <string>

class CMainFrame;
class CSingleDocTemplate;
#include <QList>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

// The labels of a window that show something (a box may keep a hidden one for an icon it has
// not got).
QList<QLabel*> ShownLabels(const QWidget& window);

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
    // The status bar's panes, in their order: the message pane, then the indicators.
    QList<QLabel*> Panes() const;
    // The text the status bar's pane shows now.
    std::string Pane(int index) const;

private:
    std::unique_ptr<CSingleDocTemplate> m_template;
};

#pragma once
// Internal to framework/: one QAction per command of the command table, shared by the menu,
// the toolbar and the keyboard shortcuts of one frame. Triggering an action routes the command;
// update handlers run through a CCmdUI bound to the action before a menu opens and after each
// command, so menu check marks and pressed toolbar buttons always agree.

#include "framework/base/AfxTypes.h"

#include <QObject>

#include <functional>
#include <map>

class CCmdUI;
class QAction;
class QWidget;

// Routes a command (ui == nullptr) or its update (ui != nullptr); true when a handler ran.
using CommandRoute = std::function<bool(UINT id, CCmdUI* ui)>;

class CommandActions final : public QObject {
public:
    // Builds the actions as children of `window` and adds them to it, so their shortcuts work
    // whenever the window is active.
    CommandActions(QWidget* window, CommandRoute route);

    // The action of the command, or nullptr when the table has no such command.
    QAction* Find(UINT id) const;

    // Runs every action's update handler through the route.
    void UpdateAll();

    // The action set of a window, or nullptr.
    static CommandActions* Of(const QWidget* window);

private:
    void Run(UINT id);

    CommandRoute m_route;
    std::map<UINT, QAction*> m_actions;
};

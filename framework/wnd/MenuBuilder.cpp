/*
 * Turns a menu resource into the window's menu bar, recursing into nested popups. Commands reuse
 * the actions that CommandActions finds by id, so updating an action shows in its menu entry. Each
 * popup, nested ones too, runs UpdateAll just before it opens.
 */
#include "framework/wnd/MenuBuilder.h"

#include "framework/wnd/CheckMarkStyle.h"
#include "framework/wnd/CommandActions.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

void FillMenu(QMenu& menu, std::span<const MenuItemDef> items, CommandActions& actions) {
    menu.setStyle(CheckMarkMenuStyle());
    // With actions as context object, the connection ends when it is destroyed, so the captured
    // reference cannot dangle.
    QObject::connect(&menu, &QMenu::aboutToShow, &actions, [&actions] { actions.UpdateAll(); });
    for (const MenuItemDef& item : items) {
        switch (item.kind) {
            case MenuItemKind::Separator:
                menu.addSeparator();
                break;
            case MenuItemKind::Popup:
                FillMenu(*menu.addMenu(ToQString(item.text)), item.items, actions);
                break;
            case MenuItemKind::Command:
                if (QAction* action = actions.Find(item.id)) menu.addAction(action);
                break;
        }
    }
}

}  // namespace

bool BuildMenuBar(QMainWindow& window, UINT menuId, CommandActions& actions) {
    const std::span<const MenuItemDef> menus = LoadMenuDef(menuId);
    // Leaving before the bar is touched keeps the existing menus.
    if (menus.empty()) return false;
    QMenuBar* bar = window.menuBar();
    bar->clear();
    bar->setStyle(CheckMarkMenuStyle());
    for (const MenuItemDef& popup : menus) {
        FillMenu(*bar->addMenu(ToQString(popup.text)), popup.items, actions);
    }
    return true;
}

#pragma once
// Internal to framework/: builds a window's menu bar from a menu resource, with the actions of
// the window's command set. Before a menu opens, the update handlers run.

#include "framework/base/AfxTypes.h"

class CommandActions;
class QMainWindow;

// False when there is no menu with that number.
bool BuildMenuBar(QMainWindow& window, UINT menuId, CommandActions& actions);

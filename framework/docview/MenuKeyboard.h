#pragma once
// Internal to framework/: the keyboard comes back to the frame's view when the user is done with
// its menus. Whichever way a menu of the menu bar closed (Esc, Alt, a command chosen, a click
// elsewhere), once no menu is open and the keys would stay with the menu bar, the view takes
// them again; Alt alone, followed by Esc or Alt, gives them back the same way.

#include <functional>

class QMainWindow;
class QWidget;

// Watches the menus of the window's menu bar; `view` tells which widget takes the keyboard
// (nullptr: none).
void ReturnKeyboardAfterMenus(QMainWindow& window, std::function<QWidget*()> view);

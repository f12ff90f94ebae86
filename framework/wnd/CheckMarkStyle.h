#pragma once
// Internal to framework/: the look of menus and the menu bar. A checked item shows a check mark
// in the column before its text, an unchecked one shows nothing there; the platform style would
// draw an empty box beside every unchecked item that can be checked. On the menu bar, the title
// the keyboard has marked (after Alt alone, and as the arrows move) is highlighted as an open
// menu's title is; the platform style shows nothing there.

class QStyle;

// The one style object shared by every menu and menu bar that wants this look; it lives as long as the
// application and follows the application's own style in everything else.
QStyle* CheckMarkMenuStyle();

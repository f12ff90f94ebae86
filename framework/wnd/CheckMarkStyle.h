#pragma once
// Internal to framework/: the look of check items in menus. A checked item shows a check mark in
// the column before its text, an unchecked one shows nothing there; the platform style would
// draw an empty box beside every unchecked item that can be checked.

class QStyle;

// The one style object shared by every menu that wants this look; it lives as long as the
// application and follows the application's own style in everything else.
QStyle* CheckMarkMenuStyle();

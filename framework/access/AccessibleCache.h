#pragma once
// Internal to framework/: Qt keeps the accessible interface it made for an object. A widget
// whose interface depends on what is set on it after it was built drops the one made so far.

class QWidget;

// Forgets the interface cached for the widget, so the next query asks the factories again.
void DropCachedInterface(QWidget& widget);

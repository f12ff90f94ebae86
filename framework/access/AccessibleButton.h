#pragma once
// Internal to framework/: how the framework's buttons appear to assistive technology. A
// push-like radio button is a radio button; a checked push-like button (a radio button of a
// grid, a view button of a toolbar) is drawn pressed and is reported pressed; a button's name
// is its accessible name when it has one, else its text without mnemonic and key label.

class QWidget;

// Marks a checkable push button as a radio button on the accessibility bus.
void MarkAccessibleRadio(QWidget* button);

// Installs the interfaces once; call it with the application running, before the buttons are
// shown.
void EnsureAccessibleButtons();

#pragma once
// Internal to framework/: group boxes of a dialog as the containers they look like. A control
// that lies inside a group box's frame becomes the box's child, at the same place on screen,
// so assistive technology reads it as part of the group named by the box's title.

#include <string>

class QWidget;

// Moves every direct child of the dialog that lies inside one of its group boxes into it.
void NestInGroupBoxes(QWidget& dialog);

// The title of the group box that holds the control, or "" when none does.
std::string GroupTitleOf(const QWidget* control);

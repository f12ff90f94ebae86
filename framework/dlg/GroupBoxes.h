#pragma once
// Internal to framework/: group boxes of a dialog as the containers they look like. The
// controls that lie inside a group box's frame move, with the box, into a transparent panel
// of the box's size, at the same places on screen; assistive technology reads the panel as a
// group named by the box's title holding those controls. The box itself keeps drawing the
// frame (its style sheet reaches no control, so nothing is drawn differently).

#include <string>

class QWidget;

// Groups every direct child of the dialog that lies inside one of its group boxes.
void NestInGroupBoxes(QWidget& dialog);

// The title of the group that holds the control, or "" when none does.
std::string GroupTitleOf(const QWidget* control);

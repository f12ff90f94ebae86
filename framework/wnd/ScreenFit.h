#pragma once
// Internal to framework/: where a window goes so that it stays wholly on a screen. The screen
// that holds the largest part of the window keeps it; a window larger than that screen keeps
// its top left corner on it.

#include <QPoint>
#include <QRect>

#include <span>

// The top left corner for the window's frame `frame` (global), among the screens' usable areas.
// Unchanged when the frame is already wholly on its screen or there are no screens.
QPoint FitOnScreen(const QRect& frame, std::span<const QRect> screens);

#pragma once
// Internal to framework/: where a toolbar dragged over a main window docks. Each side of the
// window's middle (its view, between the bars) has a band as deep as a docked bar, reaching
// that far inside and outside the side; a point in a band docks at that side, the nearest side
// where two bands meet.

#include <QPoint>
#include <Qt>

#include <optional>

class QMainWindow;

std::optional<Qt::ToolBarArea> DockAreaAt(const QMainWindow& window, QPoint global,
                                          Qt::ToolBarAreas allowed, int reach);

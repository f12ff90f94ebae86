/*
 * Measures how far a global point lies from each edge of the central widget, or of the whole
 * window without one, and picks the nearest allowed side.
 */
#include "framework/wnd/DockZones.h"

#include <QMainWindow>
#include <QRect>

#include <cstdlib>

std::optional<Qt::ToolBarArea> DockAreaAt(const QMainWindow& window, QPoint global,
                                          Qt::ToolBarAreas allowed, int reach) {
    const QWidget* middle = window.centralWidget() ? window.centralWidget() : &window;
    const QRect inner(middle->mapToGlobal(QPoint(0, 0)), middle->size());
    // The distances below ignore where an edge ends, so points far past a corner are dropped here.
    if (!inner.adjusted(-reach, -reach, reach, reach).contains(global)) return std::nullopt;
    struct Side {
        Qt::ToolBarArea area;
        int distance;
    };
    const Side sides[] = {
        {Qt::TopToolBarArea, std::abs(global.y() - inner.top())},
        {Qt::BottomToolBarArea, std::abs(global.y() - inner.bottom())},
        {Qt::LeftToolBarArea, std::abs(global.x() - inner.left())},
        {Qt::RightToolBarArea, std::abs(global.x() - inner.right())},
    };
    std::optional<Qt::ToolBarArea> nearest;
    int best = reach;
    for (const Side& side : sides) {
        // On a tie the earlier side stays; a distance equal to reach docks nowhere.
        if (!(allowed & side.area) || side.distance >= best) continue;
        best = side.distance;
        nearest = side.area;
    }
    return nearest;
}

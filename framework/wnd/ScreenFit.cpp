#include "framework/wnd/ScreenFit.h"

#include <algorithm>

namespace {

long long Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

// The screen holding most of the frame; the nearest one when none holds any of it.
const QRect* ScreenOf(const QRect& frame, std::span<const QRect> screens) {
    const QRect* best = nullptr;
    long long bestArea = -1;
    for (const QRect& screen : screens) {
        const long long area = Area(screen.intersected(frame));
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (bestArea > 0) return best;
    const QPoint centre = frame.center();
    const auto distance = [&centre](const QRect& screen) {
        return (screen.center() - centre).manhattanLength();
    };
    return &*std::min_element(screens.begin(), screens.end(),
                              [&](const QRect& a, const QRect& b) {
                                  return distance(a) < distance(b);
                              });
}

// The start of a span of `length` inside [low, high]; `low` when it does not fit.
int Clamp(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QPoint FitOnScreen(const QRect& frame, std::span<const QRect> screens) {
    if (screens.empty()) return frame.topLeft();
    const QRect& screen = *ScreenOf(frame, screens);
    return {Clamp(frame.left(), frame.width(), screen.left(), screen.right()),
            Clamp(frame.top(), frame.height(), screen.top(), screen.bottom())};
}

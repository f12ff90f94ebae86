#include "framework/wnd/LockKeys.h"

#include <QGuiApplication>

#if defined(RAVO_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace {

#if defined(RAVO_HAVE_X11) && QT_CONFIG(xcb)
const char* IndicatorName(LockKey key) {
    switch (key) {
        case LockKey::Caps: return "Caps Lock";
        case LockKey::Num: return "Num Lock";
        case LockKey::Scroll: return "Scroll Lock";
    }
    return "";
}

std::optional<bool> QueryX11(LockKey key) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    const Atom name = XInternAtom(display, IndicatorName(key), True);
    if (name == None) return std::nullopt;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr)) return std::nullopt;
    return on != False;
}
#endif

}  // namespace

std::optional<bool> QueryLockKey([[maybe_unused]] LockKey key) {
#if defined(RAVO_HAVE_X11) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return QueryX11(key);
#endif
    return std::nullopt;
}

/*
 * Tells whether a lock key is on, or gives nothing when the platform cannot say. Under X11 the
 * server is asked each time; under Wayland the answer comes from the modifier bits of the last key
 * event, so NoteKeyEventLocks must be fed key events before QueryLockKey can answer.
 */
#include "framework/wnd/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if defined(RAVO_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace {

// The modifier bits the last key event carried, on a platform that puts them there.
std::optional<quint32>& NotedBits() {
    static std::optional<quint32> bits;
    return bits;
}

bool IsWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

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
    // True means the atom is only looked up, not created; a name the server has never seen gives
    // no answer.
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
    if (IsWayland() && NotedBits()) return LockFromModifierBits(*NotedBits(), key);
    return std::nullopt;
}

bool NoteKeyEventLocks(const QKeyEvent& event) {
    if (!IsWayland()) return false;
    const std::optional<quint32> before = NotedBits();
    NotedBits() = event.nativeModifiers();
    // Scroll Lock is left out because the bits do not carry it. The first event always reports a
    // change, since an unknown state differs from a known one.
    for (LockKey key : {LockKey::Caps, LockKey::Num}) {
        const std::optional<bool> was =
            before ? LockFromModifierBits(*before, key) : std::optional<bool>();
        if (was != LockFromModifierBits(*NotedBits(), key)) return true;
    }
    return false;
}

// Bits of 0x12 hold both 0x02 and 0x10, so Caps Lock and Num Lock are both on.
std::optional<bool> LockFromModifierBits(quint32 bits, LockKey key) {
    constexpr quint32 kLock = 1u << 1;  // the real modifier Lock
    constexpr quint32 kMod2 = 1u << 4;  // the real modifier Mod2, which Num Lock locks
    switch (key) {
        case LockKey::Caps: return (bits & kLock) != 0;
        case LockKey::Num: return (bits & kMod2) != 0;
        case LockKey::Scroll: return std::nullopt;
    }
    return std::nullopt;
}

#pragma once
// The state of the keyboard's lock keys, where the platform tells it. Internal to framework/.

#include <optional>

enum class LockKey { Caps, Num, Scroll };

// True while the lock is on, false while it is off, nothing when the platform cannot tell
// (only the X11 keyboard is read; Wayland and the offscreen platform give nothing).
std::optional<bool> QueryLockKey(LockKey key);

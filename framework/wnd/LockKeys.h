#pragma once
// The state of the keyboard's lock keys, where the platform tells it. Internal to framework/.
//
// On X11 the keyboard is asked. Wayland lets no client ask; its key events carry the modifier
// state the compositor sent last, in which Caps Lock and Num Lock are locked modifiers, so
// there the state is known from the first key event on (Scroll Lock is no modifier and stays
// unknown). The offscreen platform tells nothing.

#include <QtGlobal>

#include <optional>

class QKeyEvent;

enum class LockKey { Caps, Num, Scroll };

// True while the lock is on, false while it is off, nothing when the platform cannot tell.
std::optional<bool> QueryLockKey(LockKey key);

// Takes note of the modifier state a key event carries, where the platform puts it there;
// true when that changes what QueryLockKey tells.
bool NoteKeyEventLocks(const QKeyEvent& event);

// The lock as the keyboard's native modifier bits show it (the X keyboard's real modifiers:
// Lock for Caps Lock, Mod2 for Num Lock); nothing for Scroll Lock.
std::optional<bool> LockFromModifierBits(quint32 bits, LockKey key);

#pragma once
// Notices to assistive technology that something it reads has changed, and a test seam that
// sees them. Qt passes a notice on only while an assistive technology listens (never under the
// offscreen platform), so tests watch the notices here. Production code never installs a hook.

#include <QAccessible>

#include <functional>

class QObject;

using AccessibleNoticeHook = std::function<void(QObject* object, QAccessible::Event type)>;

// Returns the hook it replaced; pass an empty function to remove the hook.
AccessibleNoticeHook AfxSetAccessibleNoticeHook(AccessibleNoticeHook hook);

// Sends the notice for the object to Qt, after the hook has seen it.
void AfxNotifyAccessible(QObject* object, QAccessible::Event type);

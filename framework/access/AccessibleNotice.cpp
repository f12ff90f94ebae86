/*
 * Passes accessibility events to Qt, showing each one first to a single process-wide hook.
 */
#include "framework/access/AccessibleNotice.h"

#include <utility>

namespace {

AccessibleNoticeHook& Hook() {
    static AccessibleNoticeHook hook;
    return hook;
}

}  // namespace

AccessibleNoticeHook AfxSetAccessibleNoticeHook(AccessibleNoticeHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

void AfxNotifyAccessible(QObject* object, QAccessible::Event type) {
    // Calling an empty std::function throws, hence the test.
    if (Hook()) Hook()(object, type);
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

/*
 * Deletes the accessible interface Qt holds for a widget, found by its unique id.
 */
#include "framework/access/AccessibleCache.h"

#include <QAccessible>
#include <QWidget>

void DropCachedInterface(QWidget& widget) {
    // The query makes an interface when none is cached; that one is deleted too.
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

/*
 * Re-parents the controls lying wholly inside a group box to that box, the first match winning, so
 * that a control's parent then yields its group title.
 */
#include "framework/GroupBoxes.h"

#include "framework/QtText.h"

#include <QGroupBox>

void NestInGroupBoxes(QWidget& dialog) {
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(control) != nullptr) continue;
        for (QGroupBox* box : boxes) {
            if (!box->geometry().contains(control->geometry())) continue;
            // Both positions are relative to the dialog: (15, 40) in a box at (10, 20) becomes (5,
            // 20).
            const QPoint inBox = control->pos() - box->pos();
            control->setParent(box);
            control->move(inBox);
            break;
        }
    }
}

std::string GroupTitleOf(const QWidget* control) {
    const auto* box = control != nullptr ? qobject_cast<const QGroupBox*>(control->parentWidget())
                                         : nullptr;
    return box != nullptr ? FromQString(box->title()) : std::string();
}

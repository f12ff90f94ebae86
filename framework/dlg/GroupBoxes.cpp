/*
 * Turns a flat dialog into one where each group box shares a panel with the controls inside its
 * frame. NestInGroupBoxes makes one panel per box and moves the controls; the panel carries a
 * marker property and, as its accessible name, the box's title. GroupFactory reads the marker to
 * give assistive technology a grouping interface, and GroupTitleOf reads both to find a control's
 * title. Geometry must be set beforehand, since it decides which controls belong to a box.
 */
#include "framework/dlg/GroupBoxes.h"

#include "framework/access/AccessibleCache.h"
#include "framework/base/QtText.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace {

constexpr const char* kGroupProperty = "afxAccessibleGroup";

// The panel as a group: named by the box's title, holding the controls but not the box that
// draws the frame (it would say the title a second time).
class GroupAccessible final : public QAccessibleWidget {
public:
    explicit GroupAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = Controls();
        if (index < 0 || index >= controls.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Built afresh on every call, so the count, the index and the child lookup follow the panel's
    // current children.
    QList<QWidget*> Controls() const {
        QList<QWidget*> controls;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QGroupBox*>(w) == nullptr) controls.push_back(w);
        }
        return controls;
    }
};

QAccessibleInterface* GroupFactory(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null leaves the object to Qt's other factories, since an installed factory is
    // asked about other objects too.
    if (widget == nullptr || !widget->property(kGroupProperty).toBool()) return nullptr;
    return new GroupAccessible(widget);
}

QWidget* MakePanel(QWidget& dialog, QGroupBox& box) {
    static const bool installed = [] {
        QAccessible::installFactory(GroupFactory);
        return true;
    }();
    static_cast<void>(installed);
    auto* panel = new QWidget(&dialog);
    panel->setGeometry(box.geometry());
    panel->setAccessibleName(box.title());
    // Needed before the panel's interface is queried: GroupFactory declines a panel without the
    // marker.
    panel->setProperty(kGroupProperty, true);
    DropCachedInterface(*panel);
    box.setParent(panel);
    box.move(0, 0);
    box.lower();
    return panel;
}

}  // namespace

void NestInGroupBoxes(QWidget& dialog) {
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QGroupBox* box : boxes) {
        // Read before MakePanel, which moves the box to (0, 0) of its panel.
        const QRect frame = box->geometry();
        QWidget* panel = MakePanel(dialog, *box);
        for (QWidget* control : controls) {
            if (qobject_cast<QGroupBox*>(control) != nullptr) continue;
            // A control already taken by an earlier box has another parent and stays there.
            if (control->parentWidget() != &dialog || !frame.contains(control->geometry())) {
                continue;
            }
            // Taken before setParent, which resets the position: a control at (25, 50) in a frame
            // at (10, 20) goes to (15, 30).
            const QPoint inPanel = control->pos() - frame.topLeft();
            control->setParent(panel);
            control->move(inPanel);
        }
        panel->lower();
    }
}

std::string GroupTitleOf(const QWidget* control) {
    const QWidget* panel = control != nullptr ? control->parentWidget() : nullptr;
    if (panel == nullptr || !panel->property(kGroupProperty).toBool()) return {};
    return FromQString(panel->accessibleName());
}

/*
 * Supplies the accessible interface for push and tool buttons through a factory that Qt consults
 * when it needs one. The interface keeps no copy of the button's data: role, state and name are
 * read from the live widget on each query. The radio role comes from a dynamic property on the
 * widget, so marking a button takes effect even when its interface already exists.
 */
#include "framework/access/AccessibleButton.h"

#include "framework/access/AccessibleText.h"
#include "framework/base/QtText.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr const char* kRadioProperty = "afxAccessibleRadio";

class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        // A button that was never marked has no such property; the invalid QVariant converts to
        // false and the role stays Button.
        return Button()->property(kRadioProperty).toBool() ? QAccessible::RadioButton
                                                           : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* button = Button();
        state.checkable = button->isCheckable();
        state.checked = button->isChecked();
        state.pressed = button->isDown() || button->isChecked();
        // Only QPushButton has a default flag; for a tool button the base class's value stands.
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            state.defaultButton = push->isDefault();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = Button()->accessibleName();
        if (!name.isEmpty()) return name;
        // A button text such as "&Save\tCtrl+S" is read as "Save".
        return ToQString(CleanCommandText(FromQString(Button()->text())));
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (Button()->isCheckable()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Checked before the base class too, so a disabled button refuses its inherited actions as
        // well.
        if (!widget()->isEnabled()) return;
        if (action == pressAction() || action == toggleAction()) {
            // click() itself flips a checkable button and emits its signals, so press and toggle
            // need no separate paths.
            Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Only buttons of exactly these classes: Qt's own subclasses keep their own interfaces.
QAccessibleInterface* ButtonFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QPushButton") && key != QLatin1String("QToolButton")) {
        return nullptr;
    }
    auto* button = qobject_cast<QAbstractButton*>(object);
    // Qt walks up the class hierarchy and asks once per class name. For a subclass the key
    // "QPushButton" still arrives, but className() names the subclass, so the request is declined.
    if (button == nullptr || key != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new ButtonAccessible(button);
}

}  // namespace

void MarkAccessibleRadio(QWidget* button) {
    button->setProperty(kRadioProperty, true);
}

void EnsureAccessibleButtons() {
    static const bool installed = [] {
        QAccessible::installFactory(ButtonFactory);
        return true;
    }();
    static_cast<void>(installed);
}

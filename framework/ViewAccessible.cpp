/*
 * Connects Qt's accessibility factory to views through a widget property that holds the view's
 * address. Binding sets the property and unbinding clears it; both drop the cached interface, so
 * the next request asks the factory again.
 */
#include "framework/ViewAccessible.h"

#include "framework/AccessibleCache.h"
#include "framework/View.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kViewProperty = "ravoAccessibleView";

QAccessibleInterface* ViewFactory(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QVariant bound = widget->property(kViewProperty);
    // Widgets without the property are left to other factories.
    if (!bound.isValid()) return nullptr;
    return static_cast<CView*>(bound.value<void*>())->CreateAccessibleInterface(widget);
}

}  // namespace

void BindAccessibleView(QWidget& widget, CView& view) {
    // The factory serves all views, so it is installed only at the first binding.
    static const bool installed = [] {
        QAccessible::installFactory(ViewFactory);
        return true;
    }();
    static_cast<void>(installed);
    widget.setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(&view)));
    // An interface made while the widget was being built is Qt's own.
    DropCachedInterface(widget);
}

void UnbindAccessibleView(QWidget& widget) {
    widget.setProperty(kViewProperty, QVariant());
    DropCachedInterface(widget);
}

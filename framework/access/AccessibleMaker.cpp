#include "framework/access/AccessibleMaker.h"

#include "framework/access/AccessibleCache.h"

#include <QAccessible>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {

constexpr const char* kMakerName = "afx-accessible-maker";

// Holds the maker as a child of its widget, so it goes when the widget goes.
class MakerHolder final : public QObject {
public:
    MakerHolder(QWidget& widget, AccessibleMaker maker)
        : QObject(&widget), m_maker(std::move(maker)) {
        setObjectName(QString::fromLatin1(kMakerName));
    }

    QAccessibleInterface* Make(QWidget* widget) const { return m_maker(widget); }

private:
    AccessibleMaker m_maker;
};

MakerHolder* HolderOf(const QWidget& widget) {
    return widget.findChild<MakerHolder*>(QString::fromLatin1(kMakerName),
                                          Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* Factory(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const MakerHolder* holder = widget ? HolderOf(*widget) : nullptr;
    return holder ? holder->Make(widget) : nullptr;
}

}  // namespace

void BindAccessibleMaker(QWidget& widget, AccessibleMaker maker) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    static_cast<void>(installed);
    delete HolderOf(widget);
    new MakerHolder(widget, std::move(maker));
    // An interface made while the widget was being built is Qt's own.
    DropCachedInterface(widget);
}

void UnbindAccessibleMaker(QWidget& widget) {
    delete HolderOf(widget);
    DropCachedInterface(widget);
}

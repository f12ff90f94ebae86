/*
 * Presents the view's boards to Qt's accessibility layer as a list with one item per board. The
 * list makes items on demand and registers them with Qt, keeping just their ids; an item stores
 * its place and asks the list for text and state each time. The list in turn asks the view for its
 * current boards, so nothing read out is cached.
 */
#include "app/ResultAccessible.h"

#include "app/RavoView.h"
#include "draw/ResultBoards.h"

#include <QString>

namespace {

QString ToText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One board of the list, read through the list at its place.
class BoardAccessible final : public QAccessibleInterface {
public:
    BoardAccessible(const ResultAccessible& list, int index) : m_list(list), m_index(index) {}

    // Items outlive the result they were made for: when a list of 10 boards shrinks to 4, items 4
    // to 9 become invalid, and they turn valid again if it grows.
    bool isValid() const override { return m_index < m_list.childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<ResultAccessible*>(&m_list);
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_list.BoardText(m_index) : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selected = m_list.IsBoardOnPath(m_index);
        if (!isValid()) state.invisible = true;
        return state;
    }

private:
    const ResultAccessible& m_list;
    int m_index;
};

}  // namespace

ResultAccessible::ResultAccessible(const CRavoView& view, QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::List), m_view(view) {}

ResultAccessible::~ResultAccessible() {
    // Registered interfaces belong to Qt's cache and are deleted through their ids. This must
    // happen here because each item holds a reference to this list.
    for (const QAccessible::Id id : m_items) QAccessible::deleteAccessibleInterface(id);
}

QString ResultAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return ToText(RowOf(m_view.m_nViewMode).spokenName);
    return QAccessibleWidget::text(t);
}

int ResultAccessible::childCount() const {
    return static_cast<int>(m_view.GetShownBoards().size());
}

QAccessibleInterface* ResultAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Fills all places up to the index, so that an item's position in m_items equals its place in
    // the list. With two items present, asking for index 4 makes items 2, 3 and 4.
    while (static_cast<int>(m_items.size()) <= index) {
        auto* item = new BoardAccessible(*this, static_cast<int>(m_items.size()));
        m_items.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(m_items[static_cast<std::size_t>(index)]);
}

int ResultAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (QAccessible::accessibleInterface(m_items[i]) == child) {
            // An item kept from a longer result is no longer reported as a child.
            return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

QAccessibleInterface* ResultAccessible::childAt(int /*x*/, int /*y*/) const {
    // Boards cannot be found by position; the items likewise report an empty rectangle.
    return nullptr;
}

QString ResultAccessible::BoardText(int index) const {
    // The bounds check and the access use this one copy of the boards, so they cannot disagree.
    const std::vector<ShownBoard> boards = m_view.GetShownBoards();
    if (index < 0 || index >= static_cast<int>(boards.size())) return {};
    return ToText(DescribeBoard(boards[static_cast<std::size_t>(index)]));
}

bool ResultAccessible::IsBoardOnPath(int index) const {
    const std::vector<ShownBoard> boards = m_view.GetShownBoards();
    return index >= 0 && index < static_cast<int>(boards.size()) &&
           boards[static_cast<std::size_t>(index)].onPath;
}

#pragma once
// The result view as assistive technology reads it: a list named after the drawing ("搜索树"
// or "移动序列") whose items are the boards in drawing order, each read out with its depth,
// its index, whether it is on the path and its nine cells.

#include <QAccessibleWidget>

#include <vector>

class CRavoView;

class ResultAccessible final : public QAccessibleWidget {
public:
    ResultAccessible(const CRavoView& view, QWidget* widget);
    ~ResultAccessible() override;

    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The text of the board at the index in drawing order; "" past the end.
    QString BoardText(int index) const;
    bool IsBoardOnPath(int index) const;

private:
    const CRavoView& m_view;
    // One interface per place in the list, made when first asked for and kept: an item reads
    // the board at its place whenever it is read, so a new result needs no new items.
    mutable std::vector<QAccessible::Id> m_items;
};

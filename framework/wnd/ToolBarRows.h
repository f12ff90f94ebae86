#pragma once
// Internal to framework/: the buttons of a floating toolbar in rows. The buttons keep their
// order and wrap to the next row where the width ends; a separator between two buttons of one
// row keeps its gap, one that falls at the end of a row is dropped.

#include <QRect>
#include <QSize>

#include <span>
#include <vector>

struct ToolBarItem {
    QSize size;
    bool separator = false;
};

struct ToolBarRows {
    std::vector<QRect> places;  // one per item; empty for a dropped separator
    QSize size{0, 0};           // the width of the widest row, the height of all
    int rows = 0;
};

// The rows no wider than `width` (a button wider than that still gets a row of its own).
ToolBarRows WrapToolBar(std::span<const ToolBarItem> items, int width);

// The narrowest arrangement in at most `rows` rows (at least one row, at most one per button).
ToolBarRows WrapToolBarInRows(std::span<const ToolBarItem> items, int rows);

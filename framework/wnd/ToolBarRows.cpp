#include "framework/wnd/ToolBarRows.h"

#include <algorithm>

namespace {

// The items of the row that starts with the button at `first`: up to (not including) the
// returned index. The first button always fits; a row never ends on a separator.
std::size_t RowEnd(std::span<const ToolBarItem> items, std::size_t first, int width) {
    int used = 0;
    std::size_t end = first;
    for (std::size_t i = first; i < items.size(); ++i) {
        used += items[i].size.width();
        if (items[i].separator) continue;
        if (used > width && i > first) break;
        end = i + 1;
    }
    return end;
}

int Buttons(std::span<const ToolBarItem> items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [](const ToolBarItem& item) { return !item.separator; }));
}

}  // namespace

ToolBarRows WrapToolBar(std::span<const ToolBarItem> items, int width) {
    ToolBarRows result;
    result.places.resize(items.size());
    std::size_t first = 0;
    int y = 0;
    while (first < items.size()) {
        // Separators between rows are dropped.
        while (first < items.size() && items[first].separator) ++first;
        if (first == items.size()) break;
        const std::size_t end = RowEnd(items, first, width);
        int x = 0;
        int height = 0;
        for (std::size_t i = first; i < end; ++i) height = std::max(height, items[i].size.height());
        for (std::size_t i = first; i < end; ++i) {
            result.places[i] = QRect(QPoint(x, y), QSize(items[i].size.width(), height));
            x += items[i].size.width();
        }
        result.size.setWidth(std::max(result.size.width(), x));
        y += height;
        ++result.rows;
        first = end;
    }
    result.size.setHeight(y);
    return result;
}

ToolBarRows WrapToolBarInRows(std::span<const ToolBarItem> items, int rows) {
    rows = std::clamp(rows, 1, std::max(1, Buttons(items)));
    int total = 0;
    for (const ToolBarItem& item : items) total += item.size.width();
    // The widest single row is the whole bar; try narrower widths until the rows run over.
    ToolBarRows best = WrapToolBar(items, total);
    for (int width = total - 1; width > 0; --width) {
        ToolBarRows narrower = WrapToolBar(items, width);
        if (narrower.rows > rows) break;
        if (narrower.size.width() < best.size.width()) best = std::move(narrower);
    }
    return best;
}

#pragma once
// Internal to framework/: the buttons of a floating toolbar, wrapped into as many rows as the
// panel's width holds (ToolBarRows.h). Each button shows its action, and so shares its
// enabled and checked state with the docked bar and the menu; its image has the docked bar's
// size. Assistive technology reads the panel as a toolbar named after the bar.

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QToolButton;
struct ToolBarItem;
struct ToolBarRows;

class ToolRowsPanel final : public QWidget {
public:
    // One item per action, nullptr for a separator; `decorate` gives a new button the name,
    // tooltip and prompt of the docked bar's.
    ToolRowsPanel(const QString& title, const std::vector<QAction*>& items, QSize iconSize,
                  const std::function<void(QToolButton&)>& decorate);

    // The buttons wrapped at `width`, and the narrowest arrangement in `rows` rows.
    ToolBarRows WrapAt(int width) const;
    ToolBarRows InRows(int rows) const;
    // The height of one row of buttons.
    int RowHeight() const;
    // The rows the buttons stand in now.
    int Rows() const { return m_rows; }
    // From now on the buttons stand in this many rows (as near as they go), however wide the
    // panel is; 0 wraps them where the width ends.
    void KeepRows(int rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<ToolBarItem> Items() const;
    void Place();

    std::vector<QWidget*> m_items;
    int m_rows = 0;
    int m_keptRows = 0;
};

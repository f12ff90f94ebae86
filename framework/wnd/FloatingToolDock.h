#pragma once
// Internal to framework/: the floating window of a toolbar, a floating QDockWidget holding the
// bar's buttons in rows (ToolRowsPanel.h). Its caption is the bar's title and its close box
// hides it. Resized by its border, it snaps to the rows its buttons make: a side picks the
// width, the top or bottom the number of rows. A double click on the caption docks the bar
// back where it was docked; let go over the drop zone of a side of the main window, it docks
// the bar there. Wherever it is let go, it stays wholly on the screen that holds most of it.

#include <QDockWidget>

#include <functional>

class QMainWindow;
class ToolRowsPanel;

class FloatingToolDock final : public QDockWidget {
public:
    struct Handlers {
        std::function<void()> dockBack;               // the caption was double-clicked
        std::function<void(Qt::ToolBarArea)> dockAt;  // let go over a side's drop zone
    };

    // Takes the panel; docks only at the sides in `allowed`.
    FloatingToolDock(QMainWindow& mainWindow, ToolRowsPanel* panel, Qt::ToolBarAreas allowed,
                     Handlers handlers);

    // Shows it with its top left corner at `where` (global), the buttons in one row.
    void FloatAt(QPoint where);
    ToolRowsPanel* Panel() const { return m_panel; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool OnCaption(QPoint pos) const;
    void HideFloatButton();
    // The window is never narrower than the whole caption needs.
    void KeepCaptionWhole();
    // Fits the window around the rows, keeping the side opposite a dragged one where it was.
    void SnapTo(QSize rows);
    void KeepOnScreen();
    void Plugged();

    QMainWindow& m_mainWindow;
    ToolRowsPanel* m_panel;
    Handlers m_handlers;
    QRect m_placed;  // the geometry after the last move or resize
    bool m_snapping = false;
    bool m_sized = false;
};

#pragma once
// Internal to framework/: the small frame a toolbar floats in. It has a caption with the bar's
// title and a close box, and a border: dragging the border resizes it, and its buttons wrap
// into as many rows as the new shape holds (the frame snaps to them). Dragging the caption moves
// it; released over a side of the main window it docks there; a double click on the caption
// docks it back where it was docked. The close box hides it. The frame never takes the keyboard
// from the main window.
//
// Where the platform does not let a window place itself (Wayland), the caption and the border
// hand the move and the resize to the compositor; docking is then by the double click.

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;
class QToolButton;
struct ToolBarItem;
struct ToolBarRows;

class FloatingToolFrame final : public QWidget {
public:
    struct Handlers {
        std::function<void()> dockBack;               // the caption was double-clicked
        std::function<void(Qt::ToolBarArea)> dockAt;  // released over a side of the window
        std::function<void(QToolButton&)> decorate;   // a new button, to look like the bar's
    };

    // One item per action, nullptr for a separator. The buttons show images of `iconSize`;
    // the frame docks at the sides in `allowed`.
    FloatingToolFrame(QMainWindow& mainWindow, const QString& title,
                      const std::vector<QAction*>& items, QSize iconSize,
                      Qt::ToolBarAreas allowed, Handlers handlers);
    ~FloatingToolFrame() override;

    // Lays the buttons out in this many rows (as near as they go) and fits the frame to them.
    void SetRows(int rows);
    int Rows() const { return m_rows; }

    // The parts, in the frame's coordinates.
    QRect CaptionRect() const;
    QWidget* CloseBox() const { return m_closeBox; }
    QToolBar* Panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Drag;
    Qt::Edges EdgesAt(QPoint pos) const;
    int CaptionHeight() const;
    std::vector<ToolBarItem> Items() const;
    // The frame's size around the rows, and the rows placed in the frame as it is.
    QSize FrameSize(const ToolBarRows& rows) const;
    void Place(const ToolBarRows& rows);
    void ResizeFrom(Qt::Edges edges, const QRect& start, QPoint delta);
    void DockIfOverASide(QPoint global);

    QMainWindow& m_mainWindow;
    Qt::ToolBarAreas m_allowed;
    Handlers m_handlers;
    QToolBar* m_panel;
    QWidget* m_closeBox;
    std::vector<QWidget*> m_items;
    int m_rows = 1;
    std::unique_ptr<Drag> m_drag;
};

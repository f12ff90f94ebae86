#pragma once
// A toolbar of a frame over QToolBar. Its buttons are the frame's command actions, so a button
// and its menu item share one enabled and checked state; the images come from the toolbar's
// strip. A button shows a tooltip only when its command string has a tooltip part, and puts its
// prompt into the status bar while the pointer rests on it (CBRS_FLYBY).
//
// Dragged by the gripper and let go over the drop zone of a side, the bar docks there at once;
// let go anywhere else, it floats in a window of its own (see FloatingToolDock.h) with the same
// buttons; from there it docks back at the side it came from, or at the side it is dragged to.
// Shown or hidden, it stays where it is, docked or floating.

#include "framework/base/AfxRes.h"
#include "framework/base/Geometry.h"
#include "framework/wnd/ControlBar.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class FloatingToolDock;
class QAction;
class QToolBar;
class QToolButton;

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    // Creates the bar in the parent frame at the side of the style's alignment. False when the
    // parent is not a frame with a window.
    bool CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = {},
                  UINT id = AFX_IDW_TOOLBAR);

    // Loads the buttons and the image strip of toolbar resource `id`. False when the bar does
    // not exist, the resource or its strip is missing, or the frame has no command actions.
    bool LoadToolBar(UINT id);

    // Makes the bar movable to the named sides and floatable.
    void EnableDocking(DWORD align) override;

    // The number of buttons, separators included.
    int GetCount() const;

    bool IsBarVisible() const override;
    void ShowBar(bool show) override;

    // Whether the bar floats in its own window now, and that window (nullptr before the bar
    // first floated).
    bool IsFloating() const { return m_floating; }
    QWidget* GetFloatingWindow() const;

private:
    class TooltipFilter;
    class DragEnd;
    QToolBar* Bar() const;
    // Gives a button of the bar (docked or floating) its name, tooltip and prompt.
    void DecorateButton(QToolButton& button) const;
    // Takes the bar that Qt has just left floating into a window of its own; a bar that Qt is
    // still settling into a drop zone stays docked.
    void Float();
    // Docks the bar back at its side, or at `area`.
    void Dock(std::optional<Qt::ToolBarArea> area);

    std::unique_ptr<TooltipFilter> m_tooltips;
    std::unique_ptr<DragEnd> m_dragEnd;
    QMainWindow* m_frame = nullptr;
    std::vector<QAction*> m_items;  // nullptr for a separator
    std::map<const QAction*, UINT> m_commands;
    QPointer<FloatingToolDock> m_dock;
    bool m_floating = false;
};

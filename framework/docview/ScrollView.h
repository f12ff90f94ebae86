#pragma once
// A view whose drawing is larger than its window: scroll bars over a QAbstractScrollArea, and
// OnDraw called with the origin moved by the scroll position, so the view draws in the
// coordinates of the whole scrollable area. A scroll moves the pixels already drawn and
// repaints only the strip that comes into view: the paint is clipped to it, and the device
// context tells OnDraw which part that is (RectVisible), so it may skip the rest.
//
// SetScrollSizes may be called from OnDraw (a view that sizes itself from its drawing). The
// bars are then updated once the paint is over, and a range that did not change changes
// nothing, so such a view settles after at most one more paint.

#include "framework/base/Geometry.h"
#include "framework/docview/View.h"

#include <memory>

class QAbstractScrollArea;
class QRect;

inline constexpr int MM_TEXT = 1;
// Leaves the page and line sizes to the view: a page is a tenth of the total, a line a tenth
// of a page.
inline constexpr CSize sizeDefault{0, 0};

class CScrollView : public CView {
public:
    CScrollView();
    ~CScrollView() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Sets the size of the scrollable area and the scroll steps. A bar that is no longer
    // needed goes back to 0; a position past the new range is pulled back to its end.
    void SetScrollSizes(int mapMode, CSize total, CSize page = sizeDefault,
                        CSize line = sizeDefault);

    CSize GetTotalSize() const;
    CPoint GetScrollPosition() const;

    void Invalidate() override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    class ScrollArea;
    friend class ScrollArea;

    // Draws the part of the viewport that needs it (viewport pixels).
    void Paint(const QRect& exposed);
    void UpdateBars();
    QAbstractScrollArea* Area() const;

    struct Sizes;
    std::unique_ptr<Sizes> m_sizes;
};

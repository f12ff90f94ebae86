/*
 * Scrolls a drawing larger than its window by moving the origin of the device context.
 * SetScrollSizes stores the sizes, UpdateBars turns them into bar ranges, and Paint shifts the
 * origin by the bar positions before calling OnDraw. The sizes and two flags live in Sizes, which
 * lets OnDraw itself change the sizes: the bars then follow after the paint.
 */
#include "framework/docview/ScrollView.h"

#include "framework/wnd/DC.h"
#include "framework/docview/ScrollKeys.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

class CScrollView::ScrollArea final : public QAbstractScrollArea {
public:
    ScrollArea(CScrollView& view, QWidget* parent) : QAbstractScrollArea(parent), m_view(view) {
        setFrameShape(QFrame::NoFrame);
        viewport()->setBackgroundRole(QPalette::Base);
        viewport()->setAutoFillBackground(true);
    }

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_view.Paint(static_cast<QPaintEvent*>(event)->rect());
            // The paint is complete; the base class must not handle it as well.
            return true;
        }
        // The ranges depend on the window size. When a bar appears or goes, the viewport resizes
        // and this runs again, computing the same ranges.
        if (event->type() == QEvent::Resize) m_view.UpdateBars();
        return QAbstractScrollArea::viewportEvent(event);
    }

    // Moves the pixels already drawn; only the strip that comes into view is repainted.
    void scrollContentsBy(int dx, int dy) override { viewport()->scroll(dx, dy); }

private:
    CScrollView& m_view;
};

struct CScrollView::Sizes {
    CSize total;
    CSize page;
    CSize line;
    bool painting = false;
    // Set while an update of the bars is queued, so several size changes in one paint queue only
    // one.
    bool barsPending = false;
};

CScrollView::CScrollView() : m_sizes(std::make_unique<Sizes>()) {}

CScrollView::~CScrollView() = default;

const MessageMap* CScrollView::GetThisMessageMap() {
    static const MessageMap map{&CView::GetThisMessageMap, {}};
    return &map;
}

QWidget* CScrollView::CreateViewWidget(QWidget* parent) {
    auto* area = new ScrollArea(*this, parent);
    AddScrollKeys(*area);
    return area;
}

QAbstractScrollArea* CScrollView::Area() const {
    return static_cast<QAbstractScrollArea*>(GetWidget());
}

void CScrollView::SetScrollSizes(int /*mapMode*/, CSize total, CSize page, CSize line) {
    // Page comes first because the default line derives from it: a total of 1000 gives a page of
    // 100 and a line of 10.
    if (page == sizeDefault) page = CSize{total.cx / 10, total.cy / 10};
    if (line == sizeDefault) line = CSize{page.cx / 10, page.cy / 10};
    Sizes& s = *m_sizes;
    // Unchanged sizes stop here, so an OnDraw that sets the same sizes at each paint causes no
    // further work.
    if (s.total == total && s.page == page && s.line == line) return;
    s.total = total;
    s.page = page;
    s.line = line;
    if (!s.painting) {
        UpdateBars();
        return;
    }
    // Changing the bars now would resize the viewport in the middle of its paint: do it once
    // the paint is over.
    if (s.barsPending || Area() == nullptr) return;
    s.barsPending = true;
    // The area is the context object, so Qt drops the queued call if the widget is destroyed
    // first.
    QMetaObject::invokeMethod(
        Area(),
        [this] {
            m_sizes->barsPending = false;
            UpdateBars();
        },
        Qt::QueuedConnection);
}

void CScrollView::UpdateBars() {
    QAbstractScrollArea* area = Area();
    if (area == nullptr) return;
    const CSize total = m_sizes->total;
    // The size as if no bar were shown, so the result does not depend on which bars are visible
    // now.
    const QSize full = area->maximumViewportSize();
    const int barWidth = area->verticalScrollBar()->sizeHint().width();
    const int barHeight = area->horizontalScrollBar()->sizeHint().height();
    bool needH = total.cx > full.width();
    bool needV = total.cy > full.height();
    // One bar takes room from the other direction. With 400 by 300 free, bars 15 thick and a total
    // of 500 by 290, the horizontal bar leaves 285, so the vertical one is needed too; the ranges
    // end at 115 and 5.
    if (needH && !needV) needV = total.cy > full.height() - barHeight;
    if (needV && !needH) needH = total.cx > full.width() - barWidth;
    const int visibleWidth = full.width() - (needV ? barWidth : 0);
    const int visibleHeight = full.height() - (needH ? barHeight : 0);

    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    h->setRange(0, needH ? total.cx - visibleWidth : 0);
    v->setRange(0, needV ? total.cy - visibleHeight : 0);
    h->setPageStep(std::max(1, m_sizes->page.cx));
    v->setPageStep(std::max(1, m_sizes->page.cy));
    h->setSingleStep(std::max(1, m_sizes->line.cx));
    v->setSingleStep(std::max(1, m_sizes->line.cy));
}

CSize CScrollView::GetTotalSize() const {
    return m_sizes->total;
}

CPoint CScrollView::GetScrollPosition() const {
    const QAbstractScrollArea* area = Area();
    if (area == nullptr) return {};
    return CPoint{area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void CScrollView::Invalidate() {
    // Drawing happens on the viewport, so that is the widget to repaint.
    if (QAbstractScrollArea* area = Area()) area->viewport()->update();
}

void CScrollView::Paint(const QRect& exposed) {
    QPainter painter(Area()->viewport());
    CDC dc(painter);
    // QRect's right and bottom are the last pixels inside, hence the added 1: a width of 100 from
    // 0 has right 99 and passes 100.
    dc.SetPaintRect(exposed.left(), exposed.top(), exposed.right() + 1, exposed.bottom() + 1);
    dc.ShiftOrigin(GetScrollPosition());
    // While this is set, SetScrollSizes stores new sizes but leaves the bars alone.
    m_sizes->painting = true;
    OnDraw(&dc);
    m_sizes->painting = false;
}

// The scroll view: default page and line sizes, bars that follow the range, the origin of
// OnDraw moved by the scroll position, a scroll that repaints only what comes into view, and
// a range set from inside a paint that settles.

#include "framework/docview/ScrollView.h"

#include "framework/docview/CreateContext.h"
#include "framework/wnd/DC.h"
#include "framework/docview/FrameWnd.h"
#include "tests/support/CaseName.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Draws one rectangle at a logical point and, when asked, sizes itself from its drawing. It
// notes whether the top and the bottom row of pixels of its window were being repainted.
class SizedView : public CScrollView {
public:
    // Every paint counts itself and overwrites the two row flags, so the flags describe the latest
    // paint only.
    void OnDraw(CDC* pDC) override {
        ++draws;
        pDC->Rectangle(500, 400, 520, 420);
        // Changes the range in the middle of a paint, the case the settling test needs. It comes
        // before the position is read, so the rows below use the position after the change.
        if (drawSize) SetScrollSizes(MM_TEXT, *drawSize);
        const CPoint pos = GetScrollPosition();
        const QWidget* viewport = static_cast<QAbstractScrollArea*>(GetWidget())->viewport();
        // Drawing uses logical coordinates, so the window's edges lie at scroll position plus
        // viewport size. Scrolled to y = 10 with a viewport 180 high, the top row is 10 to 11 and
        // the bottom row 189 to 190.
        const int right = pos.x + viewport->width();
        const int bottom = pos.y + viewport->height();
        topRowRepainted = pDC->RectVisible(pos.x, pos.y, right, pos.y + 1);
        bottomRowRepainted = pDC->RectVisible(pos.x, bottom - 1, right, bottom);
    }
    int draws = 0;
    // Empty means that painting leaves the range alone.
    std::optional<CSize> drawSize;
    bool topRowRepainted = false;
    bool bottomRowRepainted = false;
};

class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        CCreateContext context;
        // The view is handed over to the frame, and the fixture keeps a plain pointer that it does
        // not own. LoadFrame has to run before m_view is used.
        context.m_newView = [this] {
            auto view = std::make_unique<SizedView>();
            m_view = view.get();
            return view;
        };
        ASSERT_TRUE(m_frame.LoadFrame(0, &context));
        m_frame.InitialUpdateFrame(nullptr, FrameShow::Hidden);
        m_frame.GetWidget()->resize(300, 200);
        m_frame.ShowWindow(SW_SHOW);
        // A window that is not exposed gets no paint events, so the paint counts would mean
        // nothing. Settle then uses up the first paints, and a test starts with none pending.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.GetWidget()));
        Settle();
    }

    QAbstractScrollArea* Area() const {
        return static_cast<QAbstractScrollArea*>(m_view->GetWidget());
    }
    QScrollBar* H() const { return Area()->horizontalScrollBar(); }
    QScrollBar* V() const { return Area()->verticalScrollBar(); }
    // Moves the bars themselves, as a user would, so the view has to follow its scroll bars.
    void ScrollTo(int x, int y) const {
        H()->setValue(x);
        V()->setValue(y);
    }

    // Lets every queued paint and deferred bar update run; returns the paints that ran.
    int Settle() {
        // One handler can post further events, so a single pass is not enough. The number of
        // rounds is fixed, so a view that keeps repainting shows up as a high count.
        const int before = m_view->draws;
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        return m_view->draws - before;
    }

    CFrameWnd m_frame;
    SizedView* m_view = nullptr;
};

struct StepCase {
    const char* name;
    CSize total;
    CSize page;
    CSize line;
};

// Adds a parameter to the ScrollView fixture, so these cases share its window and helpers with the
// plain tests.
class DefaultSteps : public ScrollView, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DefaultSteps, PageIsATenthOfTheTotalAndLineATenthOfAPage) {
    const StepCase& c = GetParam();
    m_view->SetScrollSizes(MM_TEXT, c.total, sizeDefault, sizeDefault);
    Settle();
    EXPECT_EQ(m_view->GetTotalSize(), c.total);
    // The steps are checked even where no bar is needed, as with a total of 100 by 100 in this
    // window.
    EXPECT_EQ(H()->pageStep(), c.page.cx);
    EXPECT_EQ(V()->pageStep(), c.page.cy);
    EXPECT_EQ(H()->singleStep(), c.line.cx);
    EXPECT_EQ(V()->singleStep(), c.line.cy);
}

// Divisions drop the remainder and a line is at least 1: a height of 440 gives a page of 44 and a
// line of 4, while 90 gives 9 and then 0, raised to 1.
const StepCase kStepCases[] = {
    {"WideBoard", {1000, 500}, {100, 50}, {10, 5}},
    {"Square", {100, 100}, {10, 10}, {1, 1}},
    {"LineOfAtLeastOnePixel", {150, 90}, {15, 9}, {1, 1}},
    {"TallTree", {220, 440}, {22, 44}, {2, 4}},
};
INSTANTIATE_TEST_SUITE_P(Sizes, DefaultSteps, ::testing::ValuesIn(kStepCases), NameOfCase());

TEST_F(ScrollView, BarsTakeTheRangeAndSteps) {
    m_view->SetScrollSizes(MM_TEXT, {1000, 1000});
    Settle();
    // The furthest position is where the end of the drawing meets the edge of the viewport. The
    // viewport is measured, not assumed, because visible bars can take space from it.
    EXPECT_EQ(H()->maximum(), 1000 - Area()->viewport()->width());
    EXPECT_EQ(V()->maximum(), 1000 - Area()->viewport()->height());
    EXPECT_EQ(H()->pageStep(), 100);
    EXPECT_EQ(V()->singleStep(), 10);
}

TEST_F(ScrollView, PositionPastTheNewRangeIsPulledBack) {
    m_view->SetScrollSizes(MM_TEXT, {1000, 1000});
    ScrollTo(900, 900);
    m_view->SetScrollSizes(MM_TEXT, {400, 350});
    Settle();
    // Compared after settling, when the bars have their final maxima; the old position lies beyond
    // both.
    EXPECT_EQ(m_view->GetScrollPosition(), (CPoint{H()->maximum(), V()->maximum()}));
    EXPECT_EQ(H()->maximum(), 400 - Area()->viewport()->width());
    // Guards the check above: with a maximum of 0, a view that simply jumped to the origin would
    // pass as well.
    EXPECT_GT(V()->maximum(), 0);
}

TEST_F(ScrollView, BarNoLongerNeededGoesBackToZero) {
    m_view->SetScrollSizes(MM_TEXT, {1000, 1000});
    ScrollTo(300, 300);
    m_view->SetScrollSizes(MM_TEXT, {100, 100});
    Settle();
    EXPECT_EQ(m_view->GetScrollPosition(), (CPoint{0, 0}));
    EXPECT_FALSE(H()->isVisible());
    EXPECT_FALSE(V()->isVisible());
}

TEST_F(ScrollView, OnlyTheBarThatIsNeededShows) {
    // 150 fits the width even beside the vertical bar, so showing one bar does not force the
    // other.
    m_view->SetScrollSizes(MM_TEXT, {150, 1000});
    Settle();
    EXPECT_TRUE(V()->isVisible());
    EXPECT_FALSE(H()->isVisible());
    EXPECT_EQ(H()->maximum(), 0);
}

TEST_F(ScrollView, OnDrawGetsTheOriginMovedByTheScrollPosition) {
    m_view->SetScrollSizes(MM_TEXT, {1000, 1000});
    ScrollTo(450, 360);
    Settle();
    const QImage image = Area()->viewport()->grab().toImage();
    // The rectangle's corner at (500, 400) less the scroll position (450, 360) is pixel (50, 40).
    // Its right and bottom edges are exclusive, so the last outline pixel is (519, 419), seen at
    // (69, 59).
    EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::black)) << "logical (500, 400)";
    EXPECT_EQ(image.pixelColor(69, 59), QColor(Qt::black)) << "logical (519, 419)";
    EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::white));
}

TEST_F(ScrollView, RangeSetInsideAPaintSettlesAfterOneMorePaint) {
    m_view->SetScrollSizes(MM_TEXT, {100, 100});
    Settle();
    m_view->drawSize = CSize{1000, 800};
    m_view->Invalidate();
    // The first paint enlarges the range, and the bars that then appear change the viewport, which
    // may cost one more paint. Each paint sets the same size again, so an unchanged range must not
    // ask for another.
    const int paints = Settle();
    EXPECT_GE(paints, 1);
    EXPECT_LE(paints, 2);
    EXPECT_TRUE(V()->isVisible());
    EXPECT_EQ(Settle(), 0) << "no repaint loop";
    // The way back: the drawing now fits, so the bars must go without starting a loop either.
    m_view->drawSize = CSize{120, 90};
    m_view->Invalidate();
    EXPECT_LE(Settle(), 2);
    EXPECT_FALSE(V()->isVisible());
    EXPECT_EQ(Settle(), 0);
}

TEST_F(ScrollView, LineScrollRepaintsOnlyTheStripThatComesIntoView) {
    m_view->SetScrollSizes(MM_TEXT, {1000, 1000});
    Settle();
    V()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Exactly one paint is required before the flags are read, since a second one would overwrite
    // them. The step is 10 pixels, so only the 10 rows at the bottom are new.
    ASSERT_EQ(Settle(), 1);
    EXPECT_FALSE(m_view->topRowRepainted) << "moved, not drawn again";
    EXPECT_TRUE(m_view->bottomRowRepainted);
    V()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(Settle(), 1);
    EXPECT_TRUE(m_view->topRowRepainted);
    EXPECT_FALSE(m_view->bottomRowRepainted);
    // The counter-check: a full repaint sets both flags, so a false flag above really means a row
    // left out.
    m_view->Invalidate();
    ASSERT_EQ(Settle(), 1);
    EXPECT_TRUE(m_view->topRowRepainted && m_view->bottomRowRepainted) << "all of it";
}

TEST_F(ScrollView, InvalidateThroughTheWindowRepaintsTheDrawing) {
    // Calls through the base class, so Invalidate on a plain CWnd must still reach the area where
    // OnDraw paints.
    CWnd& wnd = *m_view;
    wnd.Invalidate();
    EXPECT_EQ(Settle(), 1);
}

}  // namespace

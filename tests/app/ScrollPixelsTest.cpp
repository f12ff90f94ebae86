// What the result view shows after full repaints and after line and page scrolls (which move
// the pixels already drawn and repaint only the strip that comes into view): after every step,
// the window shows exactly the drawing of the whole list cut to the window.

#include "tests/app/DocViewFixture.h"

#include "framework/wnd/DC.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/ResultTestUtil.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The 286-node GaveUp search, the largest tree the program draws.
constexpr std::string_view kLargestTreeStart = "5 0 1/7 3 2/8 6 4";
constexpr std::int32_t kWideValue = -2147483647;

enum class Tree { Largest, WideValues };

// Ten rows of boards whose values are wider than their boxes: each text runs into the gap
// after its board and under the next board.
NodeList WideValues() {
    NodeList nodes;
    for (int depth = 0; depth < 10; ++depth) {
        for (int index = 0; index < 12; ++index) {
            auto node = MakeNode(depth, index, index == 0 ? OnPath::Yes : OnPath::No);
            Board board{};
            board.cells = {kWideValue, 2, kWideValue, 4, 0, kWideValue, 7, 8, kWideValue};
            node->SetBoard(board);
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

NodeList Nodes(Tree tree) {
    return tree == Tree::Largest ? Solve(kLargestTreeStart) : WideValues();
}

enum class Bar { Horizontal, Vertical };

// One step: a scroll action on a bar, or (bar unused) a jump to a position given in
// thousandths of the range, followed by a repaint of the whole window.
struct Step {
    std::optional<QAbstractSlider::SliderAction> action;
    Bar bar = Bar::Vertical;
    int permilleX = 0;
    int permilleY = 0;
};

Step Repaint(int permilleX, int permilleY) {
    return Step{std::nullopt, Bar::Vertical, permilleX, permilleY};
}
Step Scroll(Bar bar, QAbstractSlider::SliderAction action) {
    return Step{action, bar};
}

std::vector<Step> Repeat(std::vector<Step> steps, int times) {
    std::vector<Step> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr auto kLineAdd = QAbstractSlider::SliderSingleStepAdd;
constexpr auto kLineSub = QAbstractSlider::SliderSingleStepSub;
constexpr auto kPageAdd = QAbstractSlider::SliderPageStepAdd;
constexpr auto kPageSub = QAbstractSlider::SliderPageStepSub;

// The tree's scroll range ends at its last board, so a window narrower than the largest tree's
// range is needed to scroll it sideways.
constexpr QSize kTall(500, 600);
constexpr QSize kNarrow(200, 400);

struct PixelCase {
    std::string name;
    Tree tree;
    QSize frame;
    std::vector<Step> steps;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollPixels : public DocViewTest, public ::testing::WithParamInterface<PixelCase> {
protected:
    QScrollBar* BarOf(Bar bar) const {
        return bar == Bar::Horizontal ? Area()->horizontalScrollBar()
                                      : Area()->verticalScrollBar();
    }

    void Do(const Step& step) {
        if (step.action) {
            BarOf(step.bar)->triggerAction(*step.action);
        } else {
            const QScrollBar* h = BarOf(Bar::Horizontal);
            const QScrollBar* v = BarOf(Bar::Vertical);
            ScrollTo(h->maximum() * step.permilleX / 1000, v->maximum() * step.permilleY / 1000);
            View().Invalidate();
        }
        Settle();
    }

    // What the window shows: the pixels on the screen, not a fresh drawing of the widget.
    QImage Window() const {
        QWidget* viewport = Area()->viewport();
        QWidget* window = viewport->window();
        const QPoint at = viewport->mapTo(window, QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A drawing of the whole list, cut to the window at the scroll position.
    QImage Expected(const NodeList& nodes) const {
        const QWidget* viewport = Area()->viewport();
        const CPoint pos = View().GetScrollPosition();
        QImage whole = WhiteImage(pos.x + viewport->width(), pos.y + viewport->height());
        {
            QPainter painter(&whole);
            CDC dc(painter);
            DrawResult(dc, nodes, ViewMode::Tree);
        }
        return whole.copy(pos.x, pos.y, viewport->width(), viewport->height());
    }
};

TEST_P(ScrollPixels, EveryStepShowsTheWholeDrawingCutToTheWindow) {
    const NodeList nodes = Nodes(GetParam().tree);
    Frame().GetWidget()->resize(GetParam().frame);
    Doc().ReplaceResults(Nodes(GetParam().tree));
    Doc().UpdateAllViews(nullptr, 0);
    Settle();
    ASSERT_EQ(Window(), Expected(nodes)) << "before the first step";
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        if (step.action) {
            ASSERT_GT(BarOf(step.bar)->maximum(), 0) << "step " << i;
        }
        Do(step);
        const CPoint pos = View().GetScrollPosition();
        ASSERT_EQ(Window(), Expected(nodes))
            << "after step " << i << ", at (" << pos.x << ", " << pos.y << ")";
    }
}

const PixelCase kPixelCases[] = {
    {"FullRepaintTopLeft", Tree::Largest, kTall, {Repaint(0, 0)}},
    {"FullRepaintMiddle", Tree::Largest, kTall, {Repaint(500, 500)}},
    {"FullRepaintBottomRight", Tree::Largest, kNarrow, {Repaint(1000, 1000)}},
    {"FullRepaintOddOffset", Tree::Largest, kNarrow, {Repaint(13, 777)}},
    {"LinesDown", Tree::Largest, kTall, Repeat({Scroll(Bar::Vertical, kLineAdd)}, 15)},
    {"LinesRight", Tree::Largest, kNarrow, Repeat({Scroll(Bar::Horizontal, kLineAdd)}, 15)},
    {"PagesDownThenLinesUp", Tree::Largest, kTall,
     Join({Repeat({Scroll(Bar::Vertical, kPageAdd)}, 4),
           Repeat({Scroll(Bar::Vertical, kLineSub)}, 7)})},
    {"PagesRightThenLinesLeft", Tree::Largest, kNarrow,
     Join({Repeat({Scroll(Bar::Horizontal, kPageAdd)}, 4),
           Repeat({Scroll(Bar::Horizontal, kLineSub)}, 7)})},
    {"DiagonalLinesAndPages", Tree::Largest, kNarrow,
     Repeat({Scroll(Bar::Horizontal, kLineAdd), Scroll(Bar::Vertical, kLineAdd),
             Scroll(Bar::Vertical, kPageAdd), Scroll(Bar::Horizontal, kPageAdd)},
            4)},
    {"ToTheEndAndBackByPages", Tree::Largest, kNarrow,
     Join({{Scroll(Bar::Vertical, QAbstractSlider::SliderToMaximum),
            Scroll(Bar::Horizontal, QAbstractSlider::SliderToMaximum)},
           Repeat({Scroll(Bar::Vertical, kPageSub), Scroll(Bar::Horizontal, kPageSub)}, 3)})},
    {"WideValuesFullRepaintOddOffset", Tree::WideValues, kTall, {Repaint(321, 654)}},
    {"WideValuesLinesRight", Tree::WideValues, kTall,
     Repeat({Scroll(Bar::Horizontal, kLineAdd)}, 30)},
    {"WideValuesLinesDown", Tree::WideValues, kTall, Repeat({Scroll(Bar::Vertical, kLineAdd)}, 30)},
};
INSTANTIATE_TEST_SUITE_P(Scrolls, ScrollPixels, ::testing::ValuesIn(kPixelCases),
                         [](const ::testing::TestParamInfo<PixelCase>& info) {
                             return info.param.name;
                         });

}  // namespace

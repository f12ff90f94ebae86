// Drawing the largest tree (a GaveUp result of 286 nodes): the view's own drawing into an
// offscreen image, the result view in the program's window size repainted whole at the top
// left and scrolled down by one line, against a bare QPainter loop that draws the same boxes
// and texts into an image of the whole tree.

#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "draw/ResultDrawing.h"
#include "framework/wnd/DC.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/FrameWnd.h"
#include "framework/base/ResourceSet.h"
#include "res/RavoResources.h"
#include "res/ResourceIds.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

NodeList LargestTree() {
    CPuzzleSolver solver;
    solver.CreateRoot(Board{{5, 0, 1, 7, 3, 2, 8, 6, 4}}, Board{{1, 2, 3, 4, 5, 6, 7, 8, 0}});
    return *solver.Run();
}

QImage Canvas(const NodeList& nodes) {
    const CSize extent = *ResultExtent(nodes, ViewMode::Tree);
    QImage image(extent.cx, extent.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void DrawView(QImage& image, const NodeList& nodes) {
    QPainter painter(&image);
    CDC dc(painter);
    DrawResult(dc, nodes, ViewMode::Tree);
}

// The same boxes and texts with QPainter alone: no device context, no UTF-8 conversion.
void DrawBare(QImage& image, const NodeList& nodes) {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    const QFontMetrics metrics(painter.font());
    for (const auto& node : nodes) {
        const QColor color = node->IsOnPath() ? QColor(255, 0, 0) : QColor(0, 0, 0);
        const int left = node->GetIndex() * 70 + 10;
        int y = node->GetDepth() * 70 + 10;
        for (int row = 0; row < kBoardSide; ++row, y += 20) {
            for (int col = 0, x = left; col < kBoardSide; ++col, x += 20) {
                painter.setPen(Qt::black);
                painter.drawRect(x - 1, y - 1, 20, 20);
                const std::int32_t v = node->GetCell(row, col);
                const QString text = v == 0 ? QStringLiteral("  ") : QString::number(v) + ' ';
                painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                                 Qt::white);
                painter.setPen(color);
                painter.drawText(x, y + metrics.ascent(), text);
            }
        }
    }
}

void ViewDrawing(benchmark::State& state) {
    const NodeList nodes = LargestTree();
    QImage image = Canvas(nodes);
    for (auto _ : state) DrawView(image, nodes);
    state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(ViewDrawing)->Unit(benchmark::kMicrosecond);

void BareQPainter(benchmark::State& state) {
    const NodeList nodes = LargestTree();
    QImage image = Canvas(nodes);
    for (auto _ : state) DrawBare(image, nodes);
}
BENCHMARK(BareQPainter)->Unit(benchmark::kMicrosecond);

// The result view as the program ties it, in the program's default window size, showing the
// largest tree at the top left. It counts its drawing passes.
class CountingView : public CRavoView {
public:
    void OnDraw(CDC* pDC) override {
        ++draws;
        CRavoView::OnDraw(pDC);
    }
    int draws = 0;
};

class ShownTree {
public:
    ShownTree()
        : m_template(
              IDR_MAINFRAME, [] { return std::make_unique<CRavoDoc>(); },
              [] { return std::make_unique<CFrameWnd>(); },
              [] { return std::make_unique<CountingView>(); }) {
        m_template.OpenDocumentFile(nullptr);
        m_template.GetFrame()->GetWidget()->resize(800, 600);
        auto* doc = static_cast<CRavoDoc*>(m_template.GetFirstDoc());
        doc->ReplaceResults(LargestTree());
        doc->UpdateAllViews(nullptr, 0);
        Settle();
    }

    CountingView& View() const {
        return *static_cast<CountingView*>(m_template.GetFrame()->GetActiveView());
    }
    QAbstractScrollArea& Area() const {
        return *static_cast<QAbstractScrollArea*>(View().GetWidget());
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

private:
    CSingleDocTemplate m_template;
};

// Only the program's first New opens no dialog, so one window serves every run. It goes before
// the application does (main resets it): widgets cannot outlive their application.
std::unique_ptr<ShownTree>& TreeSlot() {
    static std::unique_ptr<ShownTree> tree;
    return tree;
}

ShownTree& TheTree() {
    std::unique_ptr<ShownTree>& tree = TreeSlot();
    if (!tree) tree = std::make_unique<ShownTree>();
    return *tree;
}

void ViewFullRepaint(benchmark::State& state) {
    ShownTree& tree = TheTree();
    tree.Area().verticalScrollBar()->setValue(0);
    ShownTree::Settle();
    QWidget* viewport = tree.Area().viewport();
    const int before = tree.View().draws;
    for (auto _ : state) viewport->repaint();
    state.counters["draws"] = benchmark::Counter(tree.View().draws - before,
                                                 benchmark::Counter::kAvgIterations);
    state.counters["width"] = viewport->width();
    state.counters["height"] = viewport->height();
}
BENCHMARK(ViewFullRepaint)->Unit(benchmark::kMicrosecond);

void ViewLineScrolled(benchmark::State& state) {
    ShownTree& tree = TheTree();
    QScrollBar* bar = tree.Area().verticalScrollBar();
    const int before = tree.View().draws;
    for (auto _ : state) {
        if (bar->value() == bar->maximum()) {
            state.PauseTiming();
            bar->setValue(0);
            ShownTree::Settle();
            state.ResumeTiming();
        }
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCoreApplication::sendPostedEvents();
    }
    state.counters["draws"] = benchmark::Counter(tree.View().draws - before,
                                                 benchmark::Counter::kAvgIterations);
    state.counters["line"] = bar->singleStep();
}
BENCHMARK(ViewLineScrolled)->Unit(benchmark::kMicrosecond);

// Both loops must paint the same pixels, or the comparison means nothing.
bool SamePixels() {
    const NodeList nodes = LargestTree();
    QImage view = Canvas(nodes);
    QImage bare = Canvas(nodes);
    DrawView(view, nodes);
    DrawBare(bare, nodes);
    return view == bare;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AfxSetResourceSet(&RavoResources());  // the window is the program's, menu bar included
    if (!SamePixels()) {
        std::fprintf(stderr, "draw_bench: the bare loop does not paint what the view paints\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TreeSlot().reset();
    return 0;
}

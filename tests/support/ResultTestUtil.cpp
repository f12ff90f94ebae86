/*
 * Builds node lists, either by a real search or node by node, and paints them offscreen for pixel
 * checks.
 */
#include "tests/support/ResultTestUtil.h"

#include "framework/wnd/DC.h"
#include "tests/support/PixelUtil.h"
#include "tests/support/BoardTestUtil.h"

#include <QPainter>

#include <optional>

NodeList Solve(std::string_view start, std::string_view goal) {
    CPuzzleSolver solver;
    solver.CreateRoot(B(start), B(goal));
    std::optional<NodeList> nodes = solver.Run();
    // A search without a result becomes an empty list, so callers need no optional.
    return nodes ? std::move(*nodes) : NodeList{};
}

std::unique_ptr<CPuzzleNode> MakeNode(int depth, int index, OnPath onPath) {
    auto node = std::make_unique<CPuzzleNode>();
    // The nodes share one board; only depth, index and path mark tell them apart.
    node->SetBoard(B(kGoal));
    node->SetDepth(depth);
    node->SetIndex(index);
    if (onPath == OnPath::Yes) node->MarkOnPath();
    return node;
}

QImage Render(const NodeList& nodes, ViewMode mode) {
    // A list without an extent still gets a 100 by 100 canvas.
    const CSize size = ResultExtent(nodes, mode).value_or(CSize{100, 100});
    QImage image = WhiteImage(size.cx, size.cy);
    QPainter painter(&image);
    CDC dc(painter);
    DrawResult(dc, nodes, mode);
    return image;
}

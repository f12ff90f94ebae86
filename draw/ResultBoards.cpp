/*
 * Turns search nodes into words: a filter over the node list makes one ShownBoard for each board
 * shown, and DescribeBoard reads such a record out through BoardText. The filter and the label
 * rule repeat those of the drawing code, so a change to either there belongs here too, or the
 * words and the picture drift apart.
 */
#include "draw/ResultBoards.h"

#include "draw/HeightNotes.h"
#include "res/CellNames.h"

namespace {

std::string CellWord(std::int32_t value) {
    return value == 0 ? std::string(kBlankCellName) : std::to_string(value);
}

}  // namespace

std::string BoardText(const Board& cells) {
    std::string text;
    for (int row = 0; row < kBoardSide; ++row) {
        if (row > 0) text += "，";
        for (int col = 0; col < kBoardSide; ++col) {
            if (col > 0) text += ' ';
            text += CellWord(cells.at(row, col));
        }
    }
    return text;
}

std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, const ViewModeRow& row,
                                             std::span<const std::int32_t> heights) {
    // Heights pair with nodes by list position, so a span of another length leaves every board
    // without its h.
    const bool labelled = row.labels == BoardLabels::Height && heights.size() == nodes.size();
    std::vector<ShownBoard> boards;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CPuzzleNode& node = *nodes[i];
        const bool onPath = node.IsOnPath() != 0;
        if (row.boards == ShownBoards::Path && !onPath) continue;
        boards.push_back({node.GetDepth(), node.GetIndex(), onPath, node.GetBoard()});
        // The place in the full list counts, not the place among the boards kept: if only nodes 0
        // and 3 are on the path, the second board takes heights[3].
        if (labelled) boards.back().height = heights[i];
    }
    return boards;
}

std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, ViewMode mode,
                                             std::span<const std::int32_t> heights) {
    return BoardsInDrawingOrder(nodes, RowOf(mode), heights);
}

std::string DescribeBoard(const ShownBoard& board) {
    std::string text = "深度 " + std::to_string(board.depth) + "，序号 " +
                       std::to_string(board.index) +
                       (board.onPath ? "，在路径上：" : "，不在路径上：") + BoardText(board.cells);
    if (board.height) text += "，" + HeightText(*board.height);
    return text;
}

#include "draw/ResultBoards.h"

#include "res/CellNames.h"

namespace {

std::string CellWord(std::int32_t value) {
    return value == 0 ? std::string(kBlankCellName) : std::to_string(value);
}

std::string CellsText(const Board& cells) {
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

}  // namespace

std::vector<ShownBoard> BoardsInDrawingOrder(const NodeList& nodes, ViewMode mode) {
    std::vector<ShownBoard> boards;
    for (const std::unique_ptr<CPuzzleNode>& node : nodes) {
        const bool onPath = node->IsOnPath() != 0;
        if (mode == ViewMode::Result && !onPath) continue;
        boards.push_back({node->GetDepth(), node->GetIndex(), onPath, node->GetBoard()});
    }
    return boards;
}

std::string DescribeBoard(const ShownBoard& board) {
    return "深度 " + std::to_string(board.depth) + "，序号 " + std::to_string(board.index) +
           (board.onPath ? "，在路径上：" : "，不在路径上：") + CellsText(board.cells);
}

/*
 * Turns a finished search into output: a plain listing with one line per node, or a single JSON
 * object. Both writers read the nodes in list order and take their words from the same name
 * functions, so outcome and state are spelled alike in the two formats. The JSON writer goes
 * through the list twice, first for all nodes and then for the boards on the path.
 */
#include "tools/ResultWriter.h"

#include <ostream>

const char* OutcomeName(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::Found: return "Found";
        case SearchOutcome::Exhausted: return "Exhausted";
        case SearchOutcome::GaveUp: return "GaveUp";
        case SearchOutcome::Mismatch: return "Mismatch";
        case SearchOutcome::NoBlank: return "NoBlank";
    }
    // Reached only by a value outside the cases above, so a caller gets a printable word rather
    // than a null pointer.
    return "Unknown";
}

const char* StateName(NodeState state) {
    switch (state) {
        case NodeState::Duplicate: return "Duplicate";
        case NodeState::Generated: return "Generated";
        case NodeState::Chosen: return "Chosen";
    }
    return "Unknown";
}

void WriteText(std::ostream& out, const SearchReport& report) {
    out << OutcomeName(report.outcome) << ' ' << report.nodes.size() << '\n';
    for (const auto& node : report.nodes) {
        out << node->GetDepth() << ' ' << node->GetIndex() << ' ' << StateName(node->GetState())
            << ' ' << node->IsOnPath();
        for (std::int32_t cell : node->GetBoard().cells) out << ' ' << cell;
        out << '\n';
    }
}

namespace {

void WriteJsonBoard(std::ostream& out, const Board& board) {
    out << '[';
    for (int row = 0; row < kBoardSide; ++row) {
        // The comma goes in front of each row but the first, which gives
        // [[1,2,3],[4,5,6],[7,8,0]].
        out << (row ? ",[" : "[");
        for (int col = 0; col < kBoardSide; ++col) out << (col ? "," : "") << board.at(row, col);
        out << ']';
    }
    out << ']';
}

void WriteJsonNode(std::ostream& out, const CPuzzleNode& node) {
    out << "{\"depth\":" << node.GetDepth() << ",\"index\":" << node.GetIndex()
        << ",\"state\":\"" << StateName(node.GetState())
        << "\",\"onpath\":" << (node.IsOnPath() ? "true" : "false") << ",\"board\":";
    WriteJsonBoard(out, node.GetBoard());
    out << '}';
}

}  // namespace

void WriteJson(std::ostream& out, const SearchReport& report) {
    out << "{\"outcome\":\"" << OutcomeName(report.outcome) << "\",\"count\":"
        << report.nodes.size() << ",\"nodes\":[";
    // Empty before the first element and a comma afterwards, so an empty list gives [].
    const char* separator = "";
    for (const auto& node : report.nodes) {
        out << separator;
        WriteJsonNode(out, *node);
        separator = ",";
    }
    out << "],\"path\":[";
    // Reset, or the path array would open with the comma left over from the nodes.
    separator = "";
    for (const auto& node : report.nodes) {
        // Path boards come out in list order; no parent links are followed.
        if (!node->IsOnPath()) continue;
        out << separator;
        WriteJsonBoard(out, node->GetBoard());
        separator = ",";
    }
    out << "]}\n";
}

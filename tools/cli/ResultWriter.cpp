/*
 * Turns the report of one search into output, as lines of text or as one JSON object. Both writers
 * walk the node list in its own order, so a node's text line and its entry in "nodes" hold the
 * same place. An optimal answer has three states: a null pointer writes nothing, an answer without
 * a path writes "none" or null, and a path writes its moves and boards.
 */
#include "tools/cli/ResultWriter.h"

#include "tools/cli/SearchJson.h"

#include <nlohmann/json.hpp>

#include <ostream>

const char* OutcomeName(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::Found: return "Found";
        case SearchOutcome::Exhausted: return "Exhausted";
        case SearchOutcome::GaveUp: return "GaveUp";
        case SearchOutcome::Mismatch: return "Mismatch";
        case SearchOutcome::NoBlank: return "NoBlank";
    }
    // Reached when the value is none of the enumerators above. The switch has no default, so a
    // compiler can warn when an enumerator is added without a name.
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

namespace {

// The separator passed in goes before the first cell alone: "" begins a line, " " goes on after a
// node's fields.
void WriteCells(std::ostream& out, const Board& board, const char* separator) {
    for (std::int32_t cell : board.cells) {
        out << separator << cell;
        separator = " ";
    }
}

void WriteOptimalText(std::ostream& out, const OptimalAnswer& optimal) {
    if (!optimal.path) {
        out << "Optimal none\n";
        return;
    }
    // The path counts the start as well, so three boards give "Optimal 2". A path that is present
    // must hold at least one board, since size() is unsigned.
    out << "Optimal " << optimal.path->size() - 1 << '\n';
    for (const Board& board : *optimal.path) WriteBoardLine(out, board);
}

}  // namespace

void WriteBoardLine(std::ostream& out, const Board& board) {
    WriteCells(out, board, "");
    out << '\n';
}

void WriteText(std::ostream& out, const SearchReport& report) {
    out << OutcomeName(report.outcome) << ' ' << report.nodes.size() << '\n';
    for (const auto& node : report.nodes) {
        out << node->GetDepth() << ' ' << node->GetIndex() << ' ' << StateName(node->GetState())
            << ' ' << node->IsOnPath();
        WriteCells(out, node->GetBoard(), " ");
        out << '\n';
    }
    if (report.optimal) WriteOptimalText(out, *report.optimal);
}

namespace {

JsonValue NodeJson(const CPuzzleNode& node) {
    return {{"depth", node.GetDepth()},
            {"index", node.GetIndex()},
            {"state", StateName(node.GetState())},
            {"onpath", node.IsOnPath() != 0},
            {"board", BoardRowsJson(node.GetBoard())}};
}

JsonValue OptimalJson(const OptimalAnswer& optimal) {
    if (!optimal.path) return nullptr;
    return {{"moves", optimal.path->size() - 1}, {"path", BoardListJson(*optimal.path)}};
}

}  // namespace

void WriteJson(std::ostream& out, const SearchReport& report) {
    JsonValue nodes = JsonValue::array();
    // Gathered in the same pass as the nodes, so the boards on the path stand in list order.
    JsonValue path = JsonValue::array();
    for (const auto& node : report.nodes) {
        nodes.push_back(NodeJson(*node));
        if (node->IsOnPath()) path.push_back(BoardRowsJson(node->GetBoard()));
    }
    JsonValue object{{"outcome", OutcomeName(report.outcome)},
                     {"count", report.nodes.size()},
                     {"nodes", std::move(nodes)},
                     {"path", std::move(path)}};
    if (report.optimal) object["optimal"] = OptimalJson(*report.optimal);
    out << JsonText(object) << '\n';
}

#include "tools/cli/SearchJson.h"

#include "search/SearchChoice.h"

#include <ostream>

namespace {

void WriteOrder(std::ostream& out, const std::vector<ScoredBoard>& order) {
    out << '[';
    const char* separator = "";
    for (const ScoredBoard& scored : order) {
        out << separator << "{\"board\":";
        WriteJsonRows(out, scored.board);
        out << ",\"g\":" << scored.g << ",\"h\":" << scored.h << '}';
        separator = ",";
    }
    out << ']';
}

void WritePath(std::ostream& out, const std::vector<Board>& path) {
    out << '[';
    const char* separator = "";
    for (const Board& board : path) {
        out << separator;
        WriteJsonRows(out, board);
        separator = ",";
    }
    out << ']';
}

}  // namespace

void WriteJsonRows(std::ostream& out, const Board& board) {
    out << '[';
    for (int row = 0; row < kBoardSide; ++row) {
        out << (row ? ",[" : "[");
        for (int col = 0; col < kBoardSide; ++col) out << (col ? "," : "") << board.at(row, col);
        out << ']';
    }
    out << ']';
}

void WriteSearchJson(std::ostream& out, const SearchResult& result, std::string_view algorithm,
                     std::optional<Heuristic> heuristic) {
    out << "{\"algorithm\":\"" << algorithm << "\",\"heuristic\":";
    if (heuristic) out << '"' << HeuristicRowOf(*heuristic).word << '"';
    else out << "null";
    out << ",\"outcome\":\"" << SearchEndName(result.outcome) << "\",\"moves\":";
    if (result.outcome == SearchEnd::Found) out << result.moves;
    else out << "null";
    out << ",\"expanded\":" << result.expanded << ",\"generated\":" << result.generated
        << ",\"path\":";
    WritePath(out, result.path);
    out << ",\"order\":";
    WriteOrder(out, result.order);
    out << '}';
}

#include "tools/cli/SearchJson.h"

#include "search/estimates/EstimateRow.h"
#include "search/searches/Searches.h"

#include <ostream>

namespace {

void WriteOrder(std::ostream& out, const std::vector<TakenBoard>& order) {
    out << '[';
    const char* separator = "";
    for (const TakenBoard& scored : order) {
        out << separator << "{\"board\":";
        WriteJsonRows(out, UnpackBoard(scored.code));
        out << ",\"g\":" << scored.g << ",\"h\":" << scored.h << '}';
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

void WriteJsonBoardList(std::ostream& out, const std::vector<Board>& boards) {
    out << '[';
    const char* separator = "";
    for (const Board& board : boards) {
        out << separator;
        WriteJsonRows(out, board);
        separator = ",";
    }
    out << ']';
}

SearchSummary SummaryOf(const SearchResult& result, const SearchRequest& request) {
    SearchSummary summary;
    summary.algorithm = request.search->word;
    if (request.search->takesEstimate) summary.heuristic = request.estimate->info.word;
    if (request.search->takesWeight) summary.weight = FormatWeight(request.weight);
    summary.outcome = SearchEndName(result.outcome);
    if (result.outcome == SearchEnd::Found) summary.moves = result.moves;
    summary.expanded = result.expanded;
    summary.generated = result.generated;
    return summary;
}

void WriteSummaryFields(std::ostream& out, const SearchSummary& summary) {
    out << "\"algorithm\":\"" << summary.algorithm << "\",\"heuristic\":";
    if (!summary.heuristic.empty()) out << '"' << summary.heuristic << '"';
    else out << "null";
    if (summary.weight) out << ",\"weight\":" << *summary.weight;
    out << ",\"outcome\":\"" << summary.outcome << "\",\"moves\":";
    if (summary.moves) out << *summary.moves;
    else out << "null";
    out << ",\"expanded\":" << summary.expanded << ",\"generated\":" << summary.generated;
}

void WriteSearchJson(std::ostream& out, const SearchResult& result, const SearchRequest& request) {
    out << '{';
    WriteSummaryFields(out, SummaryOf(result, request));
    out << ",\"path\":";
    WriteJsonBoardList(out, result.path);
    out << ",\"order\":";
    WriteOrder(out, result.order);
    out << '}';
}

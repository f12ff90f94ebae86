#include "tools/replay/DescentData.h"

#include "draw/HeightNotes.h"
#include "draw/OutcomeText.h"
#include "draw/ResultBoards.h"
#include "draw/ResultLayout.h"
#include "res/ReplayTexts.h"
#include "tools/replay/DescentSteps.h"
#include "tools/replay/JsonText.h"
#include "search/searches/Searches.h"
#include "tools/replay/StepSentences.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

std::string Pair(int x, int y) {
    return '[' + std::to_string(x) + ',' + std::to_string(y) + ']';
}

std::string Cells(const Board& board) {
    return JsonIntegers(board.cells);
}

// "#ff0000".
std::string ColorText(COLORREF color) {
    return '#' + HexByte(GetRValue(color)) + HexByte(GetGValue(color)) + HexByte(GetBValue(color));
}

std::string NamedBoard(std::string_view word, const Board& board) {
    return JsonObject({JsonMember("cells", Cells(board)),
                       JsonMember("name", JsonString(Labelled(word, BoardText(board))))});
}

std::string OutcomeLines(SearchOutcome outcome) {
    const std::string text = OutcomeBoxText(outcome);
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(JsonString(std::string_view(text).substr(from, end - from)));
        from = end + 1;
    }
    return JsonArray(lines);
}

// The text origin of each cell and the start of the h's baseline, from a board's origin.
std::string CellOrigins() {
    std::vector<std::string> origins;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            const CPoint at = CellTextOrigin(0, 0, row, col);
            origins.push_back(Pair(at.x, at.y));
        }
    }
    return JsonArray(origins);
}

std::string NoteOrigin() {
    const CPoint at = HeightNoteBaseline(PlacedBoard{0, 0, 0, kOtherColor});
    return Pair(at.x, at.y);
}

std::string PlacedBoardJson(const ReplayContent& content, const PlacedBoard& place,
                            const ShownBoard& shown) {
    const bool duplicate = content.nodes[place.node]->GetState() == NodeState::Duplicate;
    std::string name = DescribeBoard(shown);
    if (duplicate) name += std::string(kNameGap) + std::string(kDuplicateWord);
    std::vector<std::string> members{JsonMember("at", Pair(place.left, place.top)),
                                     JsonMember("depth", std::to_string(shown.depth))};
    if (shown.onPath) members.push_back(JsonMember("path", "true"));
    if (duplicate) members.push_back(JsonMember("dup", "true"));
    members.push_back(JsonMember("fill", JsonString(ColorText(place.color))));
    members.push_back(JsonMember("name", JsonString(name)));
    members.push_back(JsonMember("h", JsonString(HeightText(content.heights[place.node]))));
    members.push_back(JsonMember("cells", Cells(shown.cells)));
    return JsonObject(members);
}

struct Drawing {
    std::string size;
    std::string boards;
};

Drawing DrawingOf(const ReplayContent& content) {
    const std::optional<ResultLayout> layout = LayOutResult(content.nodes, content.mode);
    if (!layout) return {Pair(0, 0), "[]"};
    const std::vector<ShownBoard> shown =
        BoardsInDrawingOrder(content.nodes, content.mode, content.heights);
    std::vector<std::string> boards;
    for (std::size_t i = 0; i < layout->boards.size(); ++i) {
        boards.push_back(PlacedBoardJson(content, layout->boards[i], shown[i]));
    }
    return {Pair(layout->range.cx, layout->range.cy), JsonArray(boards)};
}

std::string Sentences(const DescentSteps& steps) {
    std::vector<std::string> sentences;
    for (const StepSentence& sentence : SentencesOfSearch(steps)) {
        sentences.push_back(JsonArray({JsonString(sentence.seen), JsonString(sentence.choice)}));
    }
    return JsonArray(sentences);
}

// One row of boards under its heading: "贪心路径：12 步", and after it what the row misses.
std::string PathRow(std::string_view word, const std::vector<Board>& path,
                    std::string_view missing = {}) {
    const std::string moves = std::to_string(path.empty() ? 0 : path.size() - 1);
    std::vector<std::string> boards;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::string number = std::to_string(i);
        const std::string name = std::string(word) + " " + number;
        boards.push_back(
            JsonObject({JsonMember("caption", JsonString(number)),
                        JsonMember("name", JsonString(Labelled(name, BoardText(path[i])))),
                        JsonMember("cells", Cells(path[i]))}));
    }
    const std::string heading =
        Labelled(word, moves + std::string(kMovesAfter) + std::string(missing));
    return JsonObject({JsonMember("heading", JsonString(heading)),
                       JsonMember("boards", JsonArray(boards))});
}

std::vector<Board> GreedyPath(const NodeList& nodes) {
    std::vector<Board> path;
    for (const auto& node : nodes) {
        if (node->IsOnPath()) path.push_back(node->GetBoard());
    }
    return path;
}

std::string Comparison(const ReplayContent& content) {
    if (content.shortest.path.empty()) return "[]";
    // Decided by the last board: a search that gave up may have made the goal its last choice.
    const std::vector<Board> greedy = GreedyPath(content.nodes);
    const bool reached = !greedy.empty() && greedy.back() == content.facts.goal;
    return JsonArray({PathRow(kGreedyPathWord, greedy, reached ? "" : kGoalNotReached),
                      PathRow(kShortestPathWord, content.shortest.path)});
}

}  // namespace

std::string DescentDataJson(const ReplayContent& content) {
    const SearchFacts& facts = content.facts;
    const Drawing drawing = DrawingOf(content);
    const DescentSteps steps = StepsOfDescent(content.nodes, facts.goal, facts.outcome);
    const std::string reach =
        Labelled(kReachWord, ReachSentence(facts.start, facts.goal, content.shortest.moves));
    return JsonObject({
        JsonMember("title", JsonString(DescentTitle(content.mode))),
        JsonMember("drawing", JsonString(RowOf(content.mode).spokenName)),
        JsonMember("start", NamedBoard(kStartBoardWord, facts.start)),
        JsonMember("goal", NamedBoard(kGoalBoardWord, facts.goal)),
        JsonMember("outcome", OutcomeLines(facts.outcome)),
        JsonMember("meaning", JsonString(Labelled(kOutcomeWord, OutcomeMeaning(steps)))),
        JsonMember("count", JsonString(Labelled(kNodeCountWord, std::to_string(facts.nodeCount)))),
        JsonMember("reach", JsonString(reach)),
        JsonMember("size", drawing.size),
        JsonMember("cellAt", CellOrigins()),
        JsonMember("noteAt", NoteOrigin()),
        JsonMember("noteFont", std::to_string(kNoteFontPixels)),
        JsonMember("other", JsonString(ColorText(kOtherColor))),
        JsonMember("boards", drawing.boards),
        JsonMember("sentences", Sentences(steps)),
        JsonMember("compare", Comparison(content)),
    });
}

std::string DescentTitle(ViewMode mode) {
    std::string name(DescribedSearch().name);
    name += kNameGap;
    name += RowOf(mode).spokenName;
    return Labelled(kReplayTitle, name);
}

/*
 * Gathers one finished search into a single JSON object for the script that replays it. The node
 * list is read three ways: laid out as placed boards, turned into steps whose sentences are
 * listed, and filtered to the path that is compared with a shortest one. Offsets inside a board
 * are given once, from the origin (0, 0), and each board then carries only its own position. The
 * key names are the contract with the script, so renaming one here means changing the script too.
 */
#include "tools/replay/DescentData.h"

#include "draw/HeightNotes.h"
#include "draw/OutcomeText.h"
#include "draw/ResultBoards.h"
#include "draw/ResultLayout.h"
#include "framework/base/JsonText.h"
#include "res/ReplayTexts.h"
#include "tools/replay/DescentSteps.h"
#include "search/searches/Searches.h"
#include "tools/replay/StepSentences.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace {

JsonValue Pair(int x, int y) {
    return JsonValue::array({x, y});
}

// Two lower-case hex digits: "0a".
std::string HexByte(int byte) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    // The high digit comes first: 200 gives 12 and 8, so "c8". The masks keep both indexes below
    // 16 whatever the int holds.
    return {kHexDigits[(byte >> 4) & 0xF], kHexDigits[byte & 0xF]};
}

// "#ff0000".
std::string ColorText(COLORREF color) {
    // A COLORREF keeps red in its lowest byte, the reverse of the web's order, so the channels are
    // taken out one by one; printing the number as hex would swap red and blue.
    return '#' + HexByte(GetRValue(color)) + HexByte(GetGValue(color)) + HexByte(GetBValue(color));
}

JsonValue NamedBoard(std::string_view word, const Board& board) {
    return {{"cells", board.cells}, {"name", Labelled(word, BoardText(board))}};
}

JsonValue OutcomeLines(SearchOutcome outcome) {
    const std::string text = OutcomeBoxText(outcome);
    JsonValue lines = JsonValue::array();
    // The <= lets an empty text yield one empty line, and a final newline yield an empty last
    // line. For "a\nb" the lines start at 0 and 2, then from becomes 4, past the size of 3, and
    // the loop ends.
    for (std::size_t from = 0; from <= text.size();) {
        // When no newline is left, find returns npos, which min cuts down to the end of the text.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The text origin of each cell and the start of the h's baseline, from a board's origin.
JsonValue CellOrigins() {
    JsonValue origins = JsonValue::array();
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            // Row by row, the order in which a board's cells are listed, so that one index serves
            // for both.
            const CPoint at = CellTextOrigin(0, 0, row, col);
            origins.push_back(Pair(at.x, at.y));
        }
    }
    return origins;
}

JsonValue NoteOrigin() {
    // A stand-alone board at the origin, so the result is an offset to be added to a real board's
    // position.
    const CPoint at = HeightNoteBaseline(PlacedBoard{0, 0, 0, kOtherColor});
    return Pair(at.x, at.y);
}

JsonValue PlacedBoardJson(const ReplayContent& content, const PlacedBoard& place,
                          const ShownBoard& shown) {
    // place.node is an index into both content.nodes and content.heights, so those two must run in
    // parallel.
    const bool duplicate = content.nodes[place.node]->GetState() == NodeState::Duplicate;
    std::string name = DescribeBoard(shown);
    if (duplicate) name += std::string(kNameGap) + std::string(kDuplicateWord);
    JsonValue board{{"at", Pair(place.left, place.top)}, {"depth", shown.depth}};
    if (shown.onPath) board["path"] = true;
    if (duplicate) board["dup"] = true;
    board["fill"] = ColorText(place.color);
    board["name"] = name;
    board["h"] = HeightText(content.heights[place.node]);
    board["cells"] = shown.cells.cells;
    return board;
}

struct Drawing {
    JsonValue size;
    JsonValue boards;
};

Drawing DrawingOf(const ReplayContent& content) {
    const std::optional<ResultLayout> layout = LayOutResult(content.nodes, content.mode);
    // Without a layout the size is [0, 0] and the list of boards is empty, so the script still
    // gets both keys.
    if (!layout) return {Pair(0, 0), JsonValue::array()};
    const std::vector<ShownBoard> shown =
        BoardsInDrawingOrder(content.nodes, content.mode, content.heights);
    JsonValue boards = JsonValue::array();
    for (std::size_t i = 0; i < layout->boards.size(); ++i) {
        // The placed and the shown boards are paired by index alone: BoardsInDrawingOrder must
        // give the same order as the layout and at least as many boards.
        boards.push_back(PlacedBoardJson(content, layout->boards[i], shown[i]));
    }
    return {Pair(layout->range.cx, layout->range.cy), std::move(boards)};
}

JsonValue Sentences(const DescentSteps& steps) {
    JsonValue sentences = JsonValue::array();
    for (const StepSentence& sentence : SentencesOfSearch(steps)) {
        sentences.push_back(JsonValue::array({sentence.seen, sentence.choice}));
    }
    return sentences;
}

// One row of boards under its heading: "贪心路径：12 步", and after it what the row misses.
JsonValue PathRow(std::string_view word, const std::vector<Board>& path,
                  std::string_view missing = {}) {
    // A path of n boards has n - 1 moves: 6 boards make 5. The test for an empty path keeps the
    // unsigned size from wrapping to a huge number.
    const std::string moves = std::to_string(path.empty() ? 0 : path.size() - 1);
    JsonValue boards = JsonValue::array();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::string number = std::to_string(i);
        const std::string name = std::string(word) + " " + number;
        boards.push_back({{"caption", number},
                          {"name", Labelled(name, BoardText(path[i]))},
                          {"cells", path[i].cells}});
    }
    const std::string heading =
        Labelled(word, moves + std::string(kMovesAfter) + std::string(missing));
    return {{"heading", heading}, {"boards", std::move(boards)}};
}

// Takes the path's boards in the order of the node list and does not sort them, so the list must
// already run from the start onwards.
std::vector<Board> GreedyPath(const NodeList& nodes) {
    std::vector<Board> path;
    for (const auto& node : nodes) {
        if (node->IsOnPath()) path.push_back(node->GetBoard());
    }
    return path;
}

JsonValue Comparison(const ReplayContent& content) {
    // With no shortest path there is nothing to compare, and the empty array says so.
    if (content.shortest.path.empty()) return JsonValue::array();
    // Decided by the last board: a search that gave up may have made the goal its last choice.
    const std::vector<Board> greedy = GreedyPath(content.nodes);
    // The emptiness test must come first, since back() on an empty vector is undefined.
    const bool reached = !greedy.empty() && greedy.back() == content.facts.goal;
    return JsonValue::array({PathRow(kGreedyPathWord, greedy, reached ? "" : kGoalNotReached),
                             PathRow(kShortestPathWord, content.shortest.path)});
}

}  // namespace

std::string DescentDataJson(const ReplayContent& content) {
    const SearchFacts& facts = content.facts;
    // Not const, because its size and its boards are moved into the object below; it must not be
    // read after that.
    Drawing drawing = DrawingOf(content);
    const DescentSteps steps = StepsOfDescent(content.nodes, facts.goal, facts.outcome);
    const std::string reach =
        Labelled(kReachWord, ReachSentence(facts.start, facts.goal, content.shortest.moves));
    return JsonText({
        {"title", DescentTitle(content.mode)},
        {"drawing", RowOf(content.mode).spokenName},
        {"start", NamedBoard(kStartBoardWord, facts.start)},
        {"goal", NamedBoard(kGoalBoardWord, facts.goal)},
        {"outcome", OutcomeLines(facts.outcome)},
        {"meaning", Labelled(kOutcomeWord, OutcomeMeaning(steps))},
        {"count", Labelled(kNodeCountWord, std::to_string(facts.nodeCount))},
        {"reach", reach},
        {"size", std::move(drawing.size)},
        {"cellAt", CellOrigins()},
        {"noteAt", NoteOrigin()},
        {"noteFont", kNoteFontPixels},
        {"other", ColorText(kOtherColor)},
        {"boards", std::move(drawing.boards)},
        {"sentences", Sentences(steps)},
        {"compare", Comparison(content)},
    });
}

std::string DescentTitle(ViewMode mode) {
    std::string name(DescribedSearch().name);
    name += kNameGap;
    name += RowOf(mode).spokenName;
    return Labelled(kReplayTitle, name);
}

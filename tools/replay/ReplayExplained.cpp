/*
 * Writes the explaining parts of the page as separate fragments, each closing the elements it
 * opens, so the caller decides their order. The sentences come from the steps of the descent, the
 * reach line from the facts and the known fewest moves, and the comparison from the nodes marked
 * as on the path. Both rows of the comparison go through WritePathRow, which draws each board with
 * WriteSmallBoard.
 */
#include "tools/replay/ReplayExplained.h"

#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"
#include "tools/replay/BoardTable.h"
#include "tools/replay/HtmlWriter.h"
#include "tools/replay/StepSentences.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The sentences' words count on the engine's limit.
static_assert(CPuzzleSolver::kNodeLimit == 284);

// One row of boards with its heading: "贪心路径：12 步", and after it what the row misses.
void WritePathRow(CHtmlWriter& html, std::string_view word, const std::vector<Board>& path,
                  std::string_view missing = {}) {
    // The start is a board but not a move: 13 boards make 12 moves. The empty path is handled
    // apart because size() - 1 would wrap around to a huge unsigned number.
    const std::string moves = std::to_string(path.empty() ? 0 : path.size() - 1);
    html.Start("div", {{"class", "pathrow"}});
    html.Element("h2", Labelled(word, moves + std::string(kMovesAfter) + std::string(missing)));
    html.Start("div", {{"class", "boards"}});
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::string number = std::to_string(i);
        // The caption counts moves from the start, which is 0, so the last caption equals the
        // moves in the heading.
        WriteSmallBoard(html, number, std::string(word) + " " + number, path[i]);
    }
    html.End();
    html.End();
}

// The boards keep the order of the node list; no links between nodes are followed.
std::vector<Board> GreedyPath(const NodeList& nodes) {
    std::vector<Board> path;
    for (const auto& node : nodes) {
        if (node->IsOnPath()) path.push_back(node->GetBoard());
    }
    return path;
}

}  // namespace

void WriteSmallBoard(CHtmlWriter& html, std::string_view caption, std::string_view name,
                     const Board& board) {
    html.Start("figure");
    html.Element("figcaption", caption);
    WriteBoardTable(html, board, "small", Labelled(name, BoardText(board)));
    html.End();
}

void WriteSentenceLine(CHtmlWriter& html) {
    html.Start("p", {{"id", "sentence"}});
    html.End();
}

void WriteSentences(CHtmlWriter& html, const DescentSteps& steps) {
    html.Start("ol", {{"id", "sentences"}, {"hidden", "hidden"}});
    for (const StepSentence& sentence : SentencesOfSearch(steps)) {
        html.Start("li");
        // The pairs hold pointers, so the texts are not copied into the list; `sentence` outlives
        // them.
        for (const auto& [part, text] : {std::pair{"seen", &sentence.seen},
                                         std::pair{"choice", &sentence.choice}}) {
            html.Start("span", {{"class", part}});
            html.Text(*text);
            html.End();
        }
        html.End();
    }
    html.End();
}

void WriteReach(CHtmlWriter& html, const ReplayContent& content) {
    html.Start("p", {{"id", "reach"}});
    html.Text(Labelled(kReachWord, ReachSentence(content.facts.start, content.facts.goal,
                                                 content.shortest.moves)));
    html.End();
}

void WriteSearchNote(CHtmlWriter& html) {
    html.Start("p", {{"id", "about"}});
    html.Text(kSearchNote);
    html.End();
}

void WriteComparison(CHtmlWriter& html, const ReplayContent& content) {
    if (content.shortest.path.empty()) return;
    html.Start("section", {{"id", "compare"}, {"aria-label", kCompareName}});
    // Any outcome but Found adds kGoalNotReached to the greedy heading, as its move count then
    // leads to a board that is not the goal.
    const bool found = content.facts.outcome == SearchOutcome::Found;
    WritePathRow(html, kGreedyPathWord, GreedyPath(content.nodes), found ? "" : kGoalNotReached);
    WritePathRow(html, kShortestPathWord, content.shortest.path);
    html.End();
}

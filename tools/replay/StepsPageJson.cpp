/*
 * Turns a search already run, and the steps asked of it, into the JSON texts the replay page's
 * script shows. CStepsSession supplies the data as its run, a StepView or a slice of the closed
 * boards; nothing is searched or kept here. Scored boards all go through BoardJson, so path,
 * children, frontier, tree and closed list share one shape. The session must have been run first,
 * as StepsRunJson reads the search row its request points to.
 */
#include "tools/replay/StepsPageJson.h"

#include "draw/ResultBoards.h"
#include "framework/base/JsonText.h"
#include "res/ReplayTexts.h"
#include "search/estimates/EstimateRow.h"
#include "tools/replay/SearchStepSentence.h"
#include "tools/replay/StepSentences.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace {

JsonValue Cells(const Board& board) {
    // Starting from array() keeps a list without entries as [] where a default value would give
    // null; the other lists here start so too.
    JsonValue cells = JsonValue::array();
    for (const std::int32_t value : board.cells) cells.push_back(value);
    return cells;
}

JsonValue BoardJson(const ScoredBoard& scored, const SearchRequest& request) {
    const std::string score = ScoreText(scored, request);
    JsonValue board = JsonValue::object();
    board["cells"] = Cells(scored.board);
    board["name"] = BoardText(scored.board) + std::string(kNameGap) + score;
    board["score"] = score;
    return board;
}

JsonValue NamedBoard(std::string_view word, const Board& board) {
    JsonValue named = JsonValue::object();
    named["cells"] = Cells(board);
    named["name"] = Labelled(word, BoardText(board));
    return named;
}

// Fixed marks that go beside the readable words of FateText. With no default case the compiler can
// warn when the enum gains a fate.
std::string_view MarkOf(ChildFate fate) {
    switch (fate) {
        case ChildFate::Added: return "added";
        case ChildFate::AddedAgain: return "again";
        case ChildFate::Closed: return "closed";
        case ChildFate::AlreadyAdded: return "open";
        case ChildFate::OnPath: return "path";
        case ChildFate::Met: return "met";
    }
    return {};
}

std::string CountsText(const ExpansionStep& step, bool withOpen) {
    std::string text = Labelled(kExpandedWord, std::to_string(step.expanded)) +
                       std::string(kNameGap) +
                       Labelled(kGeneratedWord, std::to_string(step.generated));
    // The end has no open count to tell: CStepsSession::Step fills in only expanded and generated
    // there.
    if (withOpen) {
        text += std::string(kNameGap) + Labelled(kOpenCountWord, std::to_string(step.open));
    }
    return text;
}

JsonValue TreeBoardJson(const ScoredBoard& board, const SearchRequest& request,
                        std::string_view mark, std::string_view state) {
    JsonValue shown = BoardJson(board, request);
    shown["mark"] = mark;
    shown["state"] = state;
    return shown;
}

// The rows of the branch down to the board taken off: the start alone, then the children of
// each board of the branch, that board's own child on the branch framed ("branch"), the board
// taken off marked "taken", the others open or closed.
JsonValue TreeJson(const StepView& view, const SearchRequest& request) {
    JsonValue rows = JsonValue::array();
    // The End view carries no branch, so going on would show the goal as a lone first row.
    if (view.kind == StepKind::End) return rows;
    const std::vector<BranchLevel>& branch = view.step.branch;
    // The board of the branch in row `depth`. The branch holds the boards above the one taken off
    // but not that one: with two above it, rows 0 and 1 look in the branch and row 2 falls to the
    // board taken off.
    const auto onBranch = [&](std::size_t depth) {
        return depth < branch.size() ? branch[depth].board.board : view.step.taken.board;
    };
    const auto markOf = [&](std::size_t depth, const TreeBoard& board) {
        // Being on the branch goes before the board's own state, which decides only for the boards
        // beside it.
        if (board.board.board == onBranch(depth)) {
            return depth == branch.size() ? std::pair(std::string_view("taken"), kTreeTakenState)
                                          : std::pair(std::string_view("branch"), kTreeBranchState);
        }
        return board.state == TreeState::Closed ? std::pair(std::string_view("closed"), kTreeClosedState)
                                                : std::pair(std::string_view("open"), kTreeOpenState);
    };
    const ScoredBoard& start = branch.empty() ? view.step.taken : branch.front().board;
    const TreeState startState = view.kind == StepKind::Start ? TreeState::Open : TreeState::Closed;
    std::vector<std::vector<TreeBoard>> levels{{{start, startState}}};
    for (const BranchLevel& level : branch) levels.push_back(level.children);
    for (std::size_t depth = 0; depth < levels.size(); ++depth) {
        JsonValue row = JsonValue::array();
        for (const TreeBoard& board : levels[depth]) {
            // At step 0 the start is also view.step.taken, and with an empty branch markOf would
            // call it taken, though it has only been put on the open list.
            const auto [mark, state] = view.kind == StepKind::Start
                                           ? std::pair(std::string_view("open"), kTreeOpenState)
                                           : markOf(depth, board);
            row.push_back(TreeBoardJson(board.board, request, mark, state));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string_view KindWord(StepKind kind) {
    switch (kind) {
        case StepKind::Start: return "start";
        case StepKind::Expansion: return "expansion";
        case StepKind::End: return "end";
    }
    return {};
}

}  // namespace

std::string ClosedJson(const CStepsSession& session, const CStepsSession::ClosedPart& part) {
    JsonValue boards = JsonValue::array();
    for (const ScoredBoard& board : part.boards) {
        boards.push_back(BoardJson(board, session.Request()));
    }
    JsonValue closed = JsonValue::object();
    closed["closed"] = std::move(boards);
    // closedSize counts the boards closed by the step, not those sent: at step 250, asked for 100
    // from 200 on, the list holds 50, closedFrom is 200 and closedSize 250, so none remain.
    closed["closedFrom"] = part.from;
    closed["closedSize"] = part.size;
    return JsonText(closed);
}

std::string SearchChoiceName(const SearchRequest& request) {
    std::string name(request.search->name);
    if (request.search->takesEstimate && request.estimate) {
        name += kNameGap;
        name += request.estimate->info.name;
    }
    if (request.search->takesWeight) {
        name += kNameGap;
        name += "W=" + FormatWeight(request.weight);
    }
    return name;
}

// The page's heading is written with this too, so it and the run's title agree.
std::string StepsTitleOf(const SearchRequest& request) {
    return Labelled(kReplayTitle, SearchChoiceName(request));
}

std::string StepsRunJson(const CStepsSession& session, std::optional<std::int32_t> fewestMoves) {
    const SearchRequest& request = session.Request();
    const SearchResult& result = session.Result();
    JsonValue run = JsonValue::object();
    run["title"] = StepsTitleOf(request);
    run["algorithm"] = request.search->word;
    // This member is there in any case, empty without an estimate, while weight is left out for a
    // search that takes none.
    run["heuristic"] = request.search->takesEstimate && request.estimate
                           ? request.estimate->info.word
                           : std::string_view();
    if (request.search->takesWeight) run["weight"] = FormatWeight(request.weight);
    run["start"] = NamedBoard(kStartBoardWord, request.start);
    run["goal"] = NamedBoard(kGoalBoardWord, request.goal);
    // -1 unless the search found its goal; otherwise three expansions give 4, for steps 0 to 4.
    run["last"] = session.LastStep();
    run["moves"] = result.moves;
    run["movesLine"] = MovesLine(result.moves, fewestMoves);
    run["outcome"] = kGoalTakenLine;
    // CountsText reads a step, so the run's totals are put in one; its open count is not filled
    // in, hence the false.
    ExpansionStep final;
    final.expanded = result.expanded;
    final.generated = result.generated;
    run["counts"] = CountsText(final, false);
    JsonValue path = JsonValue::array();
    for (const ScoredBoard& board : session.Path()) path.push_back(BoardJson(board, request));
    run["path"] = std::move(path);
    return JsonText(run);
}

std::string StepJson(const CStepsSession& session, const StepView& view) {
    const SearchRequest& request = session.Request();
    JsonValue step = JsonValue::object();
    step["k"] = view.number;
    step["kind"] = KindWord(view.kind);
    step["taken"] = BoardJson(view.step.taken, request);
    JsonValue children = JsonValue::array();
    for (const TracedChild& child : view.step.children) {
        JsonValue board = BoardJson(child.child, request);
        board["fate"] = FateText(child.fate);
        board["mark"] = MarkOf(child.fate);
        children.push_back(std::move(board));
    }
    step["children"] = std::move(children);
    // Only the part asked for, while frontSize is the whole open list: with 250 open and 100 asked
    // for from 100 on, this holds entries 100 to 199.
    JsonValue front = JsonValue::array();
    for (const ScoredBoard& board : view.step.openFront) front.push_back(BoardJson(board, request));
    step["front"] = std::move(front);
    step["tree"] = TreeJson(view, request);
    step["frontFrom"] = view.frontFrom;
    step["frontSize"] = view.kind == StepKind::End ? 0 : view.step.open;
    step["counts"] = CountsText(view.step, view.kind != StepKind::End);
    step["sentence"] = SentenceOfStep(request, view, session.Result().moves);
    return JsonText(step);
}

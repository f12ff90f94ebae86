/*
 * Turns one recorded step of a search into the sentence shown with it. SentenceOfStep picks the
 * form by the step's kind: the start and the end need only the board's score, while an expansion
 * joins a clause on why the board was taken with one on what became of its children. The wording
 * follows the search's row and key rule, so a search without an estimate or a named key gets
 * shorter scores. No state is kept between calls.
 */
#include "tools/replay/SearchStepSentence.h"

#include "res/ReplayTexts.h"
#include "search/board/BoardGeometry.h"

#include <initializer_list>

namespace {

// Callers pass views of temporaries such as Number(...). These live until the calling expression
// ends, which is long enough because the result is a string of its own.
std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

std::string Number(std::int32_t value) {
    return std::to_string(value);
}

KeyRule RuleOf(const SearchRequest& request) {
    return request.search->key(request.weight);
}

// The key as the search shows it, key / scale: "5", "6.5"; "∞" for a dead end's.
std::string KeyText(std::int32_t key, std::int32_t scale) {
    if (key == kInfiniteKey) return std::string(kInfiniteKeyText);
    // With scale 2 a key of 13 gives 13 * 5 = 65 tenths, "6.5"; with scale 1 a key of 5 gives 50
    // tenths, "5". The scale has to divide 10, since 10 / scale is a whole-number division.
    const std::int32_t tenths = key * (10 / scale);
    std::string text = Number(tenths / 10);
    if (tenths % 10 != 0) text += '.' + Number(tenths % 10);
    return text;
}

// What the key is called: its own name, or h where the rule orders by h alone.
std::string_view KeyWord(const SearchRequest& request) {
    return request.search->keyName.empty() ? std::string_view("h") : request.search->keyName;
}

// "f=5", or "h=3" where the key is h.
std::string KeyValueText(const SearchRequest& request, const ScoredBoard& scored) {
    if (request.search->keyName.empty()) return "h=" + Number(scored.h);
    return Concat({KeyWord(request), "=", KeyText(scored.key, RuleOf(request).scale)});
}

// How a tie on the key was broken: by h where the rule says so, then by the order added.
std::string TieClause(const SearchRequest& request, const ExpansionStep& step) {
    // A count of 1 or less means no tie, so the clause is empty and TakenClause ends after the
    // score.
    if (step.tiedOnKey <= 1) return {};
    std::string clause = Concat({kTiedBefore, Number(step.tiedOnKey), kTiedBetween,
                                 KeyValueText(request, step.taken), kTiedAfter});
    if (!RuleOf(request).thenEstimate) return clause + std::string(kFirstAddedClause);
    // With three boards tied on the key and one on key and h, the least h settled it. With two
    // tied on both, the clause goes on to say that the tie remained and what broke it.
    if (step.tiedOnKeyAndEstimate <= 1) {
        return clause + Concat({kLeastHBefore, Number(step.taken.h), kLeastHAfter});
    }
    return clause + Concat({kStillTiedBefore, Number(step.taken.h), kStillTiedBetween,
                            Number(step.tiedOnKeyAndEstimate), kStillTiedAfter});
}

std::string TakenClause(const SearchRequest& request, const ExpansionStep& step) {
    const std::string score = ScoreText(step.taken, request);
    // A rule by order alone compares no key, so the sentence speaks of neither a least key nor a
    // tie.
    if (RuleOf(request).ByOrderAlone()) return Concat({kTakeFirstBefore, score, kTakeAfter});
    return Concat({kTakeLeastBefore, KeyWord(request), kTakeLeastAfter, score, kTakeAfter}) +
           TieClause(request, step);
}

// Where the blank went from the parent to the child.
std::string_view MoveWord(const Board& parent, const Board& child) {
    // Tries the directions from the parent's blank until one lands on the child's blank.
    // kMoveWords is indexed by the Direction value, so its words must stand in that order. A child
    // that is not one move away gets an empty word.
    const Position from = BlankPosition(parent);
    const Position to = BlankPosition(child);
    for (const Direction direction : kDirections) {
        const std::optional<Position> target = BlankTarget(from, direction);
        if (target && target->row == to.row && target->col == to.col) {
            return kMoveWords[static_cast<std::size_t>(direction)];
        }
    }
    return {};
}

std::string ChildrenClause(const SearchRequest& request, const ExpansionStep& step) {
    std::string clause(kStepChildrenBefore);
    for (std::size_t i = 0; i < step.children.size(); ++i) {
        const TracedChild& child = step.children[i];
        if (i > 0) clause += kChildGap;
        clause += Concat({MoveWord(step.taken.board, child.child.board), "（",
                          ScoreText(child.child, request), "）", FateText(child.fate)});
    }
    return clause;
}

// Gives each clause its own end mark; an empty clause is skipped so that no mark stands alone.
std::string Sentence(std::initializer_list<std::string> clauses) {
    std::string text;
    for (const std::string& clause : clauses) {
        if (clause.empty()) continue;
        text += clause + std::string(kSentenceEnd);
    }
    return text;
}

}  // namespace

std::string ScoreText(const ScoredBoard& scored, const SearchRequest& request) {
    std::string text = "g=" + Number(scored.g);
    if (!request.search->takesEstimate) return text;
    text += Concat({kNameGap, "h=", Number(scored.h)});
    if (request.search->keyName.empty()) return text;
    return text + Concat({kNameGap, KeyValueText(request, scored)});
}

std::string_view FateText(ChildFate fate) {
    switch (fate) {
        case ChildFate::Added: return kAddedFate;
        case ChildFate::AddedAgain: return kAddedAgainFate;
        case ChildFate::Closed: return kClosedFate;
        case ChildFate::AlreadyAdded: return kAlreadyAddedFate;
        case ChildFate::OnPath: return kOnPathFate;
        case ChildFate::Met: return kMetFate;
    }
    return {};
}

std::string SentenceOfStep(const SearchRequest& request, const StepView& view,
                           std::int32_t moves) {
    switch (view.kind) {
        case StepKind::Start:
            return Sentence(
                {Concat({kStepStartBefore, ScoreText(view.step.taken, request), kStepStartAfter})});
        case StepKind::Expansion:
            return Sentence({TakenClause(request, view.step), ChildrenClause(request, view.step)});
        case StepKind::End:
            return Sentence({Concat({kStepGoalBefore, ScoreText(view.step.taken, request),
                                     kStepGoalBetween, Number(moves), kStepGoalAfter})});
    }
    return {};
}

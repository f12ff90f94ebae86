/*
 * Puts the program's own search into words, from the steps recorded in DescentSteps.
 * SentencesOfSearch gives the start and then a pair of texts for each expansion: what was seen,
 * and what was chosen from it. The choice text explains ties, a rising h and a passed-over
 * duplicate, and on the last step it also says how the search ended. The functions after it word
 * the outcome, the path's length and whether the goal can be reached, independently of the steps'
 * sentences.
 */
#include "tools/replay/StepSentences.h"

#include "res/ReplayTexts.h"
#include "search/board/BoardGeometry.h"
#include "search/described/PuzzleSolver.h"

#include <initializer_list>
#include <string_view>

namespace {

template <class Integer>
std::string Number(Integer value) {
    return std::to_string(value);
}

// Puts the gap only between parts that have text: "a", "" and "b" give "a", one gap, "b".
std::string Joined(const std::vector<std::string>& parts, std::string_view gap) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty() && !part.empty()) text += gap;
        text += part;
    }
    return text;
}

// Joins the clauses under a single end mark. With no text at all the result stays empty, not a
// lone mark, which keeps an empty sentence recognizable.
std::string Sentence(const std::vector<std::string>& clauses) {
    const std::string text = Joined(clauses, kClauseGap);
    return text.empty() ? text : text + std::string(kSentenceEnd);
}

std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

std::string_view MoveWord(Direction move) {
    return kMoveWords[static_cast<std::size_t>(move)];
}

// "上移 h=4".
std::string ChildText(const DescentChild& child) {
    return Concat({MoveWord(child.move), " h=", Number(child.h)});
}

// Duplicates stay in the list with a mark, so the reader sees the children the choice passed over
// as well.
std::string ChildrenClause(const DescentStep& step) {
    if (step.children.empty()) return std::string(kNoChildren);
    std::vector<std::string> parts;
    for (const DescentChild& child : step.children) {
        parts.push_back(ChildText(child) + (child.duplicate ? std::string(kDuplicateMark) : ""));
    }
    return std::string(kChildrenWord) + Joined(parts, kListGap);
}

std::string SeenSentence(const DescentStep& step) {
    std::vector<std::string> clauses{
        Concat({kExpandBefore, Number(step.expandedH), kExpandAfter}), ChildrenClause(step)};
    std::size_t dropped = 0;
    for (const DescentChild& child : step.children) dropped += child.duplicate ? 1 : 0;
    if (dropped > 0) clauses.push_back(Concat({Number(dropped), kDroppedAfter}));
    return Sentence(clauses);
}

// The engine keeps the first child of the smallest h: a tie goes to the one made first.
std::string ChooseClause(const DescentStep& step, const DescentChild& chosen) {
    std::size_t tied = 0;
    // The chosen child counts itself, so a tie starts at 2. Children with h 4 (duplicate), 4, 4
    // and 5 give 2 when a 4 is chosen: the duplicate took no part in the choice.
    for (const DescentChild& child : step.children) tied += !child.duplicate && child.h == chosen.h;
    std::string clause =
        Concat({kChooseBefore, Number(chosen.h), kChooseMove, MoveWord(chosen.move)});
    if (tied > 1) clause += Concat({kTieBefore, Number(tied), kTieAfter});
    return clause;
}

// The child the engine would have taken had it kept the duplicates, when that is one of them:
// the first of the smallest h among all the children.
const DescentChild* BetterDuplicate(const DescentStep& step) {
    const DescentChild* best = nullptr;
    for (const DescentChild& child : step.children) {
        // The strict comparison keeps the earlier of two equal children. A duplicate with h 3
        // before a new child with h 3 is therefore returned; in the opposite order the new child
        // is best and the result is null. The pointer leads into step.children and lives no longer
        // than the step.
        if (!best || child.h < best->h) best = &child;
    }
    return best && best->duplicate ? best : nullptr;
}

std::string StuckClause(const DescentStep& step) {
    // Reached when no child was chosen: either the expansion made none, or those it made had all
    // been seen before.
    return std::string(step.children.empty() ? kNothingToChoose : kAllSeen);
}

// How the search ended after its last choice. The engine checks the node count before it
// checks for the goal.
void AddEndClauses(std::vector<std::string>& clauses, const DescentSteps& steps,
                   const DescentChild& chosen) {
    if (steps.outcome == SearchOutcome::Found) {
        // An h of 0 ends the search as found even if the board is not the goal, so endsOnGoal
        // decides which of the two is said.
        clauses.emplace_back(steps.endsOnGoal ? kGoalReached : kStoppedAtZero);
    }
    if (steps.outcome != SearchOutcome::GaveUp) return;
    // Because the count is checked first, a search can give up on a board whose h is already 0;
    // this clause says so before the limit is explained.
    if (chosen.h == 0) clauses.emplace_back(kGoalButLimit);
    clauses.push_back(Concat({kLimitBefore, Number(steps.nodeCount), kLimitBetween,
                              Number(CPuzzleSolver::kNodeLimit), kLimitAfter}));
}

std::string ChoiceSentence(const DescentSteps& steps, const DescentStep& step, bool last) {
    const DescentChild* chosen = ChosenChild(step);
    // Returns before the end clauses, so a search that got stuck is told by this one sentence even
    // on its last step.
    if (!chosen) return Sentence({StuckClause(step)});
    std::vector<std::string> clauses{ChooseClause(step, *chosen)};
    // The best new child may still be worse than the board expanded, for example h 5 after h 4.
    // The search takes it all the same, and the clause points out the rise.
    if (chosen->h > step.expandedH) {
        clauses.push_back(Concat({kRiseBefore, Number(step.expandedH), kRiseBetween,
                                  Number(chosen->h), kRiseAfter}));
    }
    if (const DescentChild* better = BetterDuplicate(step)) {
        clauses.push_back(
            Concat({kBetterDuplicateBefore, ChildText(*better), kBetterDuplicateAfter}));
    }
    if (last) AddEndClauses(clauses, steps, *chosen);
    return Sentence(clauses);
}

StepSentence StartSentence(const DescentSteps& steps) {
    const std::string start = Concat({kStartClause, Number(steps.startH)});
    // Only a search that was found without any expansion ended on its start; then the choice text
    // says why. Otherwise it stays empty, since the later steps or the outcome's own words tell
    // the rest.
    if (!steps.steps.empty() || steps.outcome != SearchOutcome::Found) {
        return {Sentence({start}), ""};
    }
    return {Sentence({start}),
            Sentence({std::string(steps.endsOnGoal ? kStartIsGoal : kStartAtZero)})};
}

}  // namespace

std::vector<StepSentence> SentencesOfSearch(const DescentSteps& steps) {
    // The result has one entry more than steps.steps: entry 0 is the start, and entry k + 1
    // belongs to expansion k.
    std::vector<StepSentence> sentences{StartSentence(steps)};
    for (std::size_t k = 0; k < steps.steps.size(); ++k) {
        const DescentStep& step = steps.steps[k];
        const bool last = k + 1 == steps.steps.size();
        sentences.push_back({SeenSentence(step), ChoiceSentence(steps, step, last)});
    }
    return sentences;
}

std::string OutcomeMeaning(const DescentSteps& steps) {
    switch (steps.outcome) {
        case SearchOutcome::Found:
            return std::string(steps.endsOnGoal ? kReachedGoalMeaning : kZeroNotGoalMeaning);
        case SearchOutcome::Exhausted: return std::string(kStuckMeaning);
        case SearchOutcome::GaveUp:
            return std::string(steps.endsOnGoal ? kGaveUpAtGoalMeaning : kGaveUpMeaning);
        case SearchOutcome::Mismatch: return std::string(kMismatchMeaning);
        case SearchOutcome::NoBlank: return std::string(kNoBlankMeaning);
    }
    return {};
}

std::string MovesLine(std::int32_t moves, std::optional<std::int32_t> fewestMoves) {
    std::string line = Labelled(kMovesWord, Number(moves));
    if (!fewestMoves) return line;
    // With 31 moves and a fewest of 31 the line says that this is the fewest; with 47 it names the
    // 31 beside it.
    if (*fewestMoves == moves) return line + std::string(kIsFewest);
    return line + Concat({kFewestBefore, Number(*fewestMoves), kFewestAfter});
}

std::string ReachSentence(const Board& start, const Board& goal,
                          std::optional<std::int32_t> fewestMoves) {
    // The order of the tests matters: the parity of inversions tells something only about two
    // arrangements of the same digits, so other boards are turned away before IsSolvable is asked.
    if (!IsPermutationBoard(start) || !IsPermutationBoard(goal)) {
        return std::string(kNotPermutation);
    }
    if (!IsSolvable(start, goal)) return std::string(kUnreachable);
    if (!fewestMoves) return std::string(kReachable);
    return Concat({kReachable, kShortestBefore, Number(*fewestMoves), kShortestAfter});
}

/*
 * Builds the short texts that describe a search: the outcome message from the string resources,
 * and labelled caption lines for the two boards, the outcome and the node count. The caption
 * reuses the outcome message, flattened to one line.
 */
#include "tools/SearchFacts.h"

#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"
#include "res/ResourceIds.h"
#include "res/ResourceTables.h"

namespace {

UINT OutcomeStringId(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::Found: return IDS_FOUND;
        case SearchOutcome::Exhausted: return IDS_EXHAUSTED;
        case SearchOutcome::GaveUp: return IDS_GAVE_UP;
        case SearchOutcome::Mismatch: return IDS_MISMATCH;
        case SearchOutcome::NoBlank: return IDS_NO_BLANK;
    }
    return IDS_FOUND;
}

}  // namespace

std::string OutcomeBoxText(SearchOutcome outcome) {
    // A string that can't be loaded becomes empty text instead of an error.
    return std::string(RavoLoadString(OutcomeStringId(outcome)).value_or(""));
}

std::vector<std::string> CaptionLines(const SearchFacts& facts) {
    std::string outcome = OutcomeBoxText(facts.outcome);
    // The message may hold line breaks, which would split one caption line into several.
    for (char& c : outcome) {
        if (c == '\n') c = ' ';
    }
    return {Labelled(kStartBoardWord, BoardText(facts.start)),
            Labelled(kGoalBoardWord, BoardText(facts.goal)), Labelled(kOutcomeWord, outcome),
            Labelled(kNodeCountWord, std::to_string(facts.nodeCount))};
}

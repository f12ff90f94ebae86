/*
 * Words the facts of a search as four caption lines in a fixed order, with the boards read out by
 * BoardText.
 */
#include "draw/SearchFacts.h"

#include "draw/OutcomeText.h"
#include "draw/ResultBoards.h"
#include "res/ReplayTexts.h"

std::vector<std::string> CaptionLines(const SearchFacts& facts) {
    std::string outcome = OutcomeBoxText(facts.outcome);
    // Each caption must stay on one line.
    for (char& c : outcome) {
        if (c == '\n') c = ' ';
    }
    return {Labelled(kStartBoardWord, BoardText(facts.start)),
            Labelled(kGoalBoardWord, BoardText(facts.goal)), Labelled(kOutcomeWord, outcome),
            Labelled(kNodeCountWord, std::to_string(facts.nodeCount))};
}

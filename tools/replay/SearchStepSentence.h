#pragma once
// What each step of a search of the table of searches did and why, in the words of
// res/ReplayTexts.h, made from the search's own record of the step (StepsSession.h): why this
// board was taken off (the least key, how a tie was broken; the first in order where the key
// rule orders by the order added alone), and what became of each child. Plain C++: no toolkit.

#include "search/searches/SearchRecord.h"
#include "search/searches/SearchRow.h"
#include "tools/replay/StepsSession.h"

#include <string>
#include <string_view>

// A board's score as its search shows it: "g=2，h=3，f=5"; g and h where the search takes an
// estimate, and the key where it has a name of its own; g alone for a search without one.
std::string ScoreText(const ScoredBoard& scored, const SearchRequest& request);

// What became of a child: "加入 OPEN 表".
std::string_view FateText(ChildFate fate);

// The sentence of the step; `moves` is the path's length, said at the end.
std::string SentenceOfStep(const SearchRequest& request, const StepView& view,
                           std::int32_t moves);

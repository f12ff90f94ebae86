#pragma once
// The parts of the replay page that explain the search: a sentence for every step, whether the
// start can reach the goal, what this search is and what h means, and the greedy path beside a
// shortest one.

#include "search/Board.h"
#include "tools/replay/ReplayContent.h"
#include "tools/replay/DescentSteps.h"

#include <string_view>

class CHtmlWriter;

// A small grid of the board under a caption, read out as the name and the board's cells.
void WriteSmallBoard(CHtmlWriter& html, std::string_view caption, std::string_view name,
                     const Board& board);

// The sentence shown for the step ("#sentence"), and every step's sentence in a hidden list
// ("#sentences", an item per step from 0, its parts "seen" and "choice") for the script.
void WriteSentenceLine(CHtmlWriter& html);
void WriteSentences(CHtmlWriter& html, const DescentSteps& steps);

// "能否到达：…", said with the outcome ("#reach").
void WriteReach(CHtmlWriter& html, const ReplayContent& content);

// What this search does and what h is ("#about").
void WriteSearchNote(CHtmlWriter& html);

// The greedy path's boards beside a shortest path's ("#compare"), when the content has one.
void WriteComparison(CHtmlWriter& html, const ReplayContent& content);

#pragma once
// The chart of the page of the searches by depth, as inline SVG: the mean expanded boards of
// each column of searches over the shortest solution length, the counts on a log scale (a
// grid line at each power of ten), one line a column, each told apart by its dash (its
// estimate) and its markers (its search) as well as by its colour, and a legend. Read out as
// one picture by its name; its figures are the table's (DepthPageTable.h).

#include "tools/replay/DepthPageContent.h"

class CHtmlWriter;

void WriteDepthChart(CHtmlWriter& html, const DepthPageContent& content);

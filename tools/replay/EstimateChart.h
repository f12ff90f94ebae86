#pragma once
// The charts of the page of the estimates, as inline SVG: for each estimate, its boards by
// h* - h, a bar for each value, over the same values for every estimate so that the charts
// line up, the counts on a linear scale with a grid line at each round step. Each is read out
// as one picture by its name; its figures are the table of h* - h (EstimateTables.h).

#include "tools/replay/EstimatePageContent.h"

class CHtmlWriter;

void WriteGapCharts(CHtmlWriter& html, const EstimatePageContent& content);

#pragma once
// The replay of the program's own search on the page: one expansion a step on the view's
// drawing, with a sentence for each step, the player's bar (ReplayControls.h) and the outcome
// explained. This writes what every such replay has (the headings, the bar, legend and note,
// the drawing's frame and marks); the page's script (DescentReplay.js) draws the search itself
// from its data (DescentData.h).

#include <optional>
#include <string_view>

class CHtmlWriter;

// The words the script says, as attributes of the <body> just started.
void WriteDescentWords(CHtmlWriter& html);

// What the replay shows first: its heading, the zoom of its drawing (--scale, where given) and
// its data, the JSON text of DescentDataJson; no data for a replay still to be filled.
struct DescentShown {
    std::string_view title;
    std::optional<int> scale;
    std::string_view data;
};

void WriteDescentReplay(CHtmlWriter& html, const DescentShown& shown);

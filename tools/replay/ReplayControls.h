#pragma once
// What both replays of the page have, written once for the player that drives them
// (ReplayPlayer.js): the bar that stays on screen, with the line that says the step, the
// controls (the step buttons, each with the key that does the same, play and pause, the speeds,
// the slider and the zoom) and the step's sentence; and the page's one live region, which says
// each step to screen readers whichever replay the page shows.

#include <optional>
#include <string_view>

class CHtmlWriter;

// The words the player says, as attributes of the <body> just started.
void WritePlayerWords(CHtmlWriter& html);

// The bar of a replay. The zoom opens at `scale` where --scale gave one; without, the player
// opens it at the factor that fits the replay's drawing to the window, and shows that factor
// in the zoom's list.
void WriteReplayBar(CHtmlWriter& html, std::optional<int> scale);

// The region whose words a screen reader says as the player changes them; it stands outside
// the replays, so that it stays the same element when one replay takes another's place.
void WriteLiveRegion(CHtmlWriter& html);

#pragma once
// The buttons that step through a replay, each with the key that does the same, in the group
// the replay's controls stand in; both replays of the page have them.

class CHtmlWriter;

// Whether the replay also plays itself, with a button between back and next.
enum class PlayButton { Without, With };

// Starts the group of the controls (the caller ends it) with the step buttons in it.
void StartControls(CHtmlWriter& html, PlayButton play);

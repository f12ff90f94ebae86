#pragma once
// What both replays of the page have: the line that says the step, the buttons that step
// through the replay, each with the key that does the same, in the group the replay's controls
// stand in, and the live region that says each step to screen readers.

#include <string_view>

class CHtmlWriter;

// "第 <k> 步，共 <n> 步", the numbers in elements of their own for the script to change.
void WriteStepLine(CHtmlWriter& html, std::string_view shown, std::string_view count);

// Whether the replay also plays itself, with a button between back and next.
enum class PlayButton { Without, With };

// Starts the group of the controls (the caller ends it) with the step buttons in it.
void StartControls(CHtmlWriter& html, PlayButton play);

// The region whose words a screen reader says as the script changes them.
void WriteLiveRegion(CHtmlWriter& html);

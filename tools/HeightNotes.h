#pragma once
// The note of a board's h that the pictures and the replay page write below the board, in the
// gap before the next row of the drawing.

#include "draw/ResultLayout.h"

#include <cstdint>
#include <string>

// "h=4", or "h=∞" for a board that holds a value the goal does not (no distance).
std::string HeightText(std::int32_t sum);

// Where the note's baseline starts: under the board's left border, one pixel above the next
// row's boxes. The small font of notes fits the gap.
CPoint HeightNoteBaseline(const PlacedBoard& board);

#pragma once
// The note of a board's h that the pictures and the replay page write below the board, in the
// gap before the next row of the drawing.

#include "draw/ResultLayout.h"
#include "search/PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

// The pixel size of the small font the notes are written in.
inline constexpr int kNoteFontPixels = 9;

// The h of every node of the list towards the goal, in list order: the sum of the Manhattan
// distances of its tiles to their goal cells, as the engine scores the children it chooses
// from; CPuzzleSolver::kNoDistance for a board that holds a value the goal does not.
std::vector<std::int32_t> ManhattanSums(const NodeList& nodes, const Board& goal);

// "h=4", or "h=∞" for a board that holds a value the goal does not (no distance).
std::string HeightText(std::int32_t sum);

// Where the note's baseline starts: under the board's left border, one pixel above the next
// row's boxes. The small font of notes fits the gap.
CPoint HeightNoteBaseline(const PlacedBoard& board);

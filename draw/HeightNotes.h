#pragma once
// A board's h below the board: the note the pictures and the replay page write in the gap
// before the next row of the drawing, and the label a mode that labels its boards writes in the
// room the layout leaves for it (kLabelBand).

#include "draw/ResultLayout.h"
#include "search/described/PuzzleSolver.h"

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
// row's boxes where the boards have no label band. The small font of notes fits the gap.
CPoint HeightNoteBaseline(const PlacedBoard& board);

// The h of every node, as ManhattanSums, when the mode labels its boards with it; none when it
// does not.
std::vector<std::int32_t> LabelHeights(const NodeList& nodes, const Board& goal, ViewMode mode);

// The top-left corner of a board's label: under the board's left border, one pixel below its
// boxes.
CPoint HeightLabelOrigin(const PlacedBoard& board);

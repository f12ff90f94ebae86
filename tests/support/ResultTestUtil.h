#pragma once
// Node lists for the drawing and document tests, and a drawing into an image.

#include "draw/ResultDrawing.h"
#include "search/described/PuzzleSolver.h"

#include <QImage>

#include <string_view>

inline constexpr std::string_view kGoal = "1 2 3/4 5 6/7 8 0";
inline constexpr std::string_view kWorkedStart = "1 2 3/5 7 6/4 0 8";
// Ends Exhausted: the eleventh expansion gives duplicates only.
inline constexpr std::string_view kExhaustedStart = "4 2 8/6 0 1/3 5 7";

// The list the search hands over (none after Exhausted).
NodeList Solve(std::string_view start, std::string_view goal = kGoal);

// A hand-made node: the goal board at the given depth and index.
enum class OnPath { Yes, No };
std::unique_ptr<CPuzzleNode> MakeNode(int depth, int index, OnPath onPath);

// Draws the list into a white image of the range the drawing asks for.
QImage Render(const NodeList& nodes, ViewMode mode);

#pragma once
// A picture of a search result: the view's drawing, with a caption above it (start, goal,
// outcome, node count) and the h of each board below the board, when asked for. With a caption
// the path's boards get a heavy frame, which the caption explains.

#include "draw/ResultLayout.h"
#include "search/described/PuzzleSolver.h"

#include <cstdint>
#include <string>
#include <vector>

class CDC;
class CPictureCanvas;
class CPictureFonts;

// How the path's boards stand out: by their red texts, as in the view, or by a heavy frame
// too, which greyscale keeps.
enum class PathCue { Colour, ColourAndHeavyFrame };

struct ResultPictureContent {
    const NodeList& nodes;
    ViewMode mode;
    ResultLayout layout;
    std::vector<std::string> caption;   // no lines: no caption
    std::vector<std::int32_t> heights;  // the h of each node in list order; empty: no notes
                                        // (and no labels where the mode labels its boards)
    PathCue pathCue = PathCue::Colour;
};

// The lines of a caption over the layout: the facts, and what the heavy frame means when the
// layout has boards of the path in red.
std::vector<std::string> PictureCaption(std::vector<std::string> facts,
                                        const ResultLayout& layout);

// The caption's lines, one below the other, measured in the device context's font.
struct CaptionBlock {
    std::vector<std::string> lines;
    int lineHeight = 0;
    int width = 0;

    int Height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

CaptionBlock MeasureCaption(const std::vector<std::string>& lines, const CPictureFonts& fonts);

// Writes the lines with the first one's top-left corner at (left, top).
void DrawCaption(CDC& dc, const CaptionBlock& caption, int left, int top);

// Draws the result, the frames of the path's boards when the content asks for them, and the
// notes of its boards, with the drawing's (0, 0) at the canvas's current origin.
void DrawResultWithNotes(CPictureCanvas& canvas, const ResultPictureContent& content);

// One picture of the whole drawing: the caption, when there is one, above it, both at the
// drawing's margin. Its size, and its drawing.
CSize OnePictureSize(const ResultPictureContent& content, const CaptionBlock& caption);
void DrawOnePicture(CPictureCanvas& canvas, const ResultPictureContent& content,
                    const CaptionBlock& caption);

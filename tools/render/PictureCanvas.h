#pragma once
// A page of a picture being drawn: its device context, small notes in a font of their own,
// frames, and clipping.

#include "draw/HeightNotes.h"
#include "framework/base/Geometry.h"

#include <functional>
#include <string_view>

class CDC;

// A page being drawn.
class CPictureCanvas {
public:
    virtual ~CPictureCanvas() = default;
    virtual CDC& Dc() = 0;
    // A black text in the small font of notes (kNoteFontPixels), its baseline starting at
    // (x, y) in the device context's units, on no background.
    virtual void Note(int x, int y, std::string_view text) = 0;
    // A black frame along the inside of the rectangle (right and bottom exclusive, in the
    // device context's units), `thickness` units wide.
    virtual void Frame(const CRect& rect, int thickness) = 0;
    // From now on nothing is drawn outside the rectangle (in the device context's units).
    virtual void ClipTo(const CRect& rect) = 0;
};

using PictureDraw = std::function<void(CPictureCanvas&)>;
using PageDraw = std::function<void(CPictureCanvas&, int page)>;

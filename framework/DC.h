#pragma once
// A device context over a QPainter, with the defaults the program's drawing relies on: a black
// pen one pixel wide, a white brush, black text on an opaque white background, the default
// font. Coordinates are logical units of the MM_TEXT mapping (one unit is one pixel, y grows
// downwards) relative to the painter's current origin.

#include "framework/Geometry.h"

#include <string_view>

class QPainter;

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

class CDC {
public:
    // Sets the defaults on the painter; the painter must outlive the device context.
    explicit CDC(QPainter& painter);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Sets the colour of the text drawn after it; returns the previous one.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

    // Outlines with the pen and fills with the brush the pixels from (left, top) up to, but
    // not including, (right, bottom).
    void Rectangle(int left, int top, int right, int bottom);

    // Draws UTF-8 text with its top-left corner at (x, y), on an opaque background.
    void TextOut(int x, int y, std::string_view text);

    // Moves the drawing up and left by the scroll position: what is drawn at (x, y) after the
    // call lands at (x - scrollPos.x, y - scrollPos.y) of the device.
    void ShiftOrigin(CPoint scrollPos);

private:
    QPainter& m_painter;
    COLORREF m_textColor = kBlack;
    COLORREF m_bkColor = kWhite;
};

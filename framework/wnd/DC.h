#pragma once
// A device context over a QPainter, with the defaults the program's drawing relies on: a black
// pen one pixel wide, a white brush, black text on an opaque white background, the default
// font. Coordinates are logical units of the MM_TEXT mapping (one unit is one pixel, y grows
// downwards) relative to the painter's current origin.

#include "framework/base/Geometry.h"

#include <memory>
#include <optional>
#include <string_view>

class QPainter;

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

class CDC {
public:
    // Sets the defaults on the painter; the painter must outlive the device context. The
    // painter's font at this point is the font of every text drawn through the context.
    explicit CDC(QPainter& painter);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Sets the colour of the text drawn after it; returns the previous one.
    COLORREF SetTextColor(COLORREF color);

    // Outlines with the pen and fills with the brush the pixels from (left, top) up to, but
    // not including, (right, bottom).
    void Rectangle(int left, int top, int right, int bottom);

    // Draws UTF-8 text with its top-left corner at (x, y), on an opaque background.
    void TextOut(int x, int y, std::string_view text);

    // The size of the opaque box TextOut fills for the text.
    CSize GetTextExtent(std::string_view text);

    // Moves the drawing up and left by the scroll position: what is drawn at (x, y) after the
    // call lands at (x - scrollPos.x, y - scrollPos.y) of the device.
    void ShiftOrigin(CPoint scrollPos);

    // Tells the context which part of the device is being repainted, in device pixels from
    // (left, top) up to, but not including, (right, bottom). Without it, all of it is.
    void SetPaintRect(int left, int top, int right, int bottom);

    // False when the rectangle (logical units, right and bottom exclusive) misses the part of
    // the device being repainted, so whatever lies inside it may be skipped.
    bool RectVisible(int left, int top, int right, int bottom) const;

private:
    struct TextCache;
    struct DeviceRect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    QPainter& m_painter;
    std::unique_ptr<TextCache> m_texts;
    COLORREF m_textColor = kBlack;
    COLORREF m_bkColor = kWhite;
    CPoint m_origin;
    std::optional<DeviceRect> m_paintRect;
};

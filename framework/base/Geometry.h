#pragma once
// Sizes, points and rectangles in logical units, and colours, as the drawing code, the scroll
// view and the bars use them. No Qt here.

#include <cstdint>

struct CSize {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

// A rectangle from (left, top) up to, but not including, (right, bottom); also the four border
// widths of a control bar.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

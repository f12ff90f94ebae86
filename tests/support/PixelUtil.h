#pragma once
// Pixel checks on images drawn offscreen.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

QImage WhiteImage(int width, int height);

// How many pixels inside the rectangle satisfy the test.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test);

bool IsWhite(QColor c);
bool IsBlack(QColor c);
// Text pixels: clearly darker than the background.
bool IsInk(QColor c);
// Red text (anti-aliased edges included): red well above green and blue.
bool IsReddish(QColor c);

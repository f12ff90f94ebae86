/*
 * Makes white canvases and counts the pixels in them that pass a colour test, one of the
 * predicates here or the caller's own.
 */
#include "tests/support/PixelUtil.h"

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (test(image.pixelColor(x, y))) ++count;
        }
    }
    return count;
}

bool IsWhite(QColor c) {
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

bool IsBlack(QColor c) {
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

bool IsInk(QColor c) {
    // The mean channel must be below 200.
    return c.red() + c.green() + c.blue() < 3 * 200;
}

bool IsReddish(QColor c) {
    return c.red() > 150 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}

// The device context: rectangles with exclusive right and bottom edges, opaque text placed by
// its top-left corner, the text colour.

#include "framework/wnd/DC.h"
#include "tests/support/PixelUtil.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Neither the black of outlines nor the white of fills, so a pixel the drawing left alone can be
// told from both.
constexpr QColor kGrey(128, 128, 128);

QImage GreyImage() {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

TEST(DC, RectangleOutlinesBlackAndFillsWhiteWithRightAndBottomExclusive) {
    QImage image = GreyImage();
    {
        // The inner block ends the painting before the image is read; the CDC, declared later,
        // goes before the painter it draws with.
        QPainter painter(&image);
        CDC dc(painter);
        dc.Rectangle(9, 9, 30, 30);
    }
    EXPECT_TRUE(IsBlack(image.pixelColor(9, 9)));
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 9)));
    EXPECT_TRUE(IsBlack(image.pixelColor(9, 29)));
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 29)));
    EXPECT_EQ(image.pixelColor(30, 20), kGrey) << "right edge is exclusive";
    EXPECT_EQ(image.pixelColor(20, 30), kGrey) << "bottom edge is exclusive";
    EXPECT_EQ(image.pixelColor(8, 20), kGrey);
    // Edges 9 and 30 give outline pixels at 9 and 29, so the inside runs from 10 to 28: 19 pixels
    // each way.
    EXPECT_EQ(CountPixels(image, QRect(10, 10, 19, 19), IsWhite), 19 * 19) << "white inside";
    // The whole square is 21 x 21 = 441 pixels and the inside 361, which leaves 80 = 4 * 20, each
    // corner counted once.
    EXPECT_EQ(CountPixels(image, QRect(9, 9, 21, 21), IsBlack), 4 * 20) << "one-pixel outline";
}

TEST(DC, NeighbouringRectanglesShareTheirBorder) {
    QImage image = GreyImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.Rectangle(9, 9, 30, 30);
        dc.Rectangle(29, 9, 50, 30);
    }
    // One row of pixels from x = 9 to 49. The first box ends at 30 - 1 = 29, just where the second
    // starts, so there are three black pixels and not four.
    EXPECT_EQ(CountPixels(image, QRect(9, 20, 41, 1), IsBlack), 3) << "borders at 9, 29, 49";
}

TEST(DC, TextOutPutsTopLeftAtThePointOnOpaqueWhite) {
    QImage image = GreyImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.TextOut(20, 10, "8 ");
    }
    EXPECT_TRUE(IsWhite(image.pixelColor(20, 10))) << "background starts at the point";
    EXPECT_EQ(image.pixelColor(19, 10), kGrey);
    EXPECT_EQ(image.pixelColor(20, 9), kGrey);
    // Only more than none is asked for, as the number of black pixels depends on the font.
    EXPECT_GT(CountPixels(image, QRect(20, 10, 30, 30), IsBlack), 0) << "black text by default";
}

TEST(DC, TextColourAppliesToTextDrawnAfterIt) {
    QImage image = WhiteImage(100, 60);
    {
        QPainter painter(&image);
        CDC dc(painter);
        // The setter returns the colour it replaces, which also shows that the default is black.
        EXPECT_EQ(dc.SetTextColor(RGB(255, 0, 0)), RGB(0, 0, 0));
        dc.TextOut(5, 5, "88");
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(50, 5, "88");
    }
    EXPECT_GT(CountPixels(image, QRect(5, 5, 40, 40), IsReddish), 0);
    // The second text starts at x = 50, beyond the first area's last column, 44, so red found here
    // could not be counted from that area.
    EXPECT_EQ(CountPixels(image, QRect(50, 5, 40, 40), IsReddish), 0);
}

TEST(DC, TwoSpacesLeaveOnlyWhite) {
    QImage image = GreyImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.TextOut(10, 10, "  ");
    }
    EXPECT_TRUE(IsWhite(image.pixelColor(10, 10)));
    EXPECT_EQ(CountPixels(image, QRect(10, 10, 6, 8), IsInk), 0);
}

TEST(DC, ShiftedOriginMovesTheDrawing) {
    QImage image = GreyImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        // Point (30, 20) now falls on the device's (0, 0): the box from (39, 29) to (60, 50) lands
        // on (9, 9) to (30, 30), with 29 its last pixel.
        dc.ShiftOrigin(CPoint{30, 20});
        dc.Rectangle(39, 29, 60, 50);
    }
    EXPECT_TRUE(IsBlack(image.pixelColor(9, 9)));
    EXPECT_TRUE(IsBlack(image.pixelColor(29, 29)));
    EXPECT_EQ(image.pixelColor(30, 30), kGrey);
}

// A rectangle cut by the device's edge keeps every pixel that is on the device: a scrolled
// window repaints boxes that stick out of it, and must show what a whole drawing shows.
TEST(DC, RectangleCutByTheEdgeKeepsItsWholeOutline) {
    QImage image = GreyImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        // The box's left edge falls at 39 - 59 = -20, off the image, and its right one at 60 - 59
        // = 1, exclusive, so only column 0 shows. That column is the outline, black over the 21
        // rows from 9 to 29.
        dc.ShiftOrigin(CPoint{59, 0});
        dc.Rectangle(39, 9, 60, 30);
    }
    EXPECT_EQ(CountPixels(image, QRect(0, 9, 1, 21), IsBlack), 21) << "the right edge";
    EXPECT_EQ(image.pixelColor(1, 20), kGrey);
}

}  // namespace

/*
 * Tests Picture pixel storage and Graphics drawing onto a Picture, including a stamp drawn with
 * white treated as transparent.
 */
#include "platform/Picture.h"
#include "platform/Graphics.h"
#include <gtest/gtest.h>

TEST(Picture, PixelsRoundTripAndStayInside) {
    Picture pic(4, 3);
    // A new picture starts white.
    EXPECT_EQ(pic.pixel(0, 0), rgb(255, 255, 255));
    pic.setPixel(3, 2, rgb(1, 2, 3));
    EXPECT_EQ(pic.pixel(3, 2), rgb(1, 2, 3));
    // Scan lines store each pixel with 0xff in the top byte, then red, green and blue.
    EXPECT_EQ(pic.constScanLine(2)[3], 0xff010203u);
    // Writes outside the picture are ignored, and reads outside it give 0.
    pic.setPixel(4, 0, rgb(9, 9, 9));
    pic.setPixel(-1, 0, rgb(9, 9, 9));
    EXPECT_EQ(pic.pixel(4, 0), 0u);
    EXPECT_EQ(pic.pixel(0, -1), 0u);
}

TEST(Picture, DrawingShapesAndPictures) {
    Picture canvas(20, 20);
    Graphics& g = canvas.graphics();
    g.setForeColor(rgb(255, 0, 0));
    // The last two arguments are width and height, so 2..5 is filled and (6,6) is not.
    g.fillRect(2, 2, 4, 4);
    EXPECT_EQ(canvas.pixel(2, 2), rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(5, 5), rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(6, 6), rgb(255, 255, 255));
    g.setForeColor(rgb(0, 0, 255));
    // Only the outline is drawn: (10,10) and (14,14) are edges, while (12,12) stays white.
    g.drawRect(10, 10, 5, 5);
    EXPECT_EQ(canvas.pixel(10, 10), rgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(14, 14), rgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(12, 12), rgb(255, 255, 255));

    // White is see-through in a picture with transparency 1.
    Picture stamp(2, 1);
    stamp.setPixel(0, 0, rgb(0, 128, 0));
    stamp.setTransparent(1);
    // The 2x1 stamp is stretched over 4x2 at (2,2): its green pixel covers x 2..3, and its
    // untouched white pixel over x 4..5 is see-through, so the red below remains.
    g.drawPicture(stamp, 2, 2, 4, 2);
    EXPECT_EQ(canvas.pixel(2, 2), rgb(0, 128, 0));
    EXPECT_EQ(canvas.pixel(3, 3), rgb(0, 128, 0));
    EXPECT_EQ(canvas.pixel(4, 2), rgb(255, 0, 0));
}

/*
 * Tests pixel-exact drawing by Graphics on a Picture. It covers lines, frames, fills and ovals
 * with one- and two-pixel pens, copies of pictures with and without see-through white, and text
 * measured against QPainter's own rendering. art turns a picture into rows of characters, so each
 * PixelCase can state its expected pixels as a table of strings for an 8 x 6 or 8 x 3 picture.
 * pixelsUnlikeThePainters draws a TextCase once through Graphics and once through a QPainter on
 * the same kind of picture, then counts the pixels that differ. A count of 0 is expected.
 */
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/PictureImpl.h"
#include "platform/ShapedText.h"
#include "support/CellText.h"
#include "support/MeasuredFont.h"
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The picture as rows of '#' (black), '.' (white) and '?' (anything else, such as a smoothed
// edge, which must never appear).
std::vector<std::string> art(const Picture& pic) {
    // Rows run over y and columns over x, so each string is one picture row. Color 0 is black, and
    // any blended shade maps to '?'.
    std::vector<std::string> rows;
    for (int32_t y = 0; y < pic.height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < pic.width(); ++x) {
            Color c = pic.pixel(x, y);
            row += c == 0 ? '#' : c == rgb(255, 255, 255) ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// A named drawing step with the rows art must return for it.
struct PixelCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    std::vector<std::string> expected;
};

// Sets width and height together to give a square pen of the given size.
void pen(Graphics& g, int32_t size) {
    g.setPenWidth(size);
    g.setPenHeight(size);
}

TEST(Graphics, ShapesCoverExactlyTheirPixels) {
    // A line includes both end points: drawLine(1, 1, 5, 1) fills x 1 to 5, five pixels. A pen of
    // 2 extends right and down from the path, and in frames it stays inside the rectangle. So
    // drawRect(1, 0, 3, 5) with pen 2 fills all its pixels, because the two bands meet.
    const PixelCase cases[] = {
        {"horizontal line, both ends",
         [](Graphics& g) { g.drawLine(1, 1, 5, 1); },
         {"........", ".#####..", "........", "........", "........", "........"}},
        {"vertical line drawn upwards",
         [](Graphics& g) { g.drawLine(2, 4, 2, 0); },
         {"..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "........"}},
        {"a line of one point",
         [](Graphics& g) { g.drawLine(3, 3, 3, 3); },
         {"........", "........", "........", "...#....", "........", "........"}},
        {"diagonal line",
         [](Graphics& g) { g.drawLine(6, 0, 1, 5); },
         {"......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......"}},
        {"steep line",
         [](Graphics& g) { g.drawLine(1, 0, 3, 5); },
         {".#......", ".#......", "..#.....", "..#.....", "...#....", "...#...."}},
        {"line with pen 2 hangs right and below its points",
         [](Graphics& g) {
             pen(g, 2);
             g.drawLine(1, 1, 4, 1);
         },
         {"........", ".#####..", ".#####..", "........", "........", "........"}},
        {"line cut off at the edges",
         [](Graphics& g) { g.drawLine(-5, 2, 20, 2); },
         {"........", "........", "########", "........", "........", "........"}},
        {"frame pen 1",
         [](Graphics& g) { g.drawRect(1, 1, 5, 4); },
         {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"frame pen 2 is a band inside the rectangle",
         [](Graphics& g) {
             pen(g, 2);
             g.drawRect(1, 0, 6, 6);
         },
         {".######.", ".######.", ".##..##.", ".##..##.", ".######.", ".######."}},
        {"frame pen 2 of 1 x 1",
         [](Graphics& g) {
             pen(g, 2);
             g.drawRect(2, 2, 1, 1);
         },
         {"........", "........", "..#.....", "........", "........", "........"}},
        {"frame pen 2 of 2 x 2",
         [](Graphics& g) {
             pen(g, 2);
             g.drawRect(2, 2, 2, 2);
         },
         {"........", "........", "..##....", "..##....", "........", "........"}},
        {"frame pen 2 of 3 x 5 is filled whole",
         [](Graphics& g) {
             pen(g, 2);
             g.drawRect(1, 0, 3, 5);
         },
         {".###....", ".###....", ".###....", ".###....", ".###....", "........"}},
        {"frame pen 2 wide and 1 high",
         [](Graphics& g) {
             g.setPenWidth(2);
             // Only the width is set, so the upright sides are two pixels wide while the top and
             // bottom stay one pixel high.
             g.drawRect(0, 1, 6, 4);
         },
         {"........", "######..", "##..##..", "##..##..", "######..", "........"}},
        {"frames of width or height 0 or less draw nothing",
         [](Graphics& g) {
             g.drawRect(1, 1, 0, 3);
             g.drawRect(1, 1, 3, -1);
             g.fillRect(1, 1, -2, 3);
             g.fillOval(1, 1, 3, 0);
         },
         {"........", "........", "........", "........", "........", "........"}},
        {"filled rectangle cut off at the edges",
         [](Graphics& g) { g.fillRect(-2, 4, 5, 9); },
         {"........", "........", "........", "........", "###.....", "###....."}},
        {"filled oval",
         [](Graphics& g) { g.fillOval(1, 0, 6, 6); },
         {"..####..", ".######.", ".######.", ".######.", ".######.", "..####.."}},
        {"oval frame",
         [](Graphics& g) { g.drawOval(0, 0, 8, 6); },
         {"..####..", ".#....#.", "#......#", "#......#", ".#....#.", "..####.."}},
        {"rounded frame",
         [](Graphics& g) { g.drawRoundRect(0, 1, 8, 5, 4, 4); },
         {"........", ".######.", "#......#", "#......#", "#......#", ".######."}},
    };
    for (const PixelCase& c : cases) {
        // Each case gets a fresh picture with a black foreground, so pen settings and pixels never
        // carry from one case to the next.
        Picture pic(8, 6);
        Graphics& g = pic.graphics();
        g.setForeColor(0);
        c.draw(g);
        EXPECT_EQ(art(pic), c.expected) << c.name;
    }
}

TEST(Graphics, PicturesAtTheirOwnSizeAreCopiedExactly) {
    // Only the stamp's pixels (0, 0) and (2, 1) are set black. The expected rows show its other
    // pixels as white.
    Picture stamp(3, 2);
    stamp.setPixel(0, 0, 0);
    stamp.setPixel(2, 1, 0);
    const PixelCase cases[] = {
        {"opaque, white included",
         [&](Graphics& g) { g.drawPicture(stamp, 1, 1); },
         {"########", "##..####", "#..#####"}},
        {"white see-through",
         [&](Graphics& g) {
             // Transparency is reset right after the draw so that the later cases copy white as
             // well.
             stamp.setTransparent(1);
             g.drawPicture(stamp, 1, 1);
             stamp.setTransparent(0);
         },
         {"########", "########", "########"}},
        {"cut off at the edges, whole and from a part of the source",
         [&](Graphics& g) {
             // At x 6 only the stamp's first two columns fit in the 8-pixel row. In row 1 they
             // give "#." at the right edge.
             g.drawPicture(stamp, 6, 1);
             g.drawPicture(stamp, -1, 2, 2, 1, 1, 0, 2, 1);
         },
         {"########", "#######.", ".#####.."}},
    };
    for (const PixelCase& c : cases) {
        Picture pic(8, 3);
        Graphics& g = pic.graphics();
        g.setForeColor(0);
        // A black background makes every copied white pixel appear as '.'.
        g.fillRect(0, 0, 8, 3);
        c.draw(g);
        EXPECT_EQ(art(pic), c.expected) << c.name;
    }
}

// A text in the Latin-1 bytes the library takes, with pixel size, weight and drawing point.
struct TextCase {
    std::string text;
    int32_t size;
    bool bold;
    int32_t x, y;
};

// The pixels where a Graphics text differs from the painter's own text in the same font.
int pixelsUnlikeThePainters(const TextCase& c) {
    // Both pictures are 160 x 40 and use the same color, so any offset, weight or shading
    // difference shows up as differing pixels.
    Picture ours(160, 40);
    Graphics& g = ours.graphics();
    g.setTextSize(c.size);
    g.setBold(c.bold);
    g.setForeColor(rgb(20, 40, 200));
    g.drawString(c.text, c.x, c.y);

    Picture painters(160, 40);
    {
        QPainter p(&painters.impl().image);
        // A default QFont follows the application's font, so the comparison tracks whatever font
        // the application currently uses.
        QFont font;
        font.setPixelSize(c.size);
        font.setBold(c.bold);
        p.setFont(font);
        p.setPen(QColor(20, 40, 200));
        // The bytes are read as Latin-1, so the accented bytes of a case map to the same
        // characters that Graphics draws.
        p.drawText(c.x, c.y, QString::fromLatin1(c.text.data(), std::ssize(c.text)));
    }
    int differing = 0;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 160; ++x)
            differing += ours.pixel(x, y) != painters.pixel(x, y);
    return differing;
}

// Text lands pixel for pixel where the painter's own text in the same font does, whether its
// layout is made anew or kept from the last time the same text was drawn in the same font.
TEST(Graphics, TextLandsWhereThePaintersOwnTextDoes) {
    // The cases cover weight and size changes, kerning pairs and ligature letters, a leading
    // blank, accented text starting left of the picture, empty text, text running off the right
    // edge, and control, no-break and soft-hyphen characters.
    const std::vector<TextCase> cases = {
        {"British Paratroop Team", 12, false, 45, 18},
        {"Infantry Airborne", 12, true, 30, 18},
        {"Infantry Airborne", 12, false, 30, 18},
        {"Infantry Airborne", 14, false, 30, 18},
        {"AVATAR To, Wy. fi ffl", 13, false, 3, 20},
        {" 125", 9, false, 20, 11},
        {"\xe9t\xe9 \xc0 l'\xeele", 24, true, -6, 30},
        {"", 12, false, 0, 10},
        {"cut off at the edge of the picture", 10, false, 150, 38},
        {"tab\there", 12, false, 2, 20},
        {"line\nbreak", 12, false, 2, 20},
        {"cr\rhere", 12, false, 2, 20},
        {"\x01ctl\x1f", 12, false, 2, 20},
        {"nb\xa0sp \xad soft", 12, false, 2, 20},
    };
    // The second pass draws the same text in the same font again, so any layout kept from the
    // first pass must land identically.
    for (const TextCase& c : cases)
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(pixelsUnlikeThePainters(c), 0) << c.text << " pass " << pass;
}

// A text drawn before the application's font changed is drawn in the new font afterwards.
TEST(Graphics, TextFollowsTheApplicationsFont) {
    const TextCase c{"Infantry Airborne", 12, false, 30, 18};
    const QFont before = QGuiApplication::font();
    EXPECT_EQ(pixelsUnlikeThePainters(c), 0);
    QFont other = before;
    // Switching between two DejaVu families guarantees the family really changes, whichever of the
    // two is current.
    other.setFamilies({before.family() == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif"});
    QGuiApplication::setFont(other);
    EXPECT_EQ(pixelsUnlikeThePainters(c), 0);
    // The original font is restored so that later tests and the final check see it again.
    QGuiApplication::setFont(before);
    EXPECT_EQ(pixelsUnlikeThePainters(c), 0);
}

// A text too long for its room from x keeps as many of its letters as fit whole there, with "…"
// after them; what its first letter reaches left of x takes nothing from the room, where nothing
// clips the text. At every room from 40 to 150 pixels, in a font whose "A" reaches left of its
// place.
TEST(Graphics, ATextCutToItsRoomKeepsAsManyLettersAsFitWhole) {
    const MeasuredFont measured(MeasuredFonts::UrwGothic);
    const std::string text = "Aufklaerungs-Abteilung";
    const QFont font = contextFont("", 12, false);
    // The lambda lets cellText draw any candidate text at the cell's own point (10, 18) in the
    // same font, for comparison.
    const auto draw = [&](QPainter& p, const QString& shown) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 18), shown);
    };
    int cut = 0;
    for (int32_t room = 40; room <= 150; ++room) {
        SCOPED_TRACE(room);
        // Each picture is 10 pixels of margin plus the room. The blank background lets cellText
        // separate the drawn text from the empty picture.
        Picture background(10 + room, 25);
        background.graphics().clearRect(0, 0, 10 + room, 25);
        Picture cell(10 + room, 25);
        cell.graphics().clearRect(0, 0, 10 + room, 25);
        cell.graphics().setTextSize(12);
        // The last argument limits the text to room pixels from x = 10. The A's reach left of x
        // falls in the margin and does not count against that width.
        cell.graphics().drawString(text, 10, 18, room);
        const Gui::CellText shown = Gui::cellText(cell, background, text, draw);
        ASSERT_TRUE(shown.found);
        EXPECT_TRUE(shown.whole) << shown.shown;
        EXPECT_TRUE(shown.longest) << shown.shown;
        // Counts the rooms in which the text was shortened.
        cut += shown.shown != text;
    }
    // At least one room must cut the text, so the check does not pass merely because every room
    // showed it whole.
    EXPECT_GT(cut, 0);
}

} // namespace

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The picture as rows of '#' (black), '.' (white) and '?' (anything else, such as a smoothed
// edge, which must never appear).
std::vector<std::string> art(const Picture& pic) {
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

struct PixelCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    std::vector<std::string> expected;
};

void pen(Graphics& g, int32_t size) {
    g.setPenWidth(size);
    g.setPenHeight(size);
}

TEST(Graphics, ShapesCoverExactlyTheirPixels) {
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
        Picture pic(8, 6);
        Graphics& g = pic.graphics();
        g.setForeColor(0);
        c.draw(g);
        EXPECT_EQ(art(pic), c.expected) << c.name;
    }
}

TEST(Graphics, PicturesAtTheirOwnSizeAreCopiedExactly) {
    Picture stamp(3, 2);
    stamp.setPixel(0, 0, 0);
    stamp.setPixel(2, 1, 0);
    const PixelCase cases[] = {
        {"opaque, white included",
         [&](Graphics& g) { g.drawPicture(stamp, 1, 1); },
         {"########", "##..####", "#..#####"}},
        {"white see-through",
         [&](Graphics& g) {
             stamp.setTransparent(1);
             g.drawPicture(stamp, 1, 1);
             stamp.setTransparent(0);
         },
         {"########", "########", "########"}},
        {"cut off at the edges, whole and from a part of the source",
         [&](Graphics& g) {
             g.drawPicture(stamp, 6, 1);
             g.drawPicture(stamp, -1, 2, 2, 1, 1, 0, 2, 1);
         },
         {"########", "#######.", ".#####.."}},
    };
    for (const PixelCase& c : cases) {
        Picture pic(8, 3);
        Graphics& g = pic.graphics();
        g.setForeColor(0);
        g.fillRect(0, 0, 8, 3);
        c.draw(g);
        EXPECT_EQ(art(pic), c.expected) << c.name;
    }
}

} // namespace

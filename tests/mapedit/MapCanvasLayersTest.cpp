// The map as drawn, pixel for pixel, against the map painted the plain way: each layer in its
// order, one pixel at a time, onto a blank picture.
#include "fixtures/GraphicsWriters.h"
#include "mapedit/MapEditTest.h"
#include <filesystem>

namespace {

using MapCanvasLayersTest = MapEditTest;

// Skips pixels outside the picture, so shapes that start at negative coordinates or run past the
// edge are clipped. The 64-bit coordinates hold cell * s products.
void fillRect(Picture& p, int64_t left, int64_t top, int64_t w, int64_t h, Color c) {
    for (int64_t y = top; y < top + h; ++y)
        for (int64_t x = left; x < left + w; ++x)
            if (x >= 0 && y >= 0 && x < p.width() && y < p.height())
                p.setPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), c);
}

// A pixel is set when it lies within pen of any side. At s = 18 a location's frame starts 2 in
// from the cell's corner, is 15 wide and 3 thick.
void frameRect(Picture& p, int64_t left, int64_t top, int64_t size, int64_t pen, Color c) {
    for (int64_t y = top; y < top + size; ++y)
        for (int64_t x = left; x < left + size; ++x) {
            const bool inBand =
                x < left + pen || x >= left + size - pen || y < top + pen || y >= top + size - pen;
            if (inBand)
                fillRect(p, x, y, 1, 1, c);
        }
}

// The picture, the grid, the locations, the zones of one side and the cursor.
PicturePtr paintedPlainly(const WindowRozuruRidiv& w, int32_t side) {
    const int32_t s = w.mySquareSize;
    // One pixel wider and taller than the map, because the last grid lines lie at x = width and y
    // = height.
    auto p = std::make_shared<Picture>(w.myOVMWidth + 1, w.myOVMHeight + 1);
    // Layers are painted in drawing order, each over the last: picture, grid, locations, zones,
    // cursor.
    if (w.myAdjustedOVM)
        for (int32_t y = 0; y < w.myAdjustedOVM->height(); ++y)
            for (int32_t x = 0; x < w.myAdjustedOVM->width(); ++x)
                p->setPixel(x, y, w.myAdjustedOVM->pixel(x, y));
    for (int32_t x = 0; x <= w.myOVMWidth; x += s)
        fillRect(*p, x, 0, 1, w.myOVMHeight + 1, GridColour);
    for (int32_t y = 0; y <= w.myOVMHeight; y += s)
        fillRect(*p, 0, y, w.myOVMWidth + 1, 1, GridColour);
    for (const VictoryLocationPtr& vl : w.myBattle->VictoryLocation)
        if (vl->Value > 0)
            frameRect(*p, int64_t{vl->xDeploy} * s + 2, int64_t{vl->yDeploy} * s + 2, s - 3, 3,
                      VLColour);
    const Color zones[] = {AlliedColour, AxisColour, BothColour};
    // d centres the 6 x 6 zone mark in the cell: at s = 18, d = 6 and the mark covers 6..11. At s
    // = 2, d = -2, so the mark spills into neighbouring cells and is clipped at the picture's
    // edges.
    const int32_t d = s / 2 - 3;
    const MapClass& map = *w.myBattle->AssociatedMap;
    for (int32_t y = 0; y < map.HeightDeploy; ++y)
        for (int32_t x = 0; x < map.WidthDeploy; ++x) {
            const int32_t value = w.myBattle->BattleDeploy[static_cast<size_t>(side)]->Mesh(x, y);
            // Values 1, 2 and 3 pick Allied, Axis and Both, while 0 and 4 draw nothing.
            if (value >= 1 && value <= 3)
                fillRect(*p, int64_t{x} * s + d, int64_t{y} * s + d, 6, 6, zones[value - 1]);
        }
    // The cursor's two-pixel frame sits 1 inside the cell's corner and is drawn last, over
    // locations and zones.
    frameRect(*p, int64_t{w.myXDeploy} * s + 1, int64_t{w.myYDeploy} * s + 1, s - 1, 2,
              CursorColour);
    return p;
}

// Zones 0..4 (4 draws nothing) and locations scattered from a seed, two of them on one cell.
void scatter(BattleClass& b, uint32_t seed) {
    const MapClass& map = *b.AssociatedMap;
    // A linear congruential step whose upper bits give 0..32767, so one seed always gives the same
    // scatter.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) & 0x7fff);
    };
    // next() % 5 gives zone values 0..4 on side 0's mesh.
    for (int32_t y = 0; y < map.HeightDeploy; ++y)
        for (int32_t x = 0; x < map.WidthDeploy; ++x)
            b.BattleDeploy[0]->SetMesh(x, y, next() % 5);
    for (int32_t i = 0; i < MaxVictoryLocations; ++i) {
        VictoryLocationClass& vl = *b.VictoryLocation[static_cast<size_t>(i)];
        vl.xDeploy = next() % map.WidthDeploy;
        vl.yDeploy = next() % map.HeightDeploy;
        // Location 7 has value 0, so it must not be drawn.
        vl.Value = i == 7 ? 0 : 10;
    }
    // Location 3 shares location 2's cell, so overlapping frames are covered.
    b.VictoryLocation[3]->xDeploy = b.VictoryLocation[2]->xDeploy;
    b.VictoryLocation[3]->yDeploy = b.VictoryLocation[2]->yDeploy;
}

TEST_F(MapCanvasLayersTest, EveryPixelOfTheMapIsThatOfItsLayersInOrder) {
    struct Case {
        int32_t columns, rows;
        int32_t pictureWidth, pictureHeight; // 0: no picture file
    };
    const Case cases[] = {
        {160, 160, 500, 500}, // s = 2
        {123, 123, 0, 0},     // s = 3
        {70, 70, 400, 300},   // s = 5
        {64, 40, 0, 0},       // s = 9
        {20, 20, 700, 700},   // s = 18
        {20, 20, 310, 200},   // unscaled picture, s = 15, cells below the picture
        {300, 2, 0, 0},       // s = 1, cells beyond the mesh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        if (c.pictureWidth > 0) {
            OVMapFile file{c.pictureWidth, c.pictureHeight,
                           pixelsOf(c.pictureWidth, c.pictureHeight, [](int32_t x, int32_t y) {
                               // The colour changes from pixel to pixel, so a misplaced or wrongly
                               // scaled pixel shows.
                               return static_cast<uint16_t>((x * 7 + y * 131) & 0x7fff);
                           })};
            GameInstallation::writeFile(game_.graphicsMapsHost() + "/OVMap412", file.bytes());
        } else {
            std::filesystem::remove(game_.graphicsMapsHost() + "/OVMap412");
        }
        BattleClass& b = battleOn(c.columns, c.rows);
        // Each map is drawn twice over the last: nothing of an earlier drawing may show.
        for (uint32_t seed : {7u, 1234u}) {
            // Adding the column count gives each case its own scatter.
            scatter(b, seed + static_cast<uint32_t>(c.columns));
            // The cursor goes to the last row, in a column that differs per seed.
            w().myXDeploy = static_cast<int32_t>(seed) % c.columns;
            w().myYDeploy = c.rows - 1;
            // Repaints side 0's canvas, matching paintedPlainly's side 0.
            w().CanvasOVMRePaint(0, -1, -1, false);
            snap();
            PicturePtr expected = paintedPlainly(w(), 0);
            int32_t wrong = 0;
            // Compares the whole expected area, edge grid lines included. Only the first five
            // wrong pixels are reported, but all of them are counted.
            for (int32_t y = 0; y < expected->height(); ++y)
                for (int32_t x = 0; x < expected->width(); ++x)
                    if (px(x, y) != expected->pixel(x, y) && ++wrong <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << " seed " << seed;
            EXPECT_EQ(wrong, 0);
        }
    }
}

} // namespace

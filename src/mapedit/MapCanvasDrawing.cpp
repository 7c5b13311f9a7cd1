#include "core/App.h"
#include "graphics/GamePicture.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr Color GridColor = rgb(0x55, 0x57, 0x77);
constexpr Color VictoryLocationColor = rgb(0x12, 0x06, 0xf7);
constexpr Color CursorColor = rgb(0xf6, 0xf2, 0x17);
// By deployment value 1 (Allied), 2 (Axis) and 3 (both).
constexpr Color ZoneColors[] = {rgb(0x07, 0x18, 0xf3), rgb(0xf2, 0x07, 0x07),
                                rgb(0xaf, 0x07, 0xf3)};
constexpr int32_t ZoneDotSize = 6;
constexpr int32_t VictoryLocationPen = 3;
constexpr int32_t CursorPen = 2;

// The map is redrawn in full at every pointer move, with a dot for each of up to 160 x 160
// cells: its layers are written straight into the picture's rows, cut at its edges.
class MapPixels {
  public:
    explicit MapPixels(Picture& p) : width_(p.width()), height_(p.height()) {
        rows_.reserve(static_cast<size_t>(height_));
        for (int32_t y = 0; y < height_; ++y)
            rows_.push_back(p.scanLine(y));
    }

    void fill(int64_t left, int64_t top, int64_t w, int64_t h, Color c) {
        const int64_t x0 = std::max<int64_t>(left, 0);
        const int64_t y0 = std::max<int64_t>(top, 0);
        const int64_t x1 = std::min<int64_t>(left + w, width_);
        const int64_t y1 = std::min<int64_t>(top + h, height_);
        if (x0 >= x1 || y0 >= y1)
            return;
        const uint32_t pixel = 0xff000000u | c;
        for (int64_t y = y0; y < y1; ++y)
            std::fill(rows_[static_cast<size_t>(y)] + x0, rows_[static_cast<size_t>(y)] + x1,
                      pixel);
    }

    // One row of cells' zone dots: their colours are laid into a strip first, then each run
    // of covered columns goes onto the dots' pixel rows. Later dots cover earlier ones.
    void dotRow(const std::vector<uint32_t>& strip,
                const std::vector<std::pair<int64_t, int64_t>>& runs, int64_t top) {
        for (int64_t y = std::max<int64_t>(top, 0);
             y < std::min<int64_t>(top + ZoneDotSize, height_); ++y)
            for (const auto& [from, to] : runs)
                std::memcpy(rows_[static_cast<size_t>(y)] + from, strip.data() + from,
                            static_cast<size_t>(to - from) * sizeof(uint32_t));
    }
    // The overview picture with the grid over it, one row at a time while the row is at hand:
    // lines one pixel wide on the columns and rows 0, s, 2 s ... up to `right` and `bottom`.
    void pictureAndGrid(const Picture* from, int32_t s, int32_t right, int32_t bottom, Color c) {
        const uint32_t pixel = 0xff000000u | c;
        const int32_t lastColumn = std::min(right, width_ - 1);
        const int32_t copied = from ? std::min(width_, from->width()) : 0;
        for (int32_t y = 0; y < height_; ++y) {
            uint32_t* row = rows_[static_cast<size_t>(y)];
            if (from && y < from->height())
                std::memcpy(row, from->constScanLine(y),
                            static_cast<size_t>(copied) * sizeof(uint32_t));
            if (y > bottom)
                continue;
            if (y % s == 0) {
                std::fill(row, row + lastColumn + 1, pixel);
                continue;
            }
            for (int32_t x = 0; x <= lastColumn; x += s)
                row[x] = pixel;
        }
    }

    int32_t width() const { return width_; }

    // A frame of pen p covers the band p pixels wide just inside its rectangle.
    void frame(int64_t left, int64_t top, int64_t size, int64_t pen, Color c) {
        if (size <= 0)
            return;
        const int64_t band = std::min(pen, size);
        fill(left, top, size, band, c);
        fill(left, top + size - band, size, band, c);
        fill(left, top, band, size, c);
        fill(left + size - band, top, band, size, c);
    }

  private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t*> rows_;
};

// Cleared as a paint of the canvas starts: no pixel of its own, the background shows.
void clearToBackground(Picture& retained) {
    for (int32_t y = 0; y < retained.height(); ++y)
        std::fill_n(retained.scanLine(y), retained.width(), 0u);
}

bool strictlyInsideCell(int32_t px, int32_t py, int64_t x, int64_t y, int64_t s) {
    return x * s < px && px < (x + 1) * s && y * s < py && py < (y + 1) * s;
}

void drawZones(MapPixels& pixels, const DeploymentMeshClass& mesh, int32_t s, int32_t columns,
               int32_t rows) {
    const int32_t d = s / 2 - 3;
    const int64_t width = pixels.width();
    std::vector<uint32_t> strip(static_cast<size_t>(width));
    std::vector<std::pair<int64_t, int64_t>> runs;
    for (int32_t y = 0; y < rows; ++y) {
        runs.clear();
        for (int32_t x = 0; x < columns; ++x) {
            const int32_t value = mesh.Mesh(x, y);
            if (value < 1 || value > 3)
                continue;
            const int64_t left = int64_t{x} * s + d;
            const int64_t from = std::max<int64_t>(left, 0);
            const int64_t to = std::min<int64_t>(left + ZoneDotSize, width);
            if (from >= to)
                continue;
            const uint32_t pixel = 0xff000000u | ZoneColors[value - 1];
            if (to - from == ZoneDotSize)
                for (int32_t i = 0; i < ZoneDotSize; ++i)
                    strip[static_cast<size_t>(from + i)] = pixel;
            else
                std::fill(strip.begin() + from, strip.begin() + to, pixel);
            // Dots lie left to right: a dot joins the last run when it touches it.
            if (!runs.empty() && from <= runs.back().second)
                runs.back().second = std::max(runs.back().second, to);
            else
                runs.emplace_back(from, to);
        }
        pixels.dotRow(strip, runs, int64_t{y} * s + d);
    }
}

} // namespace

void WindowRozuruRidiv::CanvasOVMRePaint(int32_t side, int32_t mouseX, int32_t mouseY,
                                         bool clearFirst) {
    const int32_t shown = TabPanelOVM.value();
    if (shown < 0 || shown >= MaxSides) {
        if (myReorderVL) {
            ReArrangeVLsToListBox();
            myReorderVL = false;
        }
        return;
    }
    DrawOVMOnto(CanvasOVM[static_cast<size_t>(shown)], side, mouseX, mouseY, clearFirst);
}

void WindowRozuruRidiv::DrawOVMOnto(Canvas& target, int32_t side, int32_t mouseX, int32_t mouseY,
                                    bool clearFirst) {
    if (myReorderVL) {
        ReArrangeVLsToListBox();
        myReorderVL = false;
    }
    if (!myBattle || !myBattle->AssociatedMap)
        return;
    const int32_t s = mySquareSize;
    // Without a square size of 1 or more the map has no geometry to draw.
    if (s <= 0 || myOVMWidth <= 0 || myOVMHeight <= 0) {
        if (clearFirst)
            clearToBackground(target.graphics().target());
        return;
    }
    PicturePtr picture =
        GamePicture::create(myOVMWidth + 1, myOVMHeight + 1, app().gInternalColorDepth);
    if (!picture)
        return;
    MapPixels pixels(*picture);
    pixels.pictureAndGrid(myAdjustedOVM.get(), s, myOVMWidth, myOVMHeight, GridColor);

    target.setHelpTag("");
    for (size_t i = 0; i < myBattle->VictoryLocation.size(); ++i) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[i];
        if (!vl || vl->Value <= 0)
            continue;
        pixels.frame(int64_t{vl->xDeploy} * s + 2, int64_t{vl->yDeploy} * s + 2, s - 3,
                     VictoryLocationPen, VictoryLocationColor);
        if (strictlyInsideCell(mouseX, mouseY, vl->xDeploy, vl->yDeploy, s)) {
            target.setHelpTag(vl->Name);
            if (ListBoxVL.rowCount() > static_cast<int32_t>(i))
                ListBoxVL.setListIndex(static_cast<int32_t>(i));
        }
    }

    const MapClass& map = *myBattle->AssociatedMap;
    if (side >= 0 && side <= MaxSides && myBattle->BattleDeploy[static_cast<size_t>(side)])
        drawZones(pixels, *myBattle->BattleDeploy[static_cast<size_t>(side)], s, map.WidthDeploy,
                  map.HeightDeploy);

    pixels.frame(int64_t{myXDeploy} * s + 1, int64_t{myYDeploy} * s + 1, s - 1, CursorPen,
                 CursorColor);

    Graphics& canvas = target.graphics();
    if (clearFirst)
        clearToBackground(canvas.target());
    canvas.drawPicture(*picture, myOVMLeft, myOVMTop);
}

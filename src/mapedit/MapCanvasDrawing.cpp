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
// What a new picture holds where nothing is drawn.
constexpr uint32_t BlankPixel = 0xffffffffu;

// The map is redrawn in full at every pointer move, with a dot for each of up to 160 x 160
// cells. Its layers are written straight into the rows of the canvas's retained picture, which
// reaches the screen only once the handler is done, so the screen never shows a half-drawn
// map. The map's pixel (0, 0) lies on the canvas pixel (left, top); what lies outside the map's
// rectangle or outside the canvas is cut off.
class MapPixels {
  public:
    MapPixels(Picture& canvas, int32_t left, int32_t top, int32_t width, int32_t height)
        : width_(width), x0_(std::max(0, -left)),
          x1_(std::max(x0_, std::min(width, canvas.width() - left))), y0_(std::max(0, -top)),
          y1_(std::max(y0_, std::min(height, canvas.height() - top))) {
        rows_.reserve(static_cast<size_t>(y1_ - y0_));
        for (int32_t y = y0_; y < y1_; ++y)
            rows_.push_back(canvas.scanLine(top + y) + (left + x0_));
    }

    int32_t width() const { return width_; }
    int32_t firstColumn() const { return x0_; }
    int32_t endColumn() const { return x1_; }
    int32_t firstRow() const { return y0_; }
    int32_t endRow() const { return y1_; }

    void fill(int64_t left, int64_t top, int64_t w, int64_t h, Color c) {
        const int64_t fromX = std::max<int64_t>(left, x0_);
        const int64_t fromY = std::max<int64_t>(top, y0_);
        const int64_t toX = std::min<int64_t>(left + w, x1_);
        const int64_t toY = std::min<int64_t>(top + h, y1_);
        if (fromX >= toX || fromY >= toY)
            return;
        const uint32_t pixel = 0xff000000u | c;
        for (int64_t y = fromY; y < toY; ++y)
            std::fill(at(fromX, y), at(toX, y), pixel);
    }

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

    // The overview picture with the grid over it, one row at a time while the row is at hand:
    // lines one pixel wide on the columns and rows 0, s, 2 s ... up to `right` and `bottom`,
    // and blank where neither covers the map.
    void pictureAndGrid(const Picture* from, int32_t s, int32_t right, int32_t bottom, Color c) {
        const uint32_t pixel = 0xff000000u | c;
        const int32_t gridEnd = std::min(right + 1, x1_);
        const int32_t pictureEnd = from ? std::min(from->width(), x1_) : x0_;
        const int32_t firstLine = (x0_ + s - 1) / s * s;
        const int32_t lineEnd = std::max(x0_, gridEnd);
        // Horizontal lines are copied from one line made beforehand.
        const std::vector<uint32_t> line(static_cast<size_t>(lineEnd - x0_), pixel);
        for (int32_t y = y0_; y < y1_; ++y) {
            const bool onHorizontalLine = y <= bottom && y % s == 0;
            int32_t x = x0_;
            if (onHorizontalLine) {
                std::memcpy(at(x0_, y), line.data(), line.size() * sizeof(uint32_t));
                x = lineEnd;
            }
            const int32_t copied = from && y < from->height() ? std::max(x, pictureEnd) : x;
            if (copied > x)
                std::memcpy(at(x, y), from->constScanLine(y) + x,
                            static_cast<size_t>(copied - x) * sizeof(uint32_t));
            std::fill(at(copied, y), at(x1_, y), BlankPixel);
            if (onHorizontalLine || y > bottom)
                continue;
            for (int32_t column = firstLine; column < gridEnd; column += s)
                *at(column, y) = pixel;
        }
    }

    // One row of cells' zone dots: their colours lie in a strip, by map column, and each run
    // of columns that the dots cover goes onto the dots' pixel rows.
    void dotRow(const std::vector<uint32_t>& strip,
                const std::vector<std::pair<int32_t, int32_t>>& runs, int64_t top) {
        const int64_t fromY = std::max<int64_t>(top, y0_);
        const int64_t toY = std::min<int64_t>(top + ZoneDotSize, y1_);
        for (int64_t y = fromY; y < toY; ++y)
            for (const auto& [from, to] : runs)
                std::memcpy(at(from, y), strip.data() + from,
                            static_cast<size_t>(to - from) * sizeof(uint32_t));
    }

  private:
    // Map column x (x0_ .. x1_) of map row y (y0_ .. y1_ - 1).
    uint32_t* at(int64_t x, int64_t y) { return rows_[static_cast<size_t>(y - y0_)] + (x - x0_); }

    int32_t width_;
    int32_t x0_;
    int32_t x1_;
    int32_t y0_;
    int32_t y1_;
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

// Dots are drawn row by row, and left to right within a row: a later dot covers an earlier
// one where they overlap, as happens with squares smaller than a dot.
void drawZones(MapPixels& pixels, const DeploymentMeshClass& mesh, int32_t s, int32_t columns,
               int32_t rows) {
    const int32_t d = s / 2 - 3;
    // The mesh has no cells beyond its own: there is nothing to draw for them.
    columns = std::min(columns, DeploymentMeshClass::Cells);
    rows = std::min(rows, DeploymentMeshClass::Cells);
    const int32_t x0 = pixels.firstColumn();
    const int32_t x1 = pixels.endColumn();
    std::vector<uint32_t> strip(static_cast<size_t>(pixels.width()));
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t y = 0; y < rows; ++y) {
        const int64_t top = int64_t{y} * s + d;
        if (top + ZoneDotSize <= pixels.firstRow() || top >= pixels.endRow())
            continue;
        runs.clear();
        // Right to left: a dot is written only where the dots right of it, drawn after it, do
        // not cover it, so each pixel of the strip is written once.
        int32_t covered = x1;
        int32_t runFrom = 0;
        int32_t runTo = 0;
        for (int32_t x = columns - 1; x >= 0; --x) {
            const int64_t left = int64_t{x} * s + d;
            if (left >= x1)
                continue;
            if (left + ZoneDotSize <= x0)
                break;
            const int32_t value = mesh.Mesh(x, y);
            if (value < 1 || value > 3)
                continue;
            const auto from = static_cast<int32_t>(std::max<int64_t>(left, x0));
            const auto to = static_cast<int32_t>(std::min<int64_t>(left + ZoneDotSize, x1));
            const uint32_t pixel = 0xff000000u | ZoneColors[value - 1];
            uint32_t* dot = strip.data() + from;
            const int32_t shown = std::min(to, covered) - from;
            // Whole dots take a loop of known length.
            if (shown == ZoneDotSize)
                for (int32_t i = 0; i < ZoneDotSize; ++i)
                    dot[i] = pixel;
            else
                for (int32_t i = 0; i < shown; ++i)
                    dot[i] = pixel;
            covered = from;
            // A dot that reaches the run gathered so far lengthens it to the left.
            if (runFrom < runTo && to >= runFrom) {
                runFrom = from;
                continue;
            }
            if (runFrom < runTo)
                runs.emplace_back(runFrom, runTo);
            runFrom = from;
            runTo = to;
        }
        if (runFrom < runTo)
            runs.emplace_back(runFrom, runTo);
        pixels.dotRow(strip, runs, top);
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
    Graphics& canvas = target.graphics();
    if (clearFirst)
        clearToBackground(canvas.target());
    MapPixels pixels(canvas.target(), myOVMLeft, myOVMTop, myOVMWidth + 1, myOVMHeight + 1);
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
}

#include "core/App.h"
#include "graphics/GamePicture.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"

namespace {

constexpr Color GridColor = rgb(0x55, 0x57, 0x77);
constexpr Color VictoryLocationColor = rgb(0x12, 0x06, 0xf7);
constexpr Color CursorColor = rgb(0xf6, 0xf2, 0x17);
// By deployment value 1 (Allied), 2 (Axis) and 3 (both).
constexpr Color ZoneColors[] = {rgb(0x07, 0x18, 0xf3), rgb(0xf2, 0x07, 0x07),
                                rgb(0xaf, 0x07, 0xf3)};
constexpr int32_t ZoneDotSize = 6;

bool strictlyInsideCell(int32_t px, int32_t py, int64_t x, int64_t y, int64_t s) {
    return x * s < px && px < (x + 1) * s && y * s < py && py < (y + 1) * s;
}

// A frame of cell (x, y), offset by `inset` and `size` pixels wide and high. Cells come from
// files and typed list cells and may lie anywhere: a frame wholly off the picture is skipped
// before its position could leave the 32-bit range.
void drawCellFrame(Graphics& g, int64_t x, int64_t y, int32_t s, int32_t inset, int32_t size) {
    const int64_t left = x * s + inset;
    const int64_t top = y * s + inset;
    if (left + size <= 0 || top + size <= 0 || left >= g.width() || top >= g.height())
        return;
    g.drawRect(static_cast<int32_t>(left), static_cast<int32_t>(top), size, size);
}

void drawGrid(Graphics& g, int32_t s, int32_t width, int32_t height) {
    g.setForeColor(GridColor);
    g.setPenWidth(1);
    g.setPenHeight(1);
    for (int32_t x = 0; x <= width; x += s)
        g.drawLine(x, 0, x, height);
    for (int32_t y = 0; y <= height; y += s)
        g.drawLine(0, y, width, y);
}

void drawZones(Graphics& g, const DeploymentMeshClass& mesh, int32_t s, int32_t columns,
               int32_t rows) {
    const int32_t d = s / 2 - 3;
    for (int32_t y = 0; y < rows; ++y)
        for (int32_t x = 0; x < columns; ++x) {
            const int32_t value = mesh.Mesh(x, y);
            if (value < 1 || value > 3)
                continue;
            g.setForeColor(ZoneColors[value - 1]);
            g.fillRect(x * s + d, y * s + d, ZoneDotSize, ZoneDotSize);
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
    Graphics& canvas = target.graphics();
    if (clearFirst)
        canvas.clearRect(0, 0, target.width(), target.height());
    // Without a square size of 1 or more the map has no geometry to draw.
    if (s <= 0 || myOVMWidth <= 0 || myOVMHeight <= 0)
        return;
    PicturePtr picture =
        GamePicture::create(myOVMWidth + 1, myOVMHeight + 1, app().gInternalColorDepth);
    if (!picture)
        return;
    Graphics& g = picture->graphics();
    if (myAdjustedOVM)
        g.drawPicture(*myAdjustedOVM, 0, 0);
    drawGrid(g, s, myOVMWidth, myOVMHeight);

    g.setForeColor(VictoryLocationColor);
    g.setPenWidth(3);
    g.setPenHeight(3);
    target.setHelpTag("");
    for (size_t i = 0; i < myBattle->VictoryLocation.size(); ++i) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[i];
        if (!vl || vl->Value <= 0)
            continue;
        drawCellFrame(g, vl->xDeploy, vl->yDeploy, s, 2, s - 3);
        if (strictlyInsideCell(mouseX, mouseY, vl->xDeploy, vl->yDeploy, s)) {
            target.setHelpTag(vl->Name);
            if (ListBoxVL.rowCount() > static_cast<int32_t>(i))
                ListBoxVL.setListIndex(static_cast<int32_t>(i));
        }
    }

    const MapClass& map = *myBattle->AssociatedMap;
    if (side >= 0 && side <= MaxSides && myBattle->BattleDeploy[static_cast<size_t>(side)])
        drawZones(g, *myBattle->BattleDeploy[static_cast<size_t>(side)], s, map.WidthDeploy,
                  map.HeightDeploy);

    g.setForeColor(CursorColor);
    g.setPenWidth(2);
    g.setPenHeight(2);
    drawCellFrame(g, myXDeploy, myYDeploy, s, 1, s - 1);

    canvas.drawPicture(*picture, myOVMLeft, myOVMTop);
}

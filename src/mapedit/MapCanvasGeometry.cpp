#include "core/App.h"
#include "core/Constants.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Host.h"

namespace {

// The room on a canvas of 595 x 370 pixels for the map with its closing grid line.
constexpr int32_t MapRoomWidth = 594;
constexpr int32_t MapRoomHeight = 369;

int32_t divOrZero(int32_t a, int32_t b) {
    return b == 0 ? 0 : a / b;
}

FolderItemPtr overviewMapFile(bool askFile, const MapClass& map) {
    App& a = app();
    if (!askFile)
        return FolderItem::fromPath(a.gmGetCC2GraphicsMapsFolder("OV" + map.Name));
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::OpenFile;
    request.title = "Import 'OVMap###' File";
    request.prompt = "select a 'OVMap###' file for import.";
    request.filter = "special/CC2OVM;any file";
    request.initialFolder = FolderItem::fromPath(a.gmGetCC2GraphicsMapsFolder(""));
    return host().fileDialog(request);
}

} // namespace

void WindowRozuruRidiv::InitOVMtoMapDimensions(bool askFile) {
    const int32_t shown = TabPanelOVM.value();
    if (!myBattle || shown < 0 || shown >= MaxSides || !myBattle->AssociatedMap)
        return;
    const MapClass& map = *myBattle->AssociatedMap;
    const int32_t w = map.WidthDeploy;
    const int32_t h = map.HeightDeploy;
    // A grid of no cells, or one too large for a pixel per cell, gets square size 0: then
    // nothing of the map is drawn or hit.
    int32_t s =
        w > 0 && h > 0 ? std::min(divOrZero(MapRoomHeight, h), divOrZero(MapRoomWidth, w)) : 0;
    mySquareSize = s;
    myOVMWidth = w * s;
    myOVMHeight = h * s;

    myOriginalOVM = nullptr;
    myAdjustedOVM = nullptr;
    FolderItemPtr file = overviewMapFile(askFile, map);
    if (isReadableFile(file))
        myOriginalOVM = app().LoadOVMGraphics(file, GameVersion);

    if (myOriginalOVM) {
        if (myOriginalOVM->width() < myOVMWidth && myOriginalOVM->height() < myOVMHeight) {
            myOVMWidth = myOriginalOVM->width();
            myOVMHeight = myOriginalOVM->height();
            mySquareSize = divOrZero(myOVMWidth, w);
            myAdjustedOVM = myOriginalOVM;
        } else if (s > 0) {
            myAdjustedOVM = app().CreateOVMfromPicture(myOriginalOVM, myOVMWidth, myOVMHeight);
        }
    }

    const Canvas& canvas = CanvasOVM[static_cast<size_t>(shown)];
    myOVMLeft = (canvas.width() - myOVMWidth) / 2;
    myOVMTop = (canvas.height() - myOVMHeight) / 2;
}

void WindowRozuruRidiv::DetectDeployCursorPosition(int32_t x, int32_t y) {
    myXDeploy = -1;
    myYDeploy = -1;
    if (!myBattle || !myBattle->AssociatedMap)
        return;
    const int32_t s = mySquareSize;
    if (s <= 0 || x <= 0 || y <= 0 || x % s == 0 || y % s == 0)
        return;
    // The cell whose inside holds the point; points on grid lines belong to no cell.
    const int32_t column = x / s;
    const int32_t row = y / s;
    if (column >= myBattle->AssociatedMap->WidthDeploy ||
        row >= myBattle->AssociatedMap->HeightDeploy)
        return;
    myXDeploy = column;
    myYDeploy = row;
}

void WindowRozuruRidiv::InitWindowToBattle() {
    if (!myBattle)
        return;
    InitOVMtoMapDimensions(false);
    InitListBoxVL();
    InitMapNumberEditField();
    InitListBoxTeams(SideBlue);
    InitListBoxTeams(SideRed);
}

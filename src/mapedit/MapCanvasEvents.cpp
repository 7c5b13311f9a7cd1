#include "mainwindow/WindowRozuruRidiv.h"

void WindowRozuruRidiv::BindMapCanvasEvents() {
    for (int32_t side = 0; side < MaxSides; ++side) {
        Canvas& canvas = CanvasOVM[static_cast<size_t>(side)];
        canvas.MouseDown = [this, side](int32_t x, int32_t y) {
            return CanvasOVM_MouseDown(side, x, y);
        };
        canvas.MouseDrag = [this, side](int32_t x, int32_t y) { CanvasOVM_MouseDrag(side, x, y); };
        canvas.MouseMove = [this, side](int32_t x, int32_t y) { CanvasOVM_MouseMove(side, x, y); };
        canvas.Paint = [this, side](Graphics&) { CanvasOVM_Paint(side); };
        ListBoxInfTeams[static_cast<size_t>(side)].DoubleClick = [this, side] {
            ListBoxInfTeams_DoubleClick(side);
        };
        ListBoxSupTeams[static_cast<size_t>(side)].DoubleClick = [this, side] {
            ListBoxSupTeams_DoubleClick(side);
        };
    }
}

bool WindowRozuruRidiv::CanvasOVM_MouseDown(int32_t side, int32_t x, int32_t y) {
    const int32_t px = x - myOVMLeft;
    const int32_t py = y - myOVMTop;
    beepedThisPress_ = false;
    DetectDeployCursorPosition(px, py);
    if (myXDeploy >= 0 && myYDeploy >= 0) {
        CanvasOVMMouseDownAction(side, px, py);
        CanvasOVMRePaint(side, px, py, false);
    }
    return true;
}

void WindowRozuruRidiv::CanvasOVM_MouseDrag(int32_t side, int32_t x, int32_t y) {
    const int32_t px = x - myOVMLeft;
    const int32_t py = y - myOVMTop;
    DetectDeployCursorPosition(px, py);
    // Every mode acts on a drag, so a press beside the map dragged onto it acts where it gets
    // to. A dialog or message opened here is modal and ends the press: no drag event follows
    // to open it twice.
    CanvasOVMMouseDownAction(side, px, py);
    CanvasOVMRePaint(side, px, py, false);
}

void WindowRozuruRidiv::CanvasOVM_MouseMove(int32_t side, int32_t x, int32_t y) {
    const int32_t px = x - myOVMLeft;
    const int32_t py = y - myOVMTop;
    DetectDeployCursorPosition(px, py);
    CanvasOVMRePaint(side, px, py, false);
}

// A paint draws the canvas asked for, which starts cleared, whichever tab is shown.
void WindowRozuruRidiv::CanvasOVM_Paint(int32_t side) {
    DrawOVMOnto(CanvasOVM[static_cast<size_t>(side)], side, -1, -1, false);
}

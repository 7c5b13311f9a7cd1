#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include <algorithm>
#include <string>

// One row per victory location in use, in slot order. Setting cells from code raises no
// CellTextChange, so the write-back of a cell edit cannot run half-way through the build.
void WindowRozuruRidiv::InitListBoxVL() {
    ListBoxVL.removeAllRows();
    if (!myBattle)
        return;
    for (size_t i = 0; i < MaxVictoryLocations; ++i) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[i];
        if (!vl || vl->Value <= 0)
            continue;
        ListBoxVL.addRow(vl->Name);
        int32_t row = ListBoxVL.lastIndex();
        ListBoxVL.setCell(row, 1, std::to_string(vl->Value));
        ListBoxVL.setCell(row, 2, std::to_string(vl->xDeploy));
        ListBoxVL.setCell(row, 3, std::to_string(vl->yDeploy));
    }
}

// Row r becomes slot r, in the order shown; the slots after the last row are emptied.
void WindowRozuruRidiv::ReArrangeVLsToListBox() {
    const int32_t last = std::min(ListBoxVL.rowCount() - 1, MaxVictoryLocations - 1);
    if (!myBattle)
        return;
    for (int32_t row = 0; row <= last; ++row) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[static_cast<size_t>(row)];
        if (!vl)
            continue;
        vl->Name = ListBoxVL.cell(row, 0);
        vl->Value = Text::toInt32(ListBoxVL.cell(row, 1));
        vl->xDeploy = Text::toInt32(ListBoxVL.cell(row, 2));
        vl->yDeploy = Text::toInt32(ListBoxVL.cell(row, 3));
    }
    for (int32_t slot = last + 1; slot < MaxVictoryLocations; ++slot)
        if (const VictoryLocationPtr& vl = myBattle->VictoryLocation[static_cast<size_t>(slot)])
            vl->Init();
}

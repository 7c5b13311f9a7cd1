#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/HelpTopics.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"

// A re-ordering reaches the battle at the next redraw, canvas click or save.
bool WindowRozuruRidiv::ListBoxVL_HeaderPressed(int32_t) {
    myReorderVL = true;
    return false;
}

bool WindowRozuruRidiv::ListBoxVL_DragReorderRows(int32_t, int32_t) {
    myReorderVL = true;
    return false;
}

// An edit writes the whole list back at once, so afterwards row r is slot r.
void WindowRozuruRidiv::ListBoxVL_CellTextChange(int32_t row, int32_t) {
    ReArrangeVLsToListBox();
    if (!myBattle || row < 0 || row >= MaxVictoryLocations)
        return;
    const VictoryLocationPtr& vl = myBattle->VictoryLocation[static_cast<size_t>(row)];
    if (!vl)
        return;
    myXDeploy = vl->xDeploy;
    myYDeploy = vl->yDeploy;
    CanvasOVMRePaint(TabPanelOVM.value(), -1, -1, false);
}

// After a drag or a sort, rows are not slots until the next write-back: the cursor takes the
// clicked row's own Mega-X and Mega-Y. The redraws after a click or an edit pass no pointer
// position, so the list keeps the row the user chose selected.
bool WindowRozuruRidiv::ListBoxVL_CellClick(int32_t row, int32_t, int32_t, int32_t) {
    if (app().gmIsCMMClick()) {
        ShowHelpTopic(HelpTopicVLEdit);
        return false;
    }
    myActiveListbox = 0;
    if (!myBattle || row < 0 || row >= MaxVictoryLocations || row >= ListBoxVL.rowCount())
        return false;
    myXDeploy = Text::toInt32(ListBoxVL.cell(row, 2));
    myYDeploy = Text::toInt32(ListBoxVL.cell(row, 3));
    CanvasOVMRePaint(TabPanelOVM.value(), -1, -1, false);
    return false;
}

bool WindowRozuruRidiv::ListBoxVL_CellBackgroundPaint(Graphics& g, int32_t row, int32_t) {
    Color c = rgb(0x7B, 0x63, 0x10);
    if (row >= 0 && row < ListBoxVL.rowCount())
        c = row == ListBoxVL.listIndex() ? rgb(0x4D, 0x66, 0xF0)
            : row % 2 == 0               ? rgb(0x7B, 0x73, 0x5A)
                                         : rgb(0x5A, 0x63, 0x31);
    g.setForeColor(c);
    g.fillRect(0, 0, g.width(), g.height());
    return false;
}

// A shadow in black, then the text in the colour of the row's value as the list shows it. A
// text too long for its cell ends with "…", shadow and text alike, where the shadow would reach
// past the cell's edge.
bool WindowRozuruRidiv::ListBoxVL_CellTextPaint(Graphics& g, int32_t row, int32_t column, int32_t x,
                                                int32_t y) {
    if (row < 0 || row >= ListBoxVL.rowCount())
        return false;
    const std::string text = ListBoxVL.cell(row, column);
    const int32_t room = g.width() - x - 1;
    g.setForeColor(rgb(0, 0, 0));
    g.drawString(text, x + 1, y + 1, room);
    const int32_t value = Text::toInt32(ListBoxVL.cell(row, 1));
    g.setForeColor(value >= 40   ? rgb(0xF3, 0x0A, 0x0A)
                   : value >= 20 ? rgb(0xF0, 0xF0, 0xF0)
                                 : rgb(0xA6, 0xA5, 0xA5));
    g.drawString(text, x, y, room);
    return false;
}

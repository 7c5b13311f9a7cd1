#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/HelpTopics.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"
#include "platform/Host.h"

namespace {

constexpr int32_t ActiveInfantryList = 10;
constexpr int32_t ActiveSupportList = 20;

// A team is selected for team deployment; one with a fixed position takes the map cursor there.
bool teamCellClick(WindowRozuruRidiv& w, const ListBox& list, int32_t side, int32_t row,
                   int32_t activeCode) {
    w.myTeamSide = side;
    w.myTeamNumber = Text::toInt32(list.cell(row, 6));
    w.myActiveListbox = activeCode + side;
    const int32_t x = Text::toInt32(list.cell(row, 2));
    const int32_t y = Text::toInt32(list.cell(row, 3));
    if (x >= 0 && y >= 0) {
        host().beep();
        w.myXDeploy = x;
        w.myYDeploy = y;
        // The cell is no pointer position on the map: no victory location counts as pointed at.
        w.CanvasOVMRePaint(w.TabPanelOVM.value(), -1, -1, false);
    }
    return false;
}

bool teamCellBackground(const ListBox& list, Graphics& g, int32_t row) {
    if (row >= 0 && row < list.rowCount()) {
        g.setForeColor(row == list.listIndex() ? rgb(0x4D, 0x66, 0xF0)
                       : row % 2 == 0          ? rgb(0xF0, 0xF0, 0xF0)
                                               : rgb(0xFF, 0xFF, 0xFF));
        g.fillRect(0, 0, g.width(), g.height());
    }
    return true;
}

// A plain click opens the side's forces; the form is copied into the battle first.
bool sidePress(WindowRozuruRidiv& w, int32_t side) {
    if (app().gmIsCMMClick()) {
        ShowHelpTopic(HelpTopicEditTeams);
        return false;
    }
    if (!w.myBattle) {
        w.myBattle = std::make_shared<BattleClass>();
        w.myBattle->Init();
    }
    w.PrepareForSaving();
    w.ShowForcesRequisitionScreen(side);
    return false;
}

} // namespace

bool WindowRozuruRidiv::ListBoxInfTeams_CellClick(int32_t side, int32_t row, int32_t, int32_t,
                                                  int32_t) {
    return teamCellClick(*this, ListBoxInfTeams[static_cast<size_t>(side)], side, row,
                         ActiveInfantryList);
}

bool WindowRozuruRidiv::ListBoxSupTeams_CellClick(int32_t side, int32_t row, int32_t, int32_t,
                                                  int32_t) {
    return teamCellClick(*this, ListBoxSupTeams[static_cast<size_t>(side)], side, row,
                         ActiveSupportList);
}

bool WindowRozuruRidiv::ListBoxInfTeams_CellBackgroundPaint(int32_t side, Graphics& g, int32_t row,
                                                            int32_t) {
    return teamCellBackground(ListBoxInfTeams[static_cast<size_t>(side)], g, row);
}

bool WindowRozuruRidiv::ListBoxSupTeams_CellBackgroundPaint(int32_t side, Graphics& g, int32_t row,
                                                            int32_t) {
    return teamCellBackground(ListBoxSupTeams[static_cast<size_t>(side)], g, row);
}

bool WindowRozuruRidiv::StaticTextAlliedTeams_MouseDown(int32_t, int32_t) {
    return sidePress(*this, SideBlue);
}

bool WindowRozuruRidiv::StaticTextAxisTeams_MouseDown(int32_t, int32_t) {
    return sidePress(*this, SideRed);
}

bool WindowRozuruRidiv::CanvasNationButton_MouseDown(int32_t side, int32_t, int32_t) {
    return sidePress(*this, side);
}

// No range test: the points are stored as typed, and the copy before a save raises them to 0.
void WindowRozuruRidiv::EditFieldRequisition_TextChange(int32_t side) {
    myActiveListbox = -1;
    if (myBattle)
        myBattle->RequisitionPoints[static_cast<size_t>(side)] =
            Text::toInt32(EditFieldRequisition[static_cast<size_t>(side)].text());
}

/*
 * Turns a press on a map canvas into an edit of the cell under the pointer, chosen by the
 * edit-mode radio buttons. In victory-location mode it opens the location dialog, either on the
 * location there or on a free slot moved there. In deployment mode it writes the chosen deployment
 * value into the side's mesh. In team mode it opens the team-deployment dialog for the picked
 * team. Two lookups find the location on a cell and the first free slot.
 */
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "platform/Host.h"

namespace {

// True for cells 0 to MaxMegaTilesPerAxis - 1 on both axes.
bool onEditableCell(int32_t x, int32_t y) {
    return x >= 0 && x < MaxMegaTilesPerAxis && y >= 0 && y < MaxMegaTilesPerAxis;
}

// A slot that names a known team type; the team lists show no other.
bool holdsKnownTeam(const FighterPtr& team) {
    const App& a = app();
    // The team's type ID must fall inside MaxTeams and the team table, and must name a filled
    // entry.
    return team && team->TeamClassID >= 0 && team->TeamClassID < MaxTeams &&
           static_cast<size_t>(team->TeamClassID) < a.gTeams.size() &&
           a.gTeams[static_cast<size_t>(team->TeamClassID)];
}

} // namespace

void WindowRozuruRidiv::CanvasOVMMouseDownAction(int32_t side, int32_t, int32_t) {
    // A pending list reorder is applied first, even when the press then edits nothing.
    if (myReorderVL) {
        ReArrangeVLsToListBox();
        myReorderVL = false;
    }
    if (!myBattle || !onEditableCell(myXDeploy, myYDeploy))
        return;

    if (RadioButtonEditModeVL.value()) {
        int32_t slot = DetectVictoryLocation(myXDeploy, myYDeploy);
        const bool placing = slot == -1;
        // No location on the cell: a free slot is moved there before the dialog opens, and the
        // dialog is told to take it back on cancel.
        if (placing) {
            slot = GetFirstFreeVL();
            if (slot == -1) {
                host().messageBox("It is not possible to have more than " +
                                  std::to_string(MaxVictoryLocations) +
                                  " victory locations defined. You must delete an existing VL "
                                  "prior to add a new one.");
                return;
            }
            VictoryLocationClass& placed = *myBattle->VictoryLocation[static_cast<size_t>(slot)];
            placed.xDeploy = myXDeploy;
            placed.yDeploy = myYDeploy;
        }
        WindowVLEdit& dialog = WindowVLEdit::instance();
        dialog.show();
        // The last argument is true only for slot 0 while the battle has a bridge blow time above
        // 0.
        dialog.InitWithVLData(myBattle->VictoryLocation[static_cast<size_t>(slot)], slot,
                              slot == 0 && myBattle->BridgeBlowTime > 0);
        if (placing)
            dialog.TakeBackOnCancel();
    } else if (RadioButtonEditModeDeployment.value()) {
        if (side >= 0 && side <= MaxSides && myBattle->BattleDeploy[static_cast<size_t>(side)])
            myBattle->BattleDeploy[static_cast<size_t>(side)]->SetMesh(
                myXDeploy, myYDeploy, PopupMenuEditDeployment.listIndex());
    } else if (RadioButtonTeamDeployment.value()) {
        if (myTeamSide < 0 || myTeamSide >= MaxSides || myTeamNumber < 0 ||
            myTeamNumber >= MaxTeamsPerSide)
            return;
        const FighterPtr& team =
            myBattle
                ->BattleTeams[static_cast<size_t>(myTeamSide)][static_cast<size_t>(myTeamNumber)];
        // The slot picked in a team list may have been emptied since by a load or the
        // requisition window: there is no team left to place.
        if (!holdsKnownTeam(team)) {
            // Beeps on the first refusal of a press only; later moves of the same drag stay
            // silent.
            if (!beepedThisPress_)
                host().beep();
            beepedThisPress_ = true;
            return;
        }
        WindowTeamDeployEdit& dialog = WindowTeamDeployEdit::instance();
        dialog.show();
        dialog.InitWithFighterTeam(team, myXDeploy, myYDeploy, myBattle->CC2Map);
    }
}

int32_t WindowRozuruRidiv::DetectVictoryLocation(int32_t x, int32_t y) {
    if (!myBattle)
        return -1;
    // A location in use wins over a slot that merely lies on the cell, such as the free
    // slots, which all lie on (0, 0).
    int32_t anySlot = -1;
    // For example, slots 2 and 5 on cell (4, 7) with values 0 and 10 give 5; with both values 0
    // they give 2.
    for (int32_t i = 0; i < MaxVictoryLocations; ++i) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[static_cast<size_t>(i)];
        if (!vl || vl->xDeploy != x || vl->yDeploy != y)
            continue;
        if (vl->Value > 0)
            return i;
        if (anySlot == -1)
            anySlot = i;
    }
    return anySlot;
}

int32_t WindowRozuruRidiv::GetFirstFreeVL() {
    if (!myBattle)
        return -1;
    for (int32_t i = 0; i < MaxVictoryLocations; ++i) {
        const VictoryLocationPtr& vl = myBattle->VictoryLocation[static_cast<size_t>(i)];
        // A free slot has value 0 and lies on (0, 0); when none is left, the press shows the limit
        // message instead of placing a location.
        if (vl && vl->Value == 0 && vl->xDeploy == 0 && vl->yDeploy == 0)
            return i;
    }
    return -1;
}

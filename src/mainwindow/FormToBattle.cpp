/*
 * Copies the main window's form fields and team-list cells back into the current battle.
 * PrepareForSaving does nothing without a battle. When it has one, it first writes a pending
 * victory-location reorder back. It then copies the scalar fields, and for each side the
 * requisition points, the reinforcement date and both team lists. Numbers are parsed from text and
 * bounded: counts are raised to at least zero, deployment values become -1 when negative, and date
 * parts are cut to their remainder by 100.
 */
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"

namespace {

int32_t numberIn(const EditField& field) {
    return Text::toInt32(field.text());
}

int32_t notBelowZero(int32_t n) {
    return n < 0 ? 0 : n;
}

// The remainder keeps the number's sign: 1944 gives 44, -250 gives -50.
int32_t mod100(int32_t n) {
    return n % 100;
}

// Any negative entry collapses to -1, so -7 and -1 are stored alike.
int32_t notFixedWhenNegative(int32_t n) {
    return n < 0 ? -1 : n;
}

// Copies the editable cells of each row into the slot that its "#" cell names; only the slots
// that the battle files carry are written, and a later row naming the same slot wins.
void copyTeamRows(const ListBox& list, BattleClass& battle, int32_t side) {
    for (int32_t row = 0; row < list.rowCount(); ++row) {
        // Column 6 holds the slot number that InitListBoxTeams wrote. A row whose slot is out of
        // range or empty is skipped, and its edits stay in the list only.
        int32_t slot = Text::toInt32(list.cell(row, 6));
        if (slot < 0 || slot >= MaxTeamsPerSide)
            continue;
        const FighterPtr& team =
            battle.BattleTeams[static_cast<size_t>(side)][static_cast<size_t>(slot)];
        if (!team)
            continue;
        team->Skill = notBelowZero(Text::toInt32(list.cell(row, 1)));
        team->DeployX = notFixedWhenNegative(Text::toInt32(list.cell(row, 2)));
        team->DeployY = notFixedWhenNegative(Text::toInt32(list.cell(row, 3)));
        team->DeployDirection = notFixedWhenNegative(Text::toInt32(list.cell(row, 4)));
        int32_t map = Text::toInt32(list.cell(row, 5));
        // A map number below MinMapNumber, negative or not, is stored as -1.
        team->DeployMapFixing = map < MinMapNumber ? -1 : map;
        team->CommentText = list.cell(row, 7);
    }
}

} // namespace

void WindowRozuruRidiv::PrepareForSaving() {
    if (!myBattle)
        return;
    BattleClass& battle = *myBattle;
    // The list's row order goes into the battle before anything else is read. Clearing the flag
    // keeps a second save from rearranging again.
    if (myReorderVL) {
        ReArrangeVLsToListBox();
        myReorderVL = false;
    }

    battle.CC2Map = numberIn(EditFieldMapNumber);
    battle.Name = EditFieldBatName.text();
    battle.Description = EditFieldBatDesc.text();
    battle.BridgeBlowTime = notBelowZero(numberIn(EditFieldBridgeBlowTime));
    // listIndex is negative when no popup row is chosen, and that case becomes side 0.
    battle.SideToUseForInitialSetup = notBelowZero(PopupMenuInitialsetup.listIndex());

    for (int32_t side = 0; side < MaxSides; ++side) {
        const auto s = static_cast<size_t>(side);
        battle.RequisitionPoints[s] = notBelowZero(numberIn(EditFieldRequisition[s]));
        // Only a side that already has a reinforcement date gets the fields; no date is created
        // here. For example, a typed 123 is stored as 23.
        if (const DateTimePtr& date = battle.ReinforcementDates[s]) {
            date->Year = mod100(numberIn(EditFieldOOByy[s]));
            date->Month = mod100(numberIn(EditFieldOOBmm[s]));
            date->Day = mod100(numberIn(EditFieldOOBdd[s]));
            date->Hour = mod100(numberIn(EditFieldOOBhh[s]));
        }
        copyTeamRows(ListBoxInfTeams[s], battle, side);
        copyTeamRows(ListBoxSupTeams[s], battle, side);
    }
}

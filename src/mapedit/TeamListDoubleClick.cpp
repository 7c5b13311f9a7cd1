/*
 * Opens the team-position dialog for the team that a double-clicked row of a team list names. The
 * team's slot is read from the row's "#" cell.
 */
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"

namespace {

// The "#" column of a team list holds the row's slot in the side's teams.
constexpr int32_t SlotColumn = 6;

void openPositionDialog(WindowRozuruRidiv& w, ListBox& list, int32_t side) {
    const int32_t row = list.listIndex();
    // listIndex is negative when no row is selected; side is checked before it indexes the
    // battle's teams.
    if (row < 0 || !w.myBattle || side < 0 || side >= MaxSides)
        return;
    const int32_t slot = Text::toInt32(list.cell(row, SlotColumn));
    if (slot < 0 || slot >= MaxTeamsPerSide)
        return;
    WindowTeamDeployEdit& dialog = WindowTeamDeployEdit::instance();
    dialog.show();
    // The dialog is shown first, then filled; an x and y of -1 make the fields take the team's own
    // position.
    dialog.InitWithFighterTeam(
        w.myBattle->BattleTeams[static_cast<size_t>(side)][static_cast<size_t>(slot)], -1, -1,
        w.myBattle->CC2Map);
}

} // namespace

void WindowRozuruRidiv::ListBoxInfTeams_DoubleClick(int32_t side) {
    openPositionDialog(*this, ListBoxInfTeams[static_cast<size_t>(side)], side);
}

void WindowRozuruRidiv::ListBoxSupTeams_DoubleClick(int32_t side) {
    openPositionDialog(*this, ListBoxSupTeams[static_cast<size_t>(side)], side);
}

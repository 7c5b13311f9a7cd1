/*
 * Fills a side's infantry and support team lists from the battle's team slots. InitListBoxTeams
 * clears both lists and sets their column layout. Then, for each occupied slot, it looks up the
 * team's class and adds a row to the list that matches the class's requisition type. The row
 * carries skill, position, direction, map fixing, slot and comment as text in columns 1 to 7.
 * PrepareForSaving reads the slot in column 6 back, so each row returns to the slot it came from.
 */
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include <string>

namespace {

// Name, skill, position, direction and map fixing are edited in place; name and slot are not.
void setTeamColumns(ListBox& list) {
    list.setColumnAlignment(0, TextAlign::Left);
    for (int32_t column = 1; column <= 5; ++column) {
        list.setColumnAlignment(column, TextAlign::Center);
        list.setColumnEditable(column, true);
    }
    list.setColumnAlignment(6, TextAlign::Center);
    list.setColumnAlignment(7, TextAlign::Left);
    list.setColumnEditable(7, true);
}

std::string teamName(int32_t id, const TeamClass& type) {
    // An id above gTeamsMax gets a made-up name; for example, id 7 with gTeamsMax 5 gives "Class 7
    // unidentified". Otherwise the class's short name is used.
    if (id > app().gTeamsMax)
        return "Class " + std::to_string(id) + " unidentified";
    return type.ShortName;
}

} // namespace

void WindowRozuruRidiv::InitListBoxTeams(int32_t side) {
    // Without a battle, or with a side outside 0 to MaxSides-1, the lists are left as they are.
    if (!myBattle || side < 0 || side >= MaxSides)
        return;
    const auto s = static_cast<size_t>(side);
    ListBox& infantry = ListBoxInfTeams[s];
    ListBox& support = ListBoxSupTeams[s];
    infantry.removeAllRows();
    support.removeAllRows();
    setTeamColumns(infantry);
    setTeamColumns(support);

    const std::vector<TeamPtr>& types = app().gTeams;
    // Slots are walked in order, so within each list the rows appear in slot order.
    for (int32_t slot = 0; slot < BattleTeamSlotsPerSide; ++slot) {
        const FighterPtr& team = myBattle->BattleTeams[s][static_cast<size_t>(slot)];
        if (!team)
            continue;
        int32_t id = team->TeamClassID;
        // A slot whose class id is out of range or has no loaded class gets no row, and
        // PrepareForSaving then leaves that team unchanged.
        if (id < 0 || id >= MaxTeams || static_cast<size_t>(id) >= types.size() ||
            !types[static_cast<size_t>(id)])
            continue;
        const TeamClass& type = *types[static_cast<size_t>(id)];
        // A class of any other requisition type gets no row.
        ListBox* list = type.ReqType == ReqTypeInfantry  ? &infantry
                        : type.ReqType == ReqTypeSupport ? &support
                                                         : nullptr;
        if (!list)
            continue;
        list->addRow(teamName(id, type));
        // lastIndex is read right after addRow to address the new row's cells.
        int32_t row = list->lastIndex();
        list->setCell(row, 1, std::to_string(team->Skill));
        list->setCell(row, 2, std::to_string(team->DeployX));
        list->setCell(row, 3, std::to_string(team->DeployY));
        list->setCell(row, 4, std::to_string(team->DeployDirection));
        list->setCell(row, 5, std::to_string(team->DeployMapFixing));
        // The slot goes in column 6, where PrepareForSaving and teamCellClick read it back.
        list->setCell(row, 6, std::to_string(slot));
        list->setCell(row, 7, team->CommentText);
    }
    // Through the field's setter, so that its change handling stores the points as typing does.
    EditFieldRequisition[s].setText(std::to_string(myBattle->RequisitionPoints[s]));
}

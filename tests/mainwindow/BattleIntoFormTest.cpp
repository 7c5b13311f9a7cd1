/*
 * Tests how the main window copies a held battle into its form. InitMapNumberEditField fills the
 * map number, map size, name, description, blow time, initial-side popup and each side's
 * reinforcement date fields. InitListBoxTeams(side) rebuilds that side's infantry and support
 * lists from the battle's team slots and the game's team table. Each test edits a battle from
 * holdNewBattle, runs one init method and reads the controls back. Some also check that showing
 * left the battle itself unchanged.
 */
#include "support/MainWindowTest.h"
#include <vector>

namespace {

class BattleIntoFormTest : public MainWindowTest {};

using Texts = std::vector<std::string>;

// Returns a side's year, month, day and hour fields, in that order.
Texts dateTexts(WindowRozuruRidiv& w, size_t side) {
    return {w.EditFieldOOByy[side].text(), w.EditFieldOOBmm[side].text(),
            w.EditFieldOOBdd[side].text(), w.EditFieldOOBhh[side].text()};
}

// Gathers every cell of row r across all the list's columns, so a whole row compares in one
// expectation.
Texts row(const ListBox& list, int32_t r) {
    Texts cells;
    for (int32_t c = 0; c < list.columnCount(); ++c)
        cells.push_back(list.cell(r, c));
    return cells;
}

TEST_F(BattleIntoFormTest, NoBattleEmptiesTheFields) {
    WindowRozuruRidiv& w = window();
    BattleClass& shown = holdNewBattle();
    shown.AssociatedMap = std::make_shared<MapClass>();
    w.InitMapNumberEditField();
    // The form is filled from a battle with a map first, so this second init must actively clear
    // the earlier values rather than skip. Blow time still reads "0" and the popup selects no row.
    w.myBattle.reset();
    w.InitMapNumberEditField();
    EXPECT_EQ(w.EditFieldMapNumber.text(), "");
    EXPECT_EQ(w.StaticTextMapSize.text(), "");
    EXPECT_EQ(w.EditFieldBatName.text(), "");
    EXPECT_EQ(w.EditFieldBatDesc.text(), "");
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "0");
    EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), -1);
    for (size_t side = 0; side < MaxSides; ++side)
        EXPECT_EQ(dateTexts(w, side), Texts(4, ""));
}

TEST_F(BattleIntoFormTest, NewBattleShowsItsDefaults) {
    WindowRozuruRidiv& w = window();
    holdNewBattle();
    w.InitMapNumberEditField();
    // A new battle shows map 100 and the date 44/9/17/10 on every side.
    EXPECT_EQ(w.EditFieldMapNumber.text(), "100");
    EXPECT_EQ(w.EditFieldBatName.text(), "");
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "0");
    EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), 0);
    for (size_t side = 0; side < MaxSides; ++side)
        EXPECT_EQ(dateTexts(w, side), (Texts{"44", "9", "17", "10"}));
}

TEST_F(BattleIntoFormTest, FieldsShowTheBattleUnpadded) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    b.CC2Map = 42;
    b.Name = "Arnhem";
    b.Description = "Bridge & town";
    b.BridgeBlowTime = 1200;
    b.SideToUseForInitialSetup = 1;
    b.AssociatedMap = std::make_shared<MapClass>();
    b.AssociatedMap->WidthDeploy = 32;
    b.AssociatedMap->HeightDeploy = 24;
    *b.ReinforcementDates[0] = DateTimeClass{45, 13, 1, -1};
    // Side 1 has no date object and shows four empty fields. Side 0's hour of -1 is shown as
    // written.
    b.ReinforcementDates[1].reset();
    w.InitMapNumberEditField();
    EXPECT_EQ(w.EditFieldMapNumber.text(), "42");
    EXPECT_EQ(w.StaticTextMapSize.text(), "32x24");
    EXPECT_EQ(w.EditFieldBatName.text(), "Arnhem");
    EXPECT_EQ(w.EditFieldBatDesc.text(), "Bridge & town");
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "1200");
    EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), 1);
    EXPECT_EQ(dateTexts(w, 0), (Texts{"45", "13", "1", "-1"}));
    EXPECT_EQ(dateTexts(w, 1), Texts(4, ""));
    // Showing the battle leaves its map number and initial side untouched.
    EXPECT_EQ(b.CC2Map, 42);
    EXPECT_EQ(b.SideToUseForInitialSetup, 1);
}

TEST_F(BattleIntoFormTest, InitialSideOutsideTheRowsChoosesNone) {
    // Sides 2 and -1 lie outside the popup's rows, so neither may select one.
    for (int32_t side : {2, -1}) {
        WindowRozuruRidiv& w = window();
        BattleClass& b = holdNewBattle();
        b.SideToUseForInitialSetup = side;
        w.InitMapNumberEditField();
        EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), -1) << side;
    }
}

TEST_F(BattleIntoFormTest, NegativeBlowTimeShowsZero) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    b.BridgeBlowTime = -30;
    w.InitMapNumberEditField();
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "0");
    // Only the field shows 0; the battle keeps its -30.
    EXPECT_EQ(b.BridgeBlowTime, -30);
}

TEST_F(BattleIntoFormTest, BattleWithoutAMapShowsNoSizeOfTheBattleBefore) {
    WindowRozuruRidiv& w = window();
    BattleClass& before = holdNewBattle();
    before.AssociatedMap = std::make_shared<MapClass>();
    before.AssociatedMap->WidthDeploy = 20;
    before.AssociatedMap->HeightDeploy = 20;
    w.InitMapNumberEditField();
    EXPECT_EQ(w.StaticTextMapSize.text(), "20x20");
    // The second battle has no AssociatedMap, so the size text must be cleared and not left at the
    // previous "20x20".
    holdNewBattle().Name = "Saved as";
    w.InitMapNumberEditField();
    EXPECT_EQ(w.StaticTextMapSize.text(), "");
    EXPECT_EQ(w.EditFieldBatName.text(), "Saved as");
}

TEST_F(BattleIntoFormTest, TeamListsTakeOneRowPerKnownTeamInSlotOrder) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    defineTeam(7, ReqTypeSupport, "Mortar");
    defineTeam(8, 2, "Special");
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    putTeam(b, 1, 0, 3);
    putTeam(b, 1, 1, 7);
    putTeam(b, 1, 2, 3);
    putTeam(b, 1, 3, 8);   // requisition type 2: no list
    putTeam(b, 1, 4, 150); // beyond the team types
    putTeam(b, 1, 5, 137); // above the highest team read
    putTeam(b, 1, 20, 3);  // listed though the files carry slots 0..14 only
    FighterClass& fixed = *b.BattleTeams[1][2];
    fixed.Skill = -3;
    fixed.DeployX = 5;
    fixed.DeployY = 6;
    fixed.DeployDirection = 2;
    fixed.DeployMapFixing = 130;
    fixed.CommentText = "// dug in";
    b.RequisitionPoints[1] = 250;
    w.InitListBoxTeams(1);

    const ListBox& inf = w.ListBoxInfTeams[1];
    const ListBox& sup = w.ListBoxSupTeams[1];
    ASSERT_EQ(inf.rowCount(), 4);
    // The columns are name, skill, deploy X, deploy Y, direction, map fixing, slot number and
    // comment. A team never placed shows skill 4 and -1 in all four deploy columns.
    EXPECT_EQ(row(inf, 0), (Texts{"Rifle", "4", "-1", "-1", "-1", "-1", "0", ""}));
    EXPECT_EQ(row(inf, 1), (Texts{"Rifle", "-3", "5", "6", "2", "130", "2", "// dug in"}));
    // Type 137 has no entry in the team table, yet it is still listed in the infantry list by its
    // number.
    EXPECT_EQ(row(inf, 2), (Texts{"Class 137 unidentified", "4", "-1", "-1", "-1", "-1", "5", ""}));
    // Slot 20 becomes the fourth infantry row, with its slot number in column 6.
    EXPECT_EQ(inf.cell(3, 6), "20");
    ASSERT_EQ(sup.rowCount(), 1);
    EXPECT_EQ(row(sup, 0), (Texts{"Mortar", "4", "-1", "-1", "-1", "-1", "1", ""}));
    EXPECT_EQ(w.EditFieldRequisition[1].text(), "250");
    // Only side 1 was rebuilt, so side 0's list stays empty.
    EXPECT_EQ(w.ListBoxInfTeams[0].rowCount(), 0);

    for (const ListBox* list : {&inf, &sup}) {
        EXPECT_EQ(list->columnAlignment(0), TextAlign::Left);
        EXPECT_EQ(list->columnAlignment(3), TextAlign::Center);
        EXPECT_EQ(list->columnAlignment(6), TextAlign::Center);
        EXPECT_EQ(list->columnAlignment(7), TextAlign::Left);
        // Every column is editable except the name and the slot number.
        for (int32_t column = 0; column < 8; ++column)
            EXPECT_EQ(list->columnEditable(column), column != 0 && column != 6) << column;
    }
}

TEST_F(BattleIntoFormTest, TeamListRebuildFollowsTheBattle) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    defineTeam(7, ReqTypeSupport, "Mortar");
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    putTeam(b, 0, 0, 3);
    putTeam(b, 0, 1, 3);
    w.InitListBoxTeams(0);
    // Building twice must replace the rows, not append them: two slots give two rows, not four.
    w.InitListBoxTeams(0);
    EXPECT_EQ(w.ListBoxInfTeams[0].rowCount(), 2);
    putTeam(b, 0, 0, -1);
    app().gTeams[3]->ReqType = ReqTypeSupport;
    // With slot 0 emptied and team 3 now a support type, the rebuild moves slot 1 into the support
    // list.
    w.InitListBoxTeams(0);
    EXPECT_EQ(w.ListBoxInfTeams[0].rowCount(), 0);
    ASSERT_EQ(w.ListBoxSupTeams[0].rowCount(), 1);
    EXPECT_EQ(w.ListBoxSupTeams[0].cell(0, 6), "1");
}

TEST_F(BattleIntoFormTest, TeamListsKeepTheirRowsForSideTwoOrNoBattle) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    putTeam(b, 0, 0, 3);
    w.InitListBoxTeams(0);
    putTeam(b, 0, 0, -1);
    w.InitListBoxTeams(2);
    w.InitListBoxTeams(-1);
    w.myBattle.reset();
    w.InitListBoxTeams(0);
    // Sides 2 and -1 are out of range, and with no battle there is nothing to read. All three
    // calls leave the row from the first build, even though its slot was emptied.
    EXPECT_EQ(w.ListBoxInfTeams[0].rowCount(), 1);
}

TEST_F(BattleIntoFormTest, TeamZeroKeepsItsNameWithoutATeamTable) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    ASSERT_EQ(app().gTeamsMax, 0);
    putTeam(b, 0, 0, 0);
    putTeam(b, 0, 1, 1);
    w.InitListBoxTeams(0);
    // With an empty team table, type 0 is still named "Team #0", while type 1 gets the
    // unidentified label.
    ASSERT_EQ(w.ListBoxInfTeams[0].rowCount(), 2);
    EXPECT_EQ(w.ListBoxInfTeams[0].cell(0, 0), "Team #0");
    EXPECT_EQ(w.ListBoxInfTeams[0].cell(1, 0), "Class 1 unidentified");
}

} // namespace

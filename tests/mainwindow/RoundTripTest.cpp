#include "core/BattleMenuItems.h"
#include "core/Startup.h"
#include "fixtures/BattleFileWriters.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"

namespace {

// Entry 7 of the full-size battle list: operation 11, index 2, so its operation folder is "112".
constexpr int32_t Entry = 7;

// The battle in the operation folder: two locations, zones on both sides, teams with and without
// fixed positions, reinforcement dates.
BattleFiles::Battle listedBattle() {
    BattleFiles::Battle b;
    b.map = 112;
    b.victoryLocations[0] = {"Bridge", 10, 8, 40};
    b.victoryLocations[1] = {"Farm", 3, 12, 10};
    b.bridgeBlowTime = 900;
    b.initialSide = 1;
    b.fillZone(0, 0, 14, 19, 19, 1);
    b.fillZone(1, 0, 0, 19, 4, 2);
    b.teams[0] = {{7, 5, 2, 16, 0, 112, {}}, {12, 4, -1, -1, -1, -1, {}}};
    b.teams[1] = {{80, 3, -1, -1, -1, -1, {}}, {95, 6, 9, 2, 4, -1, {}}};
    b.dates = {BattleFiles::Date{44, 9, 17, 10}, BattleFiles::Date{44, 9, 18, 6}};
    return b;
}

// The whole editing road on the full-size installation, as a user takes it: menu commands,
// typing, clicks and drags on the real widgets, dialogs answered by the scripted host.
class RoundTripTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        writeRememberedInstallation(game);
        for (int32_t map : {112, 232})
            BattleFiles::writeMap(game, map, 20, 20);
        BattleFiles::writeBattleFolder(game, "112", listedBattle());
        GameInstallation::makeFolder(game.installHost() + "/Games/Battles");
        Startup();
    }

    WindowRozuruRidiv& w() { return WindowRozuruRidiv::instance(); }
    BattleClass& battle() { return *w().myBattle; }
    void choose(const std::string& name) { Gui::choose(w(), *MenuBar1::instance()->find(name)); }

    Canvas& canvas() { return w().CanvasOVM[w().TabPanelOVM.value()]; }
    int32_t cx(int32_t column) {
        return w().myOVMLeft + column * w().mySquareSize + w().mySquareSize / 2;
    }
    int32_t cy(int32_t row) { return w().myOVMTop + row * w().mySquareSize + w().mySquareSize / 2; }
    void clickCell(int32_t column, int32_t row) {
        Gui::mouseDown(canvas(), cx(column), cy(row));
        Gui::mouseUp(canvas(), cx(column), cy(row));
    }
    void retype(EditField& field, const std::string& text) {
        field.setText("");
        Gui::typeText(field, text);
    }

    // What the edits below changed, as the battle must hold it after the round trip. The user
    // battle file keeps no positions, dates or Red mesh of its own.
    void expectEdits(bool fromUserBattleFile) {
        BattleClass& b = battle();
        EXPECT_EQ(b.CC2Map, 232);
        EXPECT_EQ(b.CC2Operation, 23);
        const VictoryLocationClass& mill = *b.VictoryLocation[2];
        EXPECT_EQ(mill.Name, "Mill");
        EXPECT_EQ(mill.xDeploy, 14);
        EXPECT_EQ(mill.yDeploy, 3);
        EXPECT_EQ(mill.Value, 40);
        EXPECT_EQ(b.VictoryLocation[0]->Name, "Bridge");
        for (int32_t x = 15; x <= 17; ++x)
            EXPECT_EQ(b.BattleDeploy[0]->Mesh(x, 6), 3) << x;
        EXPECT_EQ(b.BattleDeploy[0]->Mesh(14, 6), 0);
        EXPECT_EQ(b.BattleDeploy[0]->Mesh(0, 15), 1);
        EXPECT_EQ(b.BattleDeploy[1]->Mesh(5, 2), fromUserBattleFile ? 0 : 2);
        EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, 80);
        EXPECT_EQ(b.BattleTeams[1][1]->TeamClassID, 95);
        EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, 7);
        if (fromUserBattleFile)
            return;
        const FighterClass& placed = *b.BattleTeams[1][0];
        EXPECT_EQ(placed.DeployX, 6);
        EXPECT_EQ(placed.DeployY, 7);
        EXPECT_EQ(placed.DeployDirection, 2);
        EXPECT_EQ(b.BattleTeams[0][0]->DeployY, 16);
        EXPECT_EQ(b.ReinforcementDates[1]->Year, 46);
        EXPECT_EQ(b.ReinforcementDates[1]->Hour, 6);
        EXPECT_EQ(b.BridgeBlowTime, 900);
        EXPECT_EQ(b.SideToUseForInitialSetup, 1);
        // The form shows the battle read back.
        EXPECT_EQ(w().EditFieldMapNumber.text(), "232");
        EXPECT_EQ(w().EditFieldOOByy[1].text(), "46");
        EXPECT_EQ(w().ListBoxVL.rowCount(), 3);
    }

    GameInstallation game;
};

TEST_F(RoundTripTest, ListedBattleEditedSavedAndReadBackThroughEveryFormat) {
    Gui::choose(w(), *MenuOpsBattle(Entry));
    ASSERT_TRUE(w().myBattle);
    EXPECT_EQ(battle().CC2Map, 112);
    EXPECT_EQ(w().title(), game.colon(game.battlesHost()) + "112:Scenario");
    EXPECT_EQ(w().ListBoxVL.rowCount(), 2);
    Gui::screenshot(w(), "round-trip-listed-battle");

    // The map number field.
    retype(w().EditFieldMapNumber, "232");

    // A victory location placed through its dialog.
    Gui::clickButton(w().RadioButtonEditModeVL);
    clickCell(14, 3);
    ASSERT_TRUE(WindowVLEdit::exists() && WindowVLEdit::instance().visible());
    WindowVLEdit& vlDialog = WindowVLEdit::instance();
    retype(vlDialog.EditFieldName, "Mill");
    Gui::pickRow(vlDialog.PopupMenuValue, 2);
    Gui::clickButton(vlDialog.PushButtonSave);

    // A deployment zone painted by a drag.
    Gui::clickButton(w().RadioButtonEditModeDeployment);
    Gui::pickRow(w().PopupMenuEditDeployment, 3);
    Gui::mouseDown(canvas(), cx(15), cy(6));
    Gui::mouseMove(canvas(), cx(16), cy(6), true);
    Gui::mouseMove(canvas(), cx(17), cy(6), true);
    Gui::mouseUp(canvas(), cx(17), cy(6));

    // A Red team's position through its dialog.
    Gui::clickButton(w().RadioButtonTeamDeployment);
    ASSERT_GE(w().ListBoxInfTeams[1].rowCount(), 1);
    Gui::clickCell(w().ListBoxInfTeams[1], 0, 0);
    clickCell(6, 7);
    ASSERT_TRUE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
    WindowTeamDeployEdit& teamDialog = WindowTeamDeployEdit::instance();
    Gui::clickButton(teamDialog.RadioButtonDirection[2]);
    Gui::clickButton(teamDialog.PushButtonSave);

    // The Red side's reinforcement year.
    retype(w().EditFieldOOByy[1], "46");
    Gui::screenshot(w(), "round-trip-edited");

    // Into a new battle folder, and back from it.
    const std::string folder = game.root() + "/My battles/Mill";
    GameInstallation::makeFolder(folder);
    scripted().answerFileDialog(FolderItem::fromHostPath(folder));
    choose("FileSaveAsFolderBattle");
    for (const char* name : {"Scenario", "AlOOB", "AxOOB"})
        EXPECT_FALSE(GameInstallation::readFile(folder + "/" + name).empty()) << name;
    choose("FileMenuNew");
    EXPECT_EQ(battle().CC2Map, 100);
    scripted().answerFileDialog(FolderItem::fromHostPath(folder));
    choose("FileOpenBattleFromFolder");
    EXPECT_EQ(battle().Name, "Battle232");
    EXPECT_EQ(battle().Description, "Battle on Map232");
    expectEdits(false);

    // As a user battle, and back after New.
    const std::string user = game.installHost() + "/Games/Battles/Mill at 232";
    scripted().answerFileDialog(FolderItem::fromHostPath(user));
    choose("FileSaveAsUserBattle");
    EXPECT_EQ(battle().Name, "Mill at 232");
    choose("FileMenuNew");
    EXPECT_EQ(w().ListBoxVL.rowCount(), 0);
    scripted().answerFileDialog(FolderItem::fromHostPath(user));
    choose("FileMenuOpen");
    EXPECT_EQ(battle().Name, "Mill at 232");
    expectEdits(true);
    EXPECT_EQ(battle().BattleDeploy[1]->Mesh(16, 6), 3); // the one table fills both meshes
    EXPECT_TRUE(messages().empty());

    // A listed battle whose folder is missing leaves the open battle and the form alone.
    choose("FileMenuNew");
    scripted().answerFileDialog(FolderItem::fromHostPath(user));
    choose("FileMenuOpen");
    const BattlePtr open = w().myBattle;
    Gui::choose(w(), *MenuSingleBattle(Entry));
    EXPECT_EQ(messages(), std::vector<std::string>{"Battle folder '1112' not found."});
    EXPECT_EQ(w().myBattle, open);
    expectEdits(true);
    EXPECT_EQ(w().EditFieldBatName.text(), "Mill at 232");
    EXPECT_EQ(w().title(), game.colon(game.installHost()) + "Games:Battles:Mill at 232");
    // So the next save writes that battle and nothing of the listed one.
    const std::string again = game.installHost() + "/Games/Battles/Mill again";
    scripted().answerFileDialog(FolderItem::fromHostPath(again));
    choose("FileSaveAsUserBattle");
    EXPECT_EQ(GameInstallation::readFile(again), GameInstallation::readFile(user));
}

} // namespace

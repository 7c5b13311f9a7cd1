/*
 * Checks that a battle read from a user battle file survives a trip through the main window's form
 * unchanged, and that edits typed into the form's widgets reach the battle. SetUp creates the game
 * installation first and defines the team classes that the battles use. readBattle writes a user
 * battle file, reads it back into a BattleClass and then sets values the written data lacks.
 * filesOf joins the lines of all four battle files, so a single vector comparison covers every
 * file. fillForm fills only the widgets these tests read or type into, and PrepareForSaving then
 * copies the form back into the battle.
 */
#include "battle/OOBFile.h"
#include "battle/ScenarioFile.h"
#include "battle/UserBattleFile.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"

namespace {

class FormRoundTripTest : public MainWindowTest {
  protected:
    // Builds a battle-file team with only its class id set; every other field keeps its default.
    static BattleFiles::Team team(int32_t id) {
        BattleFiles::Team t;
        t.classId = id;
        return t;
    }
    void SetUp() override {
        // The installation first: the program folder then becomes the one with the pictures.
        game_ = std::make_unique<GameInstallation>();
        MainWindowTest::SetUp();
        defineTeam(3, ReqTypeInfantry, "Rifle");
        defineTeam(4, ReqTypeInfantry, "Paratroop");
        defineTeam(7, ReqTypeSupport, "Mortar");
        defineTeam(9, ReqTypeSupport, "Sherman");
        defineTeam(12, ReqTypeInfantry, "Grenadier");
        defineTeam(15, ReqTypeSupport, "Pak 40");
        // Class 16 has requisition type 2, so it lands in neither the infantry list nor the
        // support list; the first test checks that its slot keeps the class anyway.
        defineTeam(16, 2, "Staff");
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp: the base window is torn down before the installation
        // it uses is dropped.
        MainWindowTest::TearDown();
        game_.reset();
    }

    // A battle read from a user battle file, with scenario values of the ranges the form keeps.
    BattlePtr readBattle() {
        BattleFiles::Battle d;
        d.description = "Hold the bridge";
        d.map = 231;
        for (int32_t id : {3, 7, 4, 9, 3, 16})
            d.teams[0].push_back(team(id));
        for (int32_t id : {12, 15, 12, 12})
            d.teams[1].push_back(team(id));
        // The last number of each location is its value.
        d.victoryLocations[0] = {"Bridge", 4, 5, 40};
        d.victoryLocations[1] = {"Church", 9, 2, 20};
        d.victoryLocations[2] = {"Mill", 15, 17, 10};
        d.requisition = {420, 380};
        d.fillZone(0, 0, 0, 19, 4, 1);
        // A 20 by 20 map numbered 231 is written to match d.map.
        BattleFiles::writeMap(*game_, 231, 20, 20);
        const std::string host = game_->battlesHost() + "/Bridge";
        GameInstallation::writeFile(host, BattleFiles::userBattle(d));
        auto b = std::make_shared<BattleClass>();
        b->ReadFromFile(FolderItem::fromHostPath(host));
        // These values are set after the read, so the round trip also covers fields that the
        // written user battle data does not hold.
        b->BridgeBlowTime = 1200;
        b->SideToUseForInitialSetup = 1;
        *b->ReinforcementDates[0] = DateTimeClass{44, 9, 18, 6};
        *b->ReinforcementDates[1] = DateTimeClass{44, 9, 19, 22};
        // Blue slot 3 holds class 9, which becomes a team with a fixed deployment position and a
        // comment.
        FighterClass& fixed = *b->BattleTeams[0][3];
        fixed.Skill = 6;
        fixed.DeployX = 4;
        fixed.DeployY = 6;
        fixed.DeployDirection = 2;
        fixed.DeployMapFixing = 231;
        fixed.CommentText = "// Sherman";
        b->BattleTeams[1][1]->Skill = 0;
        return b;
    }

    // The battle's contents as its files would hold them.
    static std::vector<std::string> filesOf(BattleClass& b) {
        // Joins the user battle lines, the scenario lines and the OOB lines of side 0 and side 1,
        // in that order.
        std::vector<std::string> all = CC2UserBattleFile::Lines(b);
        for (const auto& lines :
             {CC2ScenarioFile::Lines(b), CC2OOBFile::Lines(b, 0), CC2OOBFile::Lines(b, 1)})
            all.insert(all.end(), lines.begin(), lines.end());
        return all;
    }

    void fillForm(WindowRozuruRidiv& w) {
        // Fills only the map number field, the victory location list and both sides' team lists,
        // not the whole window.
        w.InitMapNumberEditField();
        w.InitListBoxVL();
        w.InitListBoxTeams(0);
        w.InitListBoxTeams(1);
    }

    std::unique_ptr<GameInstallation> game_;
};

TEST_F(FormRoundTripTest, UnchangedFormGivesBackAnEqualBattle) {
    BattlePtr b = readBattle();
    ASSERT_EQ(messages(), std::vector<std::string>{});
    // Snapshot of the files before the form touches the battle.
    const std::vector<std::string> before = filesOf(*b);
    WindowRozuruRidiv& w = window();
    w.myBattle = b;
    fillForm(w);
    EXPECT_EQ(w.ListBoxInfTeams[0].rowCount(), 3);
    EXPECT_EQ(w.ListBoxSupTeams[0].rowCount(), 2);
    EXPECT_EQ(w.ListBoxVL.rowCount(), 3);
    w.PrepareForSaving();
    EXPECT_EQ(filesOf(*b), before);
    // Slot 5 holds class 16, which no list shows, and it still keeps its class after the copy
    // back.
    EXPECT_EQ(b->BattleTeams[0][5]->TeamClassID, 16);
}

TEST_F(FormRoundTripTest, ScreenshotOfALoadedBattle) {
    // A countryside of 15-bit colours: green fields, a brown road and a blue river.
    OVMapFile overview{360, 360, pixelsOf(360, 360, [](int32_t x, int32_t y) {
                           // Each colour is (r << 10) | (g << 5) | b. x from 211 to 227 gives a
                           // blue river stripe; it is checked first, so the river crosses the
                           // road. y from 121 to 133 gives the brown road, and every other pixel
                           // is green with g = 14 + (x + y) % 6, from 14 to 19.
                           if (x > 210 && x < 228)
                               return (4 << 10) | (8 << 5) | 28;
                           if (y > 120 && y < 134)
                               return (20 << 10) | (15 << 5) | 8;
                           return (6 << 10) | ((14 + (x + y) % 6) << 5) | 6;
                       })};
    // Named after the battle's map number, 231.
    GameInstallation::writeFile(game_->graphicsMapsHost() + "/OVMap231", overview.bytes());
    WindowRozuruRidiv& w = window();
    w.myBattle = readBattle();
    w.InitWindowToBattle();
    w.CanvasOVMRePaint(w.TabPanelOVM.value(), -1, -1, true);
    EXPECT_EQ(w.ListBoxVL.rowCount(), 3);
    // The Red reinforcement date was set to day 19 in readBattle.
    EXPECT_EQ(w.EditFieldOOBdd[1].text(), "19");
    Gui::screenshot(w, "main-window-battle");
}

TEST_F(FormRoundTripTest, EditsMadeInTheWidgetsReachTheBattle) {
    BattlePtr b = readBattle();
    WindowRozuruRidiv& w = window();
    w.myBattle = b;
    fillForm(w);
    // Each field is emptied before typing, so the typed text is the whole value.
    w.EditFieldBatName.setText("");
    Gui::typeText(w.EditFieldBatName, "Renamed");
    w.EditFieldOOBhh[1].setText("");
    Gui::typeText(w.EditFieldOOBhh[1], "130");
    // Blue's support rows are slot 1 (class 7) and slot 3 (class 9). Row 1 is slot 3, and the
    // skill -2 is saved as 0.
    Gui::typeIntoCell(w.ListBoxSupTeams[0], 1, 1, "-2");
    // Red's infantry rows are slots 0, 2 and 3, so row 2 is slot 3.
    Gui::typeIntoCell(w.ListBoxInfTeams[1], 2, 1, "8");
    // Moving Mill to the top gives the order Mill, Bridge, Church. The test expects the drag alone
    // to make the save write that order.
    Gui::dragRow(w.ListBoxVL, 2, 0);
    w.PrepareForSaving();
    EXPECT_EQ(b->Name, "Renamed");
    // The typed hour 130 is stored as 130 % 100 = 30.
    EXPECT_EQ(b->ReinforcementDates[1]->Hour, 30);
    EXPECT_EQ(b->BattleTeams[0][3]->Skill, 0);
    EXPECT_EQ(b->BattleTeams[1][3]->Skill, 8);
    EXPECT_EQ(b->VictoryLocation[0]->Name, "Mill");
    EXPECT_EQ(b->VictoryLocation[1]->Name, "Bridge");
}

} // namespace

/*
 * Drives the main window's menu commands against a game installation whose menus hold the
 * full-size battle list. The fixture can load that list into the menus, show a new battle in the
 * form, and find a menu item by name. Before reading an item's enabled state, it opens the item's
 * top-level menu, because that is when the state is shown. The tests cover which items are enabled
 * for each state of the battle, the Clear command on the victory location list, and loading from
 * the battle menus. They also cover commands run without a battle, Edit Forces, typed values kept
 * across loads, and the scenario editing switch. The rest deal with the mesh commands and their
 * redraw, and with user battle and folder saves: the suggested name, folder cleaning, failed
 * writes and write-protected folders.
 */
#include "core/BattleMenuItems.h"
#include "core/Startup.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/GuiDriver.h"
#include "support/InstalledMainWindowTest.h"
#include "support/NoPermissionOverride.h"
#include <filesystem>

namespace {

// A small battle on map 231 with one zone, one victory location, a deployed Blue team of class 12
// in slot 0 and an undeployed Red team of class 80.
BattleFiles::Battle folderBattle() {
    BattleFiles::Battle b;
    b.map = 231;
    b.fillZone(0, 0, 0, 3, 3, 1);
    b.victoryLocations[0] = {"Bridge", 4, 5, 40};
    b.teams[0] = {{12, 5, 2, 3, 4, 231, {}}};
    b.teams[1] = {{80, 3, -1, -1, -1, -1, {}}};
    return b;
}

// The main window on a game installation with the full-size battle list in its menus.
class MainWindowCommandsTest : public InstalledMainWindowTest {
  protected:
    void loadBattleList() {
        // The battle names are loaded first, and the battle menus are then built from them.
        a().LoadCC2FileBatnames();
        a().InitBatnamesBattleMenu();
    }

    // A new battle, shown in the form.
    BattlePtr holdNewBattle() {
        auto b = std::make_shared<BattleClass>();
        b->Init();
        window().myBattle = b;
        window().InitWindowToBattle();
        return b;
    }

    // Looks the item up by name in the menu bar singleton.
    MenuItemPtr item(const std::string& name) { return MenuBar1::instance()->find(name); }

    // The item's state as its menu shows it once opened.
    bool enabledWhenShown(const std::string& name) {
        MenuItemPtr it = item(name);
        const MenuItem* top = it.get();
        // Climbs to the menu whose parent is the bar, which is the top-level menu that has to be
        // opened.
        while (top->parent() && top->parent()->kind() != MenuItem::Kind::Bar)
            top = top->parent();
        Gui::openMenu(window(), *top);
        return Gui::actionEnabled(window(), *it);
    }
};

// The ten items whose enabled state the next test checks, in the order its expected strings use.
const char* const SetByThePass[] = {
    "MapExchangeSetup",   "MapCopyToBlue",      "MapCopyToRed",           "FileSaveAsAlOOB",
    "FileSaveAsAxOOB",    "FileSaveAsScenario", "FileSaveAsFolderBattle", "FileSaveAsUserBattle",
    "MapImportOVMapfile", "EditClear"};

TEST_F(MainWindowCommandsTest, EnablingFollowsTheBattleItsMeshesAndFirstSlots) {
    // The ten items in the order above, as '1' (enabled) or '0'.
    struct Case {
        const char* what;
        std::function<void(WindowRozuruRidiv&)> arrange;
        std::string expected;
    } cases[] = {
        {"no battle", [](WindowRozuruRidiv&) {}, "0000000000"},
        {"new battle", [this](WindowRozuruRidiv&) { holdNewBattle(); }, "1111111110"},
        {"no Red mesh", [this](WindowRozuruRidiv&) { holdNewBattle()->BattleDeploy[1] = nullptr; },
         "0001100110"},
        {"no Blue mesh", [this](WindowRozuruRidiv&) { holdNewBattle()->BattleDeploy[0] = nullptr; },
         "0001100110"},
        {"no first Blue slot",
         [this](WindowRozuruRidiv&) { holdNewBattle()->BattleTeams[0][0] = nullptr; },
         "1110110110"},
        {"no first Red slot",
         [this](WindowRozuruRidiv&) { holdNewBattle()->BattleTeams[1][0] = nullptr; },
         "1111010110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts without a battle, so each arrange begins from the same state.
        window().myBattle = nullptr;
        c.arrange(window());
        std::string states;
        for (const char* name : SetByThePass)
            states += enabledWhenShown(name) ? '1' : '0';
        EXPECT_EQ(states, c.expected);
    }
    // The main window's other commands can always be chosen, also without a battle.
    window().myBattle = nullptr;
    for (const char* name :
         {"MenuBatnamesBattle", "MenuSingleBattle", "MenuOpsBattle", "MapSelectMap",
          "MapSelectScenario", "ForcesLoadforcesfromAlOOBAxOOBfiles", "ForcesEditForces",
          "EditEnableScenarioEditing", "FileOpenBattleFromFolder"})
        EXPECT_TRUE(enabledWhenShown(name)) << name;
}

TEST_F(MainWindowCommandsTest, ClearNeedsTheVictoryLocationModeASelectedRowAndTheListClickedLast) {
    holdNewBattle();
    WindowRozuruRidiv& w = window();
    // One row, so that row 0 can be selected.
    w.ListBoxVL.addRow({"Bridge", "40", "1", "2"});
    struct Case {
        const char* what;
        bool vlMode;
        int32_t row;
        int32_t activeList;
        bool enabled;
    } cases[] = {
        {"all four hold", true, 0, 0, true},
        {"deployment mode", false, 0, 0, false},
        {"no row selected", true, -1, 0, false},
        {"a team list clicked last", true, 0, 10, false},
        {"a field edited last", true, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (c.vlMode ? w.RadioButtonEditModeVL : w.RadioButtonEditModeDeployment).setValue(true);
        w.ListBoxVL.setListIndex(c.row);
        // 0 means the victory location list was clicked last; 10 stands for a team list and -1 for
        // an edited field.
        w.myActiveListbox = c.activeList;
        EXPECT_EQ(enabledWhenShown("EditClear"), c.enabled);
    }
    // Even with all four conditions met, Clear stays disabled without a battle.
    w.myBattle = nullptr;
    w.RadioButtonEditModeVL.setValue(true);
    w.ListBoxVL.setListIndex(0);
    w.myActiveListbox = 0;
    EXPECT_FALSE(enabledWhenShown("EditClear"));
}

// After a drag the rows are not yet the slots: the cursor goes to the removed row's own cell.
TEST_F(MainWindowCommandsTest, ClearTakesTheCursorCellFromTheRemovedRow) {
    BattlePtr b = holdNewBattle();
    WindowRozuruRidiv& w = window();
    // The battle holds VL0, VL1, VL2 at (0,0), (1,1), (2,2). The rows list them in reverse, with x
    // = 7 + i and y = 9, so the selected row 1 is VL1 at (8, 9).
    for (int32_t i = 0; i < 3; ++i) {
        *b->VictoryLocation[i] = {"VL" + std::to_string(i), i, i, 10};
        w.ListBoxVL.addRow({"VL" + std::to_string(2 - i), "10", std::to_string(7 + i), "9"});
    }
    w.RadioButtonEditModeVL.setValue(true);
    w.ListBoxVL.setListIndex(1);
    w.myActiveListbox = 0;
    Gui::choose(w, *item("EditClear"));
    // The cursor comes from the row's cells (8, 9), not from the battle's VL1 at (1, 1).
    EXPECT_EQ(w.myXDeploy, 8);
    EXPECT_EQ(w.myYDeploy, 9);
    ASSERT_EQ(w.ListBoxVL.rowCount(), 2);
    EXPECT_EQ(w.ListBoxVL.cell(1, 0), "VL0");
    // The remaining rows are the battle's locations now, in the list's order.
    EXPECT_EQ(b->VictoryLocation[0]->Name, "VL2");
    EXPECT_EQ(b->VictoryLocation[1]->Name, "VL0");
    // VL0's row had x = 7 + 2 = 9, and that row's cell is what the battle now holds.
    EXPECT_EQ(b->VictoryLocation[1]->xDeploy, 9);
    // The freed last location becomes "None" with value 0.
    EXPECT_EQ(b->VictoryLocation[2]->Name, "None");
    EXPECT_EQ(b->VictoryLocation[2]->Value, 0);
    EXPECT_EQ(scripted().beeps, 0);

    // Nothing selected: nothing happens, silently. The other modes beep.
    w.ListBoxVL.setListIndex(-1);
    w._EditClear_Action();
    EXPECT_EQ(w.ListBoxVL.rowCount(), 2);
    EXPECT_EQ(scripted().beeps, 0);
    for (RadioButton* mode : {&w.RadioButtonEditModeDeployment, &w.RadioButtonTeamDeployment}) {
        mode->setValue(true);
        w.ListBoxVL.setListIndex(0);
        w._EditClear_Action();
    }
    // One beep each for deployment mode and team deployment mode, and no row is removed in either.
    EXPECT_EQ(scripted().beeps, 2);
    EXPECT_EQ(w.ListBoxVL.rowCount(), 2);
}

TEST_F(MainWindowCommandsTest, BattleListItemsLoadFromTheirSubmenusFolder) {
    loadBattleList();
    // The Ops item reads the folder with map 112; the other two menus read the one with map 231.
    BattleFiles::writeBattleFolder(game, "1112", folderBattle());
    BattleFiles::Battle ops = folderBattle();
    ops.map = 112;
    BattleFiles::writeMap(game, 112, 20, 20);
    BattleFiles::writeBattleFolder(game, "112", ops);
    struct Case {
        MenuItemPtr (*item)(int32_t);
        int32_t map;
    } cases[] = {{MenuBatnamesBattle, 231}, {MenuSingleBattle, 231}, {MenuOpsBattle, 112}};
    for (const Case& c : cases) {
        window().myBattle = nullptr;
        Gui::choose(window(), *c.item(7));
        ASSERT_TRUE(window().myBattle);
        EXPECT_EQ(window().myBattle->CC2Map, c.map);
        // The name comes from the battle list entry at index 7.
        EXPECT_EQ(window().myBattle->Name, BaseDataWriters::fullSizeBattles()[7].name);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(MainWindowCommandsTest, ItemNoneBeforeAnyListLeavesAnEmptyBattle) {
    // Building the menus without loading the battle list leaves only item 0, "none".
    a().InitBatnamesBattleMenu();
    for (auto find : {MenuBatnamesBattle, MenuSingleBattle, MenuOpsBattle}) {
        window().myBattle = nullptr;
        ASSERT_TRUE(find(0));
        EXPECT_EQ(find(0)->text(), "none");
        Gui::choose(window(), *find(0));
        ASSERT_TRUE(window().myBattle);
        // Choosing "none" gives a battle with no teams, and the window keeps its plain title.
        EXPECT_EQ(window().myBattle->BattleTeams[0][0]->TeamClassID, -1);
        EXPECT_EQ(window().title(), "Vorthane");
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(MainWindowCommandsTest, CommandsThatNeedABattleDoNothingWithoutOne) {
    using Command = bool (WindowRozuruRidiv::*)();
    // Each command returns false and creates no battle; no dialog opens and nothing beeps.
    for (Command c :
         {&WindowRozuruRidiv::_FileSaveAsUserBattle_Action,
          &WindowRozuruRidiv::_FileSaveAsFolderBattle_Action,
          &WindowRozuruRidiv::_FileSaveAsScenario_Action,
          &WindowRozuruRidiv::_FileSaveAsAlOOB_Action, &WindowRozuruRidiv::_FileSaveAsAxOOB_Action,
          &WindowRozuruRidiv::_MapExchangeSetup_Action, &WindowRozuruRidiv::_MapCopyToRed_Action,
          &WindowRozuruRidiv::_MapCopyToBlue_Action, &WindowRozuruRidiv::_MapImportOVMapfile_Action,
          &WindowRozuruRidiv::_EditClear_Action}) {
        EXPECT_FALSE((window().*c)());
        EXPECT_FALSE(window().myBattle);
    }
    EXPECT_TRUE(scripted().dialogs.empty());
    EXPECT_EQ(scripted().beeps, 0);
}

TEST_F(MainWindowCommandsTest, LoadAndForcesCommandsMakeABattleFirst) {
    using Command = bool (WindowRozuruRidiv::*)();
    for (Command c :
         {&WindowRozuruRidiv::_MapSelectMap_Action, &WindowRozuruRidiv::_MapSelectScenario_Action,
          &WindowRozuruRidiv::_ForcesLoadforcesfromAlOOBAxOOBfiles_Action,
          &WindowRozuruRidiv::_FileOpenBattleFromFolder_Action}) {
        window().myBattle = nullptr;
        // A cancelled file dialog. The command still returns false, but it has already made a
        // battle, which the test expects to carry version id "41".
        scripted().answerFileDialog(nullptr);
        EXPECT_FALSE((window().*c)());
        ASSERT_TRUE(window().myBattle);
        EXPECT_EQ(window().myBattle->VersionID, "41");
    }
}

TEST_F(MainWindowCommandsTest, EditForcesOpensTheRequisitionWindowOnTheBlueSide) {
    // Starting on tab 1 shows that the command itself switches to the Blue tab.
    WindowRequisition::instance().TabPanelForces.setValue(1);
    Gui::choose(window(), *item("ForcesEditForces"));
    ASSERT_TRUE(window().myBattle);
    WindowRequisition& requisition = WindowRequisition::instance();
    EXPECT_TRUE(requisition.visible());
    EXPECT_EQ(requisition.TabPanelForces.value(), 0);
    EXPECT_EQ(requisition.myReturnBattle, window().myBattle);
}

// Typed values that the form holds reach the battle before a map or forces load changes it, so
// the refilled form still shows them.
TEST_F(MainWindowCommandsTest, MapAndForcesLoadsKeepWhatWasTypedIntoTheForm) {
    BattleFiles::writeBattleFolder(game, "1100", folderBattle());
    // The map file of folderBattle's map and the AlOOB file of the folder written above.
    const std::string answers[] = {game.mapsHost() + "/Map231", game.battlesHost() + "/1100/AlOOB"};
    const char* commands[] = {"MapSelectMap", "ForcesLoadforcesfromAlOOBAxOOBfiles"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(commands[i]);
        BattlePtr b = holdNewBattle();
        Gui::typeText(window().EditFieldBatDesc, "typed");
        scripted().answerFileDialog(FolderItem::fromHostPath(answers[i]));
        Gui::choose(window(), *item(commands[i]));
        EXPECT_EQ(b->Description, "typed");
        EXPECT_EQ(window().EditFieldBatDesc.text(), "typed");
    }
    // After the forces load, Blue slot 0 holds class 12 from folderBattle and the team lists show
    // it.
    EXPECT_EQ(window().myBattle->BattleTeams[0][0]->TeamClassID, 12);
    ASSERT_GE(window().ListBoxInfTeams[0].rowCount() + window().ListBoxSupTeams[0].rowCount(), 1);
}

TEST_F(MainWindowCommandsTest, ScenarioEditingSwitchFlipsWithoutABattle) {
    // The switch flips the global and the item's text in both directions, and creates no battle.
    a().gEnableScenarioEditing = true;
    const MenuItemPtr toggle = item("EditEnableScenarioEditing");
    Gui::choose(window(), *toggle);
    EXPECT_FALSE(a().gEnableScenarioEditing);
    EXPECT_EQ(toggle->text(), "Enable 'Scenario'/'AlOOB'/'AxOOB' editing");
    Gui::choose(window(), *toggle);
    EXPECT_TRUE(a().gEnableScenarioEditing);
    EXPECT_EQ(toggle->text(), "Disable 'Scenario'/'AlOOB'/'AxOOB' editing");
    EXPECT_FALSE(window().myBattle);
}

TEST_F(MainWindowCommandsTest, MeshCommandsCopyAndSwapTheSetupGrid) {
    BattlePtr b = holdNewBattle();
    b->BattleDeploy[0]->SetMesh(1, 2, 1);
    b->BattleDeploy[1]->SetMesh(5, 5, 2);
    Gui::choose(window(), *item("MapCopyToRed"));
    // MapCopyToRed replaces the whole Red mesh, so Red's own zone at (5, 5) is gone.
    EXPECT_EQ(b->BattleDeploy[1]->Mesh(1, 2), 1);
    EXPECT_EQ(b->BattleDeploy[1]->Mesh(5, 5), 0);
    b->BattleDeploy[1]->SetMesh(6, 6, 3);
    Gui::choose(window(), *item("MapExchangeSetup"));
    // After the swap, Blue holds Red's (6, 6) = 3 and Red holds Blue's old mesh, with only (1, 2)
    // = 1.
    EXPECT_EQ(b->BattleDeploy[0]->Mesh(6, 6), 3);
    EXPECT_EQ(b->BattleDeploy[1]->Mesh(6, 6), 0);
    Gui::choose(window(), *item("MapCopyToBlue"));
    // MapCopyToBlue copies Red back over Blue, dropping Blue's (6, 6) and keeping (1, 2).
    EXPECT_EQ(b->BattleDeploy[0]->Mesh(6, 6), 0);
    EXPECT_EQ(b->BattleDeploy[0]->Mesh(1, 2), 1);
}

// Each mesh command shows its result on the canvas of the tab shown, without waiting for the
// next mouse move over it.
TEST_F(MainWindowCommandsTest, MeshCommandsRedrawTheShownCanvas) {
    auto b = std::make_shared<BattleClass>();
    b->Init();
    b->AssociatedMap = std::make_shared<MapClass>();
    *b->AssociatedMap = {"Map231", 20, 20, {}};
    window().myBattle = b;
    window().InitWindowToBattle();
    WindowRozuruRidiv& w = window();
    auto centre = [&w](int32_t side, int32_t x, int32_t y) {
        PicturePtr shot = w.CanvasOVM[side].snapshot();
        const int32_t s = w.mySquareSize;
        // The centre of square (x, y). With a square size of 10 and a left edge of 0, x = 3 gives
        // pixel column 35.
        return shot->pixel(w.myOVMLeft + x * s + s / 2, w.myOVMTop + y * s + s / 2);
    };
    struct Case {
        const char* command;
        int32_t shownSide;
        int32_t meshSide; // the mesh given a zone at (x, y) before the command
        int32_t x, y;
    } cases[] = {{"MapCopyToRed", 1, 0, 1, 2},
                 {"MapExchangeSetup", 1, 0, 3, 3},
                 {"MapCopyToBlue", 0, 1, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Gui::selectTab(w.TabPanelOVM, c.shownSide);
        b->BattleDeploy[c.meshSide]->SetMesh(c.x, c.y, 2);
        const Color before = centre(c.shownSide, c.x, c.y);
        Gui::choose(w, *item(c.command));
        EXPECT_NE(centre(c.shownSide, c.x, c.y), before);
    }
}

TEST_F(MainWindowCommandsTest, UserBattleSaveSuggestsASafeNameInTheBattlesFolder) {
    struct Case {
        std::string name;
        std::string suggested;
    } cases[] = {{"Hill 112", "Hill 112"},
                 {"Hell's Highway 17/9: North", "Hell's Highway 17-9- North"},
                 {"//", "--"}};
    for (const Case& c : cases) {
        // The name as typed into the form, which the command copies into the battle first.
        BattlePtr b = holdNewBattle();
        window().EditFieldBatName.setText("");
        Gui::typeText(window().EditFieldBatName, c.name);
        scripted().answerFileDialog(nullptr);
        Gui::choose(window(), *item("FileSaveAsUserBattle"));
        const FileDialogRequest& r = scripted().dialogs.back();
        EXPECT_EQ(r.kind, FileDialogRequest::Kind::SaveFile);
        EXPECT_EQ(r.title, "Save your CC2-User-Battle");
        EXPECT_EQ(r.prompt, "Enter a filename for saving the CC2-User-Battle");
        EXPECT_EQ(r.filter, "");
        EXPECT_EQ(r.suggestedName, c.suggested);
        EXPECT_EQ(r.initialFolder->hostPath(), game.installHost() + "/Games/Battles");
        // Cancelling the dialog keeps the typed name in the battle.
        EXPECT_EQ(b->Name, c.name);
    }

    const std::string target = game.installHost() + "/Games/Battles/Saved battle";
    scripted().answerFileDialog(FolderItem::fromHostPath(target));
    Gui::choose(window(), *item("FileSaveAsUserBattle"));
    // A completed save renames the battle after the written file, the form shows the new name, and
    // the file reads back as a battle.
    EXPECT_EQ(window().myBattle->Name, "Saved battle");
    EXPECT_EQ(window().EditFieldBatName.text(), "Saved battle");
    auto back = std::make_shared<BattleClass>();
    back->ReadFromFile(FolderItem::fromHostPath(target));
    EXPECT_EQ(back->VersionID, "41");
    // The busy cursor is off again once the save ends.
    EXPECT_FALSE(scripted().busyCursor);
}

// The cleaning of the folder asks its questions while the form already shows the battle under
// the name of the file just written.
TEST_F(MainWindowCommandsTest, UserBattleSaveShowsTheNewNameBeforeCleaningTheFolder) {
    const std::string folder = game.installHost() + "/Games/Battles";
    // A .DS_Store file makes the folder cleaning ask its question after the write.
    GameInstallation::writeFile(folder + "/.DS_Store", "x");
    holdNewBattle();
    window().EditFieldBatName.setText("Old name");
    std::vector<std::string> shownWhileAsked;
    // Records the name the form shows at the moment the cleaning question is asked.
    scripted().onUnexpected = [&](const std::string&) {
        shownWhileAsked.push_back(window().EditFieldBatName.text());
    };
    scripted().answerFileDialog(FolderItem::fromHostPath(folder + "/New name"));
    Gui::choose(window(), *item("FileSaveAsUserBattle"));
    ASSERT_EQ(scripted().questions.size(), 1u);
    EXPECT_EQ(scripted().questions[0].text, ".DS_Store cleaning " + game.colon(folder));
    EXPECT_EQ(shownWhileAsked, std::vector<std::string>{"New name"});
    EXPECT_EQ(window().EditFieldBatName.text(), "New name");
}

// Only a file that was written has its folder cleaned: a save that fails asks nothing, leaves
// the special file where it is and keeps the battle's name.
TEST_F(MainWindowCommandsTest, FailedUserBattleSaveLeavesTheFolderUncleaned) {
    const std::string folder = game.installHost() + "/Games/Battles";
    GameInstallation::writeFile(folder + "/.DS_Store", "x");
    // A folder under the chosen name, so writing the file there fails.
    GameInstallation::makeFolder(folder + "/Taken");
    holdNewBattle();
    window().EditFieldBatName.setText("Old name");
    const FolderItemPtr taken = FolderItem::fromHostPath(folder + "/Taken");
    scripted().answerFileDialog(taken);
    Gui::choose(window(), *item("FileSaveAsUserBattle"));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"file could not be written: " + taken->absolutePath()});
    EXPECT_TRUE(scripted().questions.empty());
    EXPECT_TRUE(std::filesystem::exists(folder + "/.DS_Store"));
    EXPECT_EQ(window().myBattle->Name, "Old name");
    EXPECT_EQ(window().EditFieldBatName.text(), "Old name");
}

// A folder as on the game's CD: neither the folder nor its files may be written. Each file is
// asked for again, and insisting on the same file ends with the message; the old files stay.
TEST_F(MainWindowCommandsTest, SavesIntoAWriteProtectedFolderSayThatAndKeepTheOldFiles) {
    namespace fs = std::filesystem;
    const std::string folder = game.root() + "/protected";
    const std::string names[] = {"Scenario", "AlOOB", "AxOOB"};
    for (const std::string& name : names) {
        GameInstallation::writeFile(folder + "/" + name, "old " + name);
        // Both the files and the folder lose their owner write permission.
        fs::permissions(folder + "/" + name, fs::perms::owner_write, fs::perm_options::remove);
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    holdNewBattle();
    // The folder battle save first gets the folder, then each file when it is asked for again; the
    // last answer is for the user battle save.
    scripted().answerFileDialog(FolderItem::fromHostPath(folder));
    for (const std::string& name : names)
        scripted().answerFileDialog(FolderItem::fromHostPath(folder + "/" + name));
    scripted().answerFileDialog(FolderItem::fromHostPath(folder + "/User"));
    {
        // Permissions are obeyed only inside this scope.
        NoPermissionOverride obeyPermissions;
        Gui::choose(window(), *item("FileSaveAsFolderBattle"));
        Gui::choose(window(), *item("FileSaveAsUserBattle"));
    }
    // Write permission is given back to the folder once the saves are done.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    const std::string colon = game.colon(folder);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"file could not be written: " + colon + "Scenario",
                                        "file could not be written: " + colon + "AlOOB",
                                        "file could not be written: " + colon + "AxOOB",
                                        "file could not be written: " + colon + "User"}));
    for (const std::string& name : names)
        EXPECT_EQ(GameInstallation::readFile(folder + "/" + name), "old " + name);
    EXPECT_FALSE(fs::exists(folder + "/User"));
    // Both saves failed, so the new battle keeps its empty name.
    EXPECT_EQ(window().myBattle->Name, "");
}

} // namespace

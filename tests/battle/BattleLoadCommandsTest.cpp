/*
 * Checks the load commands of the WindowRozuruRidiv window. These load a listed battle by index
 * from its battle folder, a whole battle from any chosen folder, or a single map, Scenario or
 * order-of-battle file. SetUp writes a full-size base data set and maps 231 and 100, then reads
 * the battle list. Each test plants a recognisable battle with holdMarkedBattle, scripts the
 * dialog answer with chooseNext, and runs a command. It then checks what the battle holds, which
 * messages were reported and what the window title shows. Later tests feed missing files,
 * cancelled or unusable answers, files in neither format and damaged bytes, after which the battle
 * must still save and read back alike.
 */
#include "BattleTestSupport.h"
#include "battle/UserBattleFile.h"
#include "fixtures/BaseDataWriters.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "support/SamePixels.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

using BattleFiles::Battle;

namespace {

// A battle on map 231 with a zone, a victory location and a team on each side.
Battle fileBattle() {
    // Values chosen to be picked out again: team classes 12 and 7 on side 0 and 80 on side 1, year
    // 45 for date 1, the "Bridge" location, and a zone for side 1 holding 2 at cell 11,11.
    Battle b;
    b.map = 231;
    b.fillZone(0, 0, 0, 3, 3, 1);
    b.fillZone(1, 10, 10, 12, 12, 2);
    b.victoryLocations[0] = {"Bridge", 4, 5, 40};
    b.bridgeBlowTime = 300;
    b.teams[0] = {{12, 5, 2, 3, 4, 231, {}}, {7, 4, -1, -1, -1, -1, {}}};
    b.teams[1] = {{80, 3, -1, -1, -1, -1, {}}};
    b.dates[1] = {45, 1, 2, 3};
    return b;
}

class BattleLoadCommandsTest : public BattleTest {
  protected:
    // The base data must be written before LoadCC2FileBatnames reads the battle list that
    // LoadCC2Battle looks its index up in; map 231 gives a map with known deploy sizes.
    void SetUp() override {
        BattleTest::SetUp();
        a().InitGlobalCCProperties();
        BaseDataWriters::writeFullSizeBaseData(game());
        BattleFiles::writeMap(game(), 231, 30, 25);
        BattleFiles::writeMap(game(), 100, 20, 20);
        a().LoadCC2FileBatnames();
    }

    // The window is a single shared instance, so its battle and title carry over between tests
    // unless a test replaces them.
    WindowRozuruRidiv& window() { return WindowRozuruRidiv::instance(); }

    // A window holding a battle that the tests can recognise after a load that must not touch it.
    BattlePtr holdMarkedBattle() {
        // Name "Before", map 412, team class 33 and title "shown title" are values no load here
        // produces, so finding them afterwards shows a command left the battle alone; the returned
        // pointer lets a test check the window keeps the same object.
        auto b = std::make_shared<BattleClass>();
        b->Init();
        b->Name = "Before";
        b->CC2Map = 412;
        b->BattleTeams[0][0]->TeamClassID = 33;
        window().myBattle = b;
        window().setTitle("shown title");
        return b;
    }

    // Writes the folder's files under the names given; an empty name leaves that file out.
    void writeFolder(const std::string& hostFolder, const Battle& b,
                     const std::array<std::string, 3>& names = {"Scenario", "AlOOB", "AxOOB"}) {
        GameInstallation::makeFolder(hostFolder);
        // Index 0 is the Scenario file, 1 the AlOOB file from side 0, 2 the AxOOB file from side
        // 1, matching the order of names.
        const std::string bytes[3] = {BattleFiles::scenario(b), BattleFiles::oob(b, 0),
                                      BattleFiles::oob(b, 1)};
        for (size_t i = 0; i < 3; ++i)
            if (!names[i].empty())
                GameInstallation::writeFile(hostFolder + "/" + names[i], bytes[i]);
    }

    std::string battleHost(const std::string& folder) {
        return game().battlesHost() + "/" + folder;
    }

    // The item is returned as the next dialog answer, whether or not anything exists at that path.
    FolderItemPtr chooseNext(const std::string& hostPath) {
        FolderItemPtr item = itemAt(hostPath);
        scripted().answerFileDialog(item);
        return item;
    }
};

TEST_F(BattleLoadCommandsTest, ListedBattleComesFromItsSingleOrOperationFolder) {
    // Entry 7 of the full-size list: operation 11, index 2, on the list's map 112.
    const auto entry = BaseDataWriters::fullSizeBattles()[7];
    struct Case {
        bool single;
        std::string folder;
    } cases[] = {{true, "1112"}, {false, "112"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        writeFolder(battleHost(c.folder), fileBattle());
        BattlePtr held = holdMarkedBattle();
        window().LoadCC2Battle(7, c.single);

        BattleClass& b = *window().myBattle;
        // The load fills the held battle in place rather than replacing the window's pointer.
        EXPECT_EQ(window().myBattle, held);
        EXPECT_EQ(b.Name, entry.name);
        EXPECT_EQ(b.Description, "Battle on Map231");
        EXPECT_EQ(b.CC2Map, 231);
        EXPECT_EQ(b.CC2Operation, 11);
        EXPECT_EQ(b.CC2Index, 2);
        EXPECT_EQ(b.CC2MiniMap, entry.miniMap);
        EXPECT_EQ(b.CC2Sector, entry.sector);
        EXPECT_FALSE(b.Available); // every fourth battle of the list is not available
        EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, 12);
        EXPECT_EQ(b.BattleTeams[0][1]->TeamClassID, 7);
        EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, 80);
        EXPECT_EQ(b.ReinforcementDates[1]->Year, 45);
        EXPECT_EQ(b.VictoryLocation[0]->Name, "Bridge");
        EXPECT_EQ(b.BattleDeploy[1]->Mesh(11, 11), 2);
        ASSERT_TRUE(b.AssociatedMap);
        EXPECT_EQ(b.AssociatedMap->WidthDeploy, 30);
        // The title is the colon form of the battle folder followed by the Scenario file name.
        EXPECT_EQ(window().title(), game().colon(battleHost(c.folder)) + "Scenario");
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(BattleLoadCommandsTest, ListedBattleWithMissingFilesSaysWhich) {
    struct Case {
        const char* what;
        std::array<std::string, 3> names;
        std::vector<std::string> messages;
        bool loaded;
        int32_t blueTeam;
        int32_t redTeam;
    } cases[] = {
        {"no folder", {"", "", ""}, {"Battle folder '1100' not found."}, false, 33, -1},
        {"no Scenario",
         {"", "AlOOB", "AxOOB"},
         {"Scenario file for '1100' not found."},
         false,
         33,
         -1},
        {"no AlOOB", {"Scenario", "", "AxOOB"}, {"AlOOB file '1100' not found."}, true, -1, -1},
        {"no AxOOB", {"Scenario", "AlOOB", ""}, {"AxOOB file '1100' not found."}, true, 12, -1},
        {"names in other letter cases", {"SCENARIO", "alOOB", "axoob"}, {}, true, 12, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the folder first keeps one case's files from serving the next.
        std::filesystem::remove_all(battleHost("1100"));
        // Only the "no folder" case has both of the first two names empty, so only it skips
        // writing the folder.
        if (!c.names[0].empty() || !c.names[1].empty())
            writeFolder(battleHost("1100"), fileBattle(), c.names);
        BattlePtr held = holdMarkedBattle();
        window().LoadCC2Battle(0, true);

        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(window().myBattle, held);
        BattleClass& b = *held;
        EXPECT_EQ(b.Name, c.loaded ? BaseDataWriters::fullSizeBattles()[0].name : "Before");
        EXPECT_EQ(b.CC2Map, c.loaded ? 231 : 412);
        EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, c.blueTeam);
        EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, c.redTeam);
        EXPECT_EQ(window().title() == "shown title", !c.loaded);
    }
}

TEST_F(BattleLoadCommandsTest, ListIndexFindsTheEntryOrNothing) {
    writeFolder(battleHost("1100"), fileBattle());
    writeFolder(battleHost("1214"), fileBattle());
    struct Case {
        int32_t index;
        std::string name;
    } cases[] = {{-3, BaseDataWriters::fullSizeBattles()[0].name},
                 {59, BaseDataWriters::fullSizeBattles()[59].name},
                 {60, "Before"},
                 {2147483647, "Before"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        holdMarkedBattle();
        window().LoadCC2Battle(c.index, true);
        EXPECT_EQ(window().myBattle->Name, c.name);
    }
    // Without a battle list the load does nothing and reports nothing.
    a().gBatNames = nullptr;
    holdMarkedBattle();
    window().LoadCC2Battle(0, true);
    EXPECT_EQ(window().myBattle->Name, "Before");
    EXPECT_TRUE(messages().empty());
}

TEST_F(BattleLoadCommandsTest, TitleShowsTheEndOfTheScenarioPath) {
    writeFolder(battleHost("1100"), fileBattle());
    const std::string path = game().colon(battleHost("1100")) + "Scenario";
    for (int32_t length : {20, 80, 1000}) {
        a().gEditTitleLength = length;
        holdMarkedBattle();
        window().LoadCC2Battle(0, true);
        // The title keeps the last gEditTitleLength characters of the path; a length of 1000
        // exceeds the path, so the whole path is shown.
        EXPECT_EQ(window().title(),
                  path.substr(path.size() - std::min<size_t>(path.size(), length)));
    }
}

TEST_F(BattleLoadCommandsTest, BattleFolderIsNamedAfterItsMap) {
    const std::string folder = game().root() + "/anywhere/My Battle";
    writeFolder(folder, fileBattle(), {"scenario", "ALOOB", "AxOOB"});
    holdMarkedBattle();
    chooseNext(folder);
    window().LoadBattleFromAnyFolder();

    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& r = scripted().dialogs[0];
    EXPECT_EQ(r.kind, FileDialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(r.title, "Load your CC2-Battle from a Folder");
    EXPECT_EQ(r.prompt, "Select a folder for loading the CC2-Scenario/AlOOB/AxOOB files");
    EXPECT_EQ(r.initialFolder->hostPath(), game().battlesHost());

    BattleClass& b = *window().myBattle;
    // The name comes from the map number of the Scenario file. 231 splits like any map number:
    // sector 2, operation 23, index 1.
    EXPECT_EQ(b.Name, "Battle231");
    EXPECT_EQ(b.Description, "Battle on Map231");
    EXPECT_EQ(b.CC2Index, 1);
    EXPECT_EQ(b.CC2MiniMap, 231);
    EXPECT_EQ(b.CC2Operation, 23);
    EXPECT_EQ(b.CC2Sector, 2);
    EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, 80);
    // The title uses the Scenario name as found in the folder, "scenario" in small letters here.
    EXPECT_EQ(window().title(), game().colon(folder) + "scenario");
    EXPECT_TRUE(messages().empty());
}

// ':' is an ordinary character of a host name; the title writes it as '/'.
TEST_F(BattleLoadCommandsTest, FolderNamesWithColonsLoadWholeBattles) {
    const std::string folder = game().root() + "/any:where/colon:test";
    writeFolder(folder, fileBattle());
    holdMarkedBattle();
    chooseNext(folder);
    window().LoadBattleFromAnyFolder();
    EXPECT_TRUE(messages().empty());
    // In the colon form, path separators become ':' and a ':' inside a host name becomes '/'.
    const std::string title = game().colon(game().root()) + "any/where:colon/test:Scenario";
    EXPECT_EQ(window().title(), title);
    EXPECT_EQ(window().myBattle->CC2Map, 231);
    EXPECT_EQ(window().myBattle->BattleTeams[0][0]->TeamClassID, 12);
    EXPECT_EQ(window().myBattle->BattleTeams[1][0]->TeamClassID, 80);

    BattlePtr held = holdMarkedBattle();
    // Choosing AxOOB also reads AlOOB beside it, so both sides are filled from that folder.
    chooseNext(folder + "/AxOOB");
    window().LoadOOB();
    EXPECT_EQ(held->BattleTeams[0][0]->TeamClassID, 12);
    EXPECT_EQ(held->BattleTeams[1][0]->TeamClassID, 80);

    chooseNext(folder + "/Scenario");
    window().LoadMapByScenarioFile();
    EXPECT_EQ(window().title(), title);
    EXPECT_EQ(held->CC2Map, 231);
}

TEST_F(BattleLoadCommandsTest, BattleFolderWithMissingFilesSaysWhich) {
    struct Case {
        std::array<std::string, 3> names;
        std::vector<std::string> messages;
        std::string name;
    } cases[] = {
        {{"", "AlOOB", "AxOOB"}, {"Scenario file for not found."}, "Before"},
        {{"Scenario", "", "AxOOB"}, {"AlOOB file not found."}, "Battle231"},
        {{"Scenario", "AlOOB", ""}, {"AxOOB file not found."}, "Battle231"},
    };
    // Each case gets its own numbered folder, so files written for one case cannot stand in for
    // another.
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = game().root() + "/folder" + std::to_string(++n);
        writeFolder(folder, fileBattle(), c.names);
        holdMarkedBattle();
        chooseNext(folder);
        window().LoadBattleFromAnyFolder();
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(window().myBattle->Name, c.name);
    }
}

// A load whose Scenario file gives the battle no map leaves nothing of the map shown before on
// the canvas: it is as empty as for a new battle.
TEST_F(BattleLoadCommandsTest, LoadThatFindsNoMapClearsTheShownCanvas) {
    const std::string noBattle = "no battle here\rat all\r";
    const std::string good = game().root() + "/good";
    const std::string bad = game().root() + "/bad";
    writeFolder(good, fileBattle());
    writeFolder(bad, fileBattle());
    writeFolder(battleHost("1100"), fileBattle());
    // Both the chosen bad folder and listed folder 1100 get a Scenario file in neither format,
    // while their AlOOB and AxOOB files are left valid.
    GameInstallation::writeFile(bad + "/Scenario", noBattle);
    GameInstallation::writeFile(battleHost("1100") + "/Scenario", noBattle);
    WindowRozuruRidiv& w = window();
    holdMarkedBattle();
    w.InitWindowToBattle();
    // Redraws before taking the reference picture of a canvas that has no map.
    w.CanvasOVM[0].refresh(true);
    const PicturePtr empty = w.CanvasOVM[0].snapshot();

    struct Load {
        const char* what;
        std::function<void()> run;
    } loads[] = {
        {"folder",
         [&] {
             chooseNext(bad);
             w.LoadBattleFromAnyFolder();
         }},
        {"battle list", [&] { w.LoadCC2Battle(0, true); }},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.what);
        // Each round first shows map 231 from the good folder and checks the canvas really differs
        // from the empty one, so the later equality proves the canvas was cleared.
        chooseNext(good);
        w.LoadBattleFromAnyFolder();
        ASSERT_TRUE(messages().empty());
        ASSERT_FALSE(samePixels(*w.CanvasOVM[0].snapshot(), *empty));
        load.run();
        EXPECT_EQ(messages(), std::vector<std::string>{"no valid CC2 battle/scenario file found."});
        EXPECT_FALSE(w.myBattle->AssociatedMap);
        EXPECT_TRUE(samePixels(*w.CanvasOVM[0].snapshot(), *empty));
    }
}

TEST_F(BattleLoadCommandsTest, CancelledOrUnusableChoicesChangeNothing) {
    const std::string aFile = game().root() + "/plain";
    GameInstallation::writeFile(aFile, "41\r");
    using Load = void (WindowRozuruRidiv::*)();
    const Load fileLoads[] = {&WindowRozuruRidiv::LoadMapByMapFile,
                              &WindowRozuruRidiv::LoadMapByScenarioFile,
                              &WindowRozuruRidiv::LoadOOB};
    for (Load load : fileLoads) {
        for (FolderItemPtr answer :
             {FolderItemPtr(), itemAt(game().root()), itemAt(game().root() + "/missing")}) {
            BattlePtr held = holdMarkedBattle();
            scripted().answerFileDialog(answer);
            (window().*load)();
            EXPECT_EQ(held->Name, "Before");
            EXPECT_EQ(held->CC2Map, 412);
            EXPECT_EQ(window().title(), "shown title");
        }
    }
    // The folder load is likewise untouched by a cancel or by choosing a plain file.
    for (FolderItemPtr answer : {FolderItemPtr(), itemAt(aFile)}) {
        holdMarkedBattle();
        scripted().answerFileDialog(answer);
        window().LoadBattleFromAnyFolder();
        EXPECT_EQ(window().myBattle->Name, "Before");
    }
    // Without a battle, the folder load makes one before its dialog and keeps it.
    window().myBattle = nullptr;
    scripted().answerFileDialog(nullptr);
    window().LoadBattleFromAnyFolder();
    ASSERT_TRUE(window().myBattle);
    // The battle made before the dialog is a fresh one, with version 41 and no teams.
    EXPECT_EQ(window().myBattle->VersionID, "41");
    EXPECT_EQ(window().myBattle->BattleTeams[0][0]->TeamClassID, -1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(BattleLoadCommandsTest, MapFileGivesTheMapAndItsNumbers) {
    BattlePtr held = holdMarkedBattle();
    held->AssociatedMap = std::make_shared<MapClass>();
    const MapPtr map = held->AssociatedMap;
    chooseNext(game().mapsHost() + "/Map231");
    window().LoadMapByMapFile();

    const FileDialogRequest& r = scripted().dialogs.back();
    EXPECT_EQ(r.title, "Select a CC2 'Map###' file");
    EXPECT_EQ(r.filter, "special/CC2TXT");
    EXPECT_EQ(r.initialFolder->hostPath(), game().mapsHost());
    // The map object already attached is filled in place, taking its deploy sizes and a number
    // derived from the file name, while the battle's name, teams and title stay.
    EXPECT_EQ(held->AssociatedMap, map);
    EXPECT_EQ(map->Name, "Map231");
    EXPECT_EQ(map->WidthDeploy, 30);
    EXPECT_EQ(map->HeightDeploy, 25);
    EXPECT_EQ(held->CC2Map, 231);
    EXPECT_EQ(held->CC2Index, 1);
    EXPECT_EQ(held->CC2MiniMap, 231);
    EXPECT_EQ(held->CC2Operation, 23);
    EXPECT_EQ(held->CC2Sector, 2);
    EXPECT_EQ(held->Name, "Before");
    EXPECT_EQ(held->BattleTeams[0][0]->TeamClassID, 33);
    EXPECT_EQ(window().title(), "shown title");

    // Any file is taken; a name without a number in its fourth to sixth character gives map 0.
    held->AssociatedMap = nullptr;
    const std::string other = game().root() + "/Scenario";
    GameInstallation::writeFile(other, BattleFiles::scenario(fileBattle()));
    chooseNext(other);
    window().LoadMapByMapFile();
    ASSERT_TRUE(held->AssociatedMap);
    EXPECT_EQ(held->AssociatedMap->Name, "Scenario");
    EXPECT_EQ(held->AssociatedMap->WidthDeploy, 20);
    EXPECT_EQ(held->CC2Map, 0);
    EXPECT_EQ(held->CC2Operation, 0);
    // The "Bridge" location in that file is not taken over by a map-file load.
    EXPECT_EQ(held->VictoryLocation[0]->Name, "None");
}

TEST_F(BattleLoadCommandsTest, ScenarioFileReplacesTheWholeBattle) {
    const std::string scenario = game().root() + "/Scenario";
    GameInstallation::writeFile(scenario, BattleFiles::scenario(fileBattle()));
    BattlePtr held = holdMarkedBattle();
    chooseNext(scenario);
    window().LoadMapByScenarioFile();

    const FileDialogRequest& r = scripted().dialogs.back();
    EXPECT_EQ(r.title, "Select a CC2 Scenario file");
    EXPECT_EQ(r.filter, "special/CC2TXT");
    EXPECT_EQ(r.initialFolder->hostPath(), game().battlesHost());
    // A Scenario load fills the held battle: map and bridge time come from the file, teams are
    // reset, and the map height is read from Map231.
    EXPECT_EQ(window().myBattle, held);
    EXPECT_EQ(held->CC2Map, 231);
    EXPECT_EQ(held->BridgeBlowTime, 300);
    EXPECT_EQ(held->BattleTeams[0][0]->TeamClassID, -1); // a Scenario holds no teams
    EXPECT_EQ(held->AssociatedMap->HeightDeploy, 25);
    EXPECT_EQ(window().title(), game().colon(scenario));

    // A user battle file is read as one, teams included.
    const std::string user = game().root() + "/Mine";
    GameInstallation::writeFile(user, BattleFiles::userBattle(fileBattle()));
    chooseNext(user);
    window().LoadMapByScenarioFile();
    // A user battle file takes its battle name from the file name.
    EXPECT_EQ(held->Name, "Mine");
    EXPECT_EQ(held->BattleTeams[0][1]->TeamClassID, 7);
    EXPECT_TRUE(messages().empty());
}

// A file in neither battle format gives the reader's messages and nothing else: the battle
// being edited, its map, the title and the form stay as they were, and no map file is asked for.
TEST_F(BattleLoadCommandsTest, ScenarioLoadOfAFileInNeitherFormatKeepsTheBattle) {
    const std::string invalid = "no valid CC2 battle/scenario file found.";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"empty", "", {"empty file found.", invalid}},
        {"one line", "44\r", {"EOF after first line.", invalid}},
        {"two lines of notes", "shopping\rlist\r", {invalid}},
        {"a map line without number", "44\rMap\r", {invalid}},
    };
    // Removing Map100 means a fallback to the default map would need a dialog, which the exact
    // dialog count rules out.
    std::filesystem::remove(game().mapsHost() + "/Map100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = game().root() + "/Notes";
        GameInstallation::writeFile(file, c.bytes);
        BattlePtr held = holdMarkedBattle();
        const MapPtr map = std::make_shared<MapClass>();
        held->AssociatedMap = map;
        // Text typed into the description field must stay there, neither copied into the battle
        // nor overwritten.
        window().EditFieldBatDesc.setText("typed, not yet copied");
        chooseNext(file);
        const size_t dialogs = scripted().dialogs.size();
        window().LoadMapByScenarioFile();
        EXPECT_EQ(messages(), c.messages);
        ASSERT_EQ(scripted().dialogs.size(), dialogs + 1);
        EXPECT_EQ(scripted().dialogs.back().title, "Select a CC2 Scenario file");
        EXPECT_EQ(window().myBattle, held);
        EXPECT_EQ(held->Name, "Before");
        EXPECT_EQ(held->CC2Map, 412);
        EXPECT_EQ(held->BattleTeams[0][0]->TeamClassID, 33);
        EXPECT_EQ(held->AssociatedMap, map);
        EXPECT_EQ(window().title(), "shown title");
        EXPECT_EQ(window().EditFieldBatDesc.text(), "typed, not yet copied");
    }
}

TEST_F(BattleLoadCommandsTest, ForcesComeFromTheChosenFileAndItsSibling) {
    struct Case {
        const char* what;
        std::vector<std::string> files; // written into one folder
        std::string chosen;
        int32_t blueTeam;
        int32_t redTeam;
    } cases[] = {
        {"AlOOB with AxOOB beside it", {"AlOOB", "AxOOB"}, "AlOOB", 12, 80},
        {"AxOOB with AlOOB beside it", {"AlOOB", "AxOOB"}, "AxOOB", 12, 80},
        {"AxOOB alone", {"AxOOB"}, "AxOOB", 33, 80},
        {"small letters, sibling in capitals", {"alOOB", "AXOOB"}, "alOOB", 12, 80},
        {"any other name", {"Forces"}, "Forces", 33, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = game().root() + "/forces" + std::to_string(++n);
        for (const std::string& name : c.files) {
            // A name whose second letter is 'x' in either case, or "Forces", is written as side
            // 1's file; `| 0x20` folds an ASCII letter to lower case.
            const bool red = name == "Forces" || (name.size() > 1 && (name[1] | 0x20) == 'x');
            GameInstallation::writeFile(folder + "/" + name, BattleFiles::oob(fileBattle(), red));
        }
        BattlePtr held = holdMarkedBattle();
        chooseNext(folder + "/" + c.chosen);
        window().LoadOOB();
        EXPECT_EQ(scripted().dialogs.back().title, "Select a CC2 AlOOB or AxOOB file");
        EXPECT_EQ(held->BattleTeams[0][0]->TeamClassID, c.blueTeam);
        EXPECT_EQ(held->BattleTeams[1][0]->TeamClassID, c.redTeam);
        EXPECT_EQ(held->Name, "Before");
        EXPECT_EQ(window().title(), "shown title");
    }
    EXPECT_TRUE(messages().empty());
}

// Whatever bytes a load is given, it ends with the reader's messages and a battle that can be
// shown, saved and read back as it was.
TEST_F(BattleLoadCommandsTest, DamagedFilesLeaveABattleThatCanBeSaved) {
    using Messages = std::vector<std::string>;
    // Reference bytes that the damaged variants are cut from.
    const std::string good = BattleFiles::scenario(fileBattle());
    const std::string oob = BattleFiles::oob(fileBattle(), 0);
    const std::string noBattle = "no valid CC2 battle/scenario file found.";
    const std::string empty = "empty file found.";
    const Messages oneLine = {"EOF after first line.", noBattle};
    const Messages noForces = {"no valid AlOOB file.", "no valid AxOOB file."};
    struct Bytes {
        const char* what;
        std::string bytes;
        // Expected messages when the bytes are read as a Scenario or user battle file.
        Messages asBattle; // read as a Scenario or user battle file
        // Expected messages when the bytes are read as the AlOOB file and then the AxOOB file.
        Messages asForces; // read as the AlOOB and then the AxOOB file
    } files[] = {
        {"empty", "", {empty, noBattle}, {empty, empty}},
        {"one line", "44", oneLine, noForces},
        {"truncated Scenario", good.substr(0, good.size() / 2), {}, noForces},
        {"truncated AlOOB", oob.substr(0, oob.size() / 3), {noBattle}, {}},
        {"foreign bytes",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\t\t&#", 22),
         {noBattle},
         noForces},
        {"long line", std::string(200000, '7'), oneLine, noForces},
    };
    // The folder load reports the battle messages first and the forces messages after them.
    auto joined = [](Messages first, const Messages& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    for (const Bytes& f : files) {
        SCOPED_TRACE(f.what);
        for (const char* name : {"Scenario", "AlOOB", "Map231"}) {
            SCOPED_TRACE(name);
            // One folder per chosen name and damaged content, so no round reads files left by
            // another.
            const std::string folder = game().root() + "/bad/" + name + "/" + f.what;
            for (const char* file : {"Scenario", "AlOOB", "AxOOB"})
                GameInstallation::writeFile(folder + "/" + file, f.bytes);
            // Also writes the bytes under the chosen name itself, which adds a Map231 file in the
            // map round.
            GameInstallation::writeFile(folder + "/" + name, f.bytes);
            holdMarkedBattle();
            chooseNext(folder + "/" + name);
            if (std::string(name) == "Scenario") {
                window().LoadMapByScenarioFile();
                EXPECT_EQ(messages(), f.asBattle);
            } else if (std::string(name) == "AlOOB") {
                window().LoadOOB();
                EXPECT_EQ(messages(), f.asForces);
            } else {
                window().LoadMapByMapFile();
                EXPECT_EQ(messages(), Messages{}) << "a map header is read without messages";
            }
            // The same damaged folder is then loaded whole, and after that through the custom
            // battle command.
            chooseNext(folder);
            window().LoadBattleFromAnyFolder();
            EXPECT_EQ(messages(), joined(f.asBattle, f.asForces));
            chooseNext(folder + "/" + name);
            a().OpenCC2CustomBattleFile();
            EXPECT_EQ(messages(), f.asBattle);

            // Whatever battle the damaged loads left behind is saved and read back.
            BattleClass& left = *window().myBattle;
            const FolderItemPtr saved = itemAt(folder + "/saved");
            ASSERT_TRUE(CC2UserBattleFile::Save(left, saved));
            BattleClass back;
            back.ReadFromFile(saved);
            EXPECT_EQ(messages(), Messages{});
            EXPECT_EQ(back.VersionID, "41");
            // Equal lines show that saving and reading back keep everything the damaged loads left
            // in the battle.
            EXPECT_EQ(CC2UserBattleFile::Lines(back), CC2UserBattleFile::Lines(left));
        }
    }
}

} // namespace

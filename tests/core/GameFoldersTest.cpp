/*
 * Tests how the program finds its folders, using colon-separated paths whose first part is the
 * volume named by gCC2CDTitle. The data, base, maps, graphics and battle getters append the names
 * asked for. Some of them check that a named item is an existing file and fall back to the program
 * folder when it is not; a missing or mismatched volume also gives the program folder. The direct
 * path readers are checked against the getters' items, and gmCheckValidCC2Folders and
 * gmSelectThisFile are checked for when they open a dialog and what they keep from its answer. The
 * fixture's program() is the program folder in colon form.
 */
#include "core/App.h"
#include "fixtures/GameInstallation.h"
#include "platform/Paths.h"
#include "support/AppTest.h"
#include <filesystem>
#include <functional>

namespace {

class GameFoldersTest : public AppTest {
  protected:
    GameInstallation install;
    std::string program() { return install.programFolder(); }
    // The base folder expected when gCC2CDTitle names the fixture's volume.
    const std::string base = "Zevor Combat:Data:Data:Base";
};

TEST_F(GameFoldersTest, ProgramFolderIsTheExecutablesFolder) {
    EXPECT_EQ(a().gmGetProgramHomeFolder(), program());
    // The program folder ends with ':', as the getters' fallback results also do.
    EXPECT_EQ(program().back(), ':');
    // A folder named after the program above the executable does not confuse it.
    GameInstallation::makeFolder(install.root() + "/vorthane/bin");
    // After the program's host folder is moved, the getter follows it, even under a folder named
    // like the program.
    Paths::setProgramHostFolder(install.root() + "/vorthane/bin");
    EXPECT_EQ(a().gmGetProgramHomeFolder(), install.colon(install.root() + "/vorthane/bin"));
}

// "Games:Battles" is appended whether gCC2ABTFFolder ends with ':' or not. When the folder it
// names has no such subfolder, the program folder comes back instead.
TEST_F(GameFoldersTest, BattleFolderWithAndWithoutTrailingColon) {
    std::string expected = install.installFolder() + "Games:Battles";
    a().gCC2ABTFFolder = install.installFolder();
    EXPECT_EQ(a().gmGetCC2BattleFolder(), expected);
    a().gCC2ABTFFolder.pop_back();
    EXPECT_EQ(a().gmGetCC2BattleFolder(), expected);
    a().gCC2ABTFFolder = install.programFolder();
    EXPECT_EQ(a().gmGetCC2BattleFolder(), program());
}

TEST_F(GameFoldersTest, FolderGettersTestWhatTheirRuleSays) {
    GameInstallation::writeFile(install.graphicsHost() + "/Gadget0", "GADG");
    GameInstallation::writeFile(install.battlesHost() + "/1100/Scenario", "44");
    GameInstallation::makeFolder(install.battlesHost() + "/1100/Folder");

    EXPECT_EQ(a().gmGetCC2DataFolder(), "Zevor Combat:Data:Data");
    EXPECT_EQ(a().gmGetCC2BaseFolder(""), base);
    // A graphics name is appended only when that file exists ("Gadget0"); a missing one
    // ("Gadget1") gives the program folder.
    EXPECT_EQ(a().gmGetCC2BaseFolder("Teams"), base + ":Teams"); // not there, still appended
    EXPECT_EQ(a().gmGetCC2DataMapsFolder("Map100"), "Zevor Combat:Data:Data:Maps:Map100");
    EXPECT_EQ(a().gmGetCC2GraphicsMapsFolder("OVMap100"),
              "Zevor Combat:Data:Graphics:Maps:OVMap100");
    EXPECT_EQ(a().gmGetCC2GraphicsFolder(""), "Zevor Combat:Data:Graphics");
    EXPECT_EQ(a().gmGetCC2GraphicsFolder("Gadget0"), "Zevor Combat:Data:Graphics:Gadget0");
    EXPECT_EQ(a().gmGetCC2GraphicsFolder("Gadget1"), program());
    EXPECT_EQ(a().gmGetCC2DataBattlesFolder("", ""), "Zevor Combat:Data:Data:Battles");
    EXPECT_EQ(a().gmGetCC2DataBattlesFolder("1100", ""), "Zevor Combat:Data:Data:Battles:1100");
    EXPECT_EQ(a().gmGetCC2DataBattlesFolder("1100", "Scenario"),
              "Zevor Combat:Data:Data:Battles:1100:Scenario");
    // A battles item must be an existing file: the folder "Folder" and the missing "1101" both
    // give the program folder.
    EXPECT_EQ(a().gmGetCC2DataBattlesFolder("1100", "Folder"), program());
    EXPECT_EQ(a().gmGetCC2DataBattlesFolder("1101", ""), program());
}

// A volume title that names another volume, one with a trailing ':', or an empty title all give
// the program folder, with no name appended.
TEST_F(GameFoldersTest, MissingVolumeFallsBackWithoutTheName) {
    a().gCC2CDTitle = "Other CD";
    EXPECT_EQ(a().gmGetCC2BaseFolder("Teams"), program());
    EXPECT_EQ(a().gmGetCC2DataFolder(), program());
    a().gCC2CDTitle = "Zevor Combat:";
    EXPECT_EQ(a().gmGetCC2BaseFolder("Teams"), program());
    a().gCC2CDTitle = "";
    EXPECT_EQ(a().gmGetCC2DataMapsFolder(""), program());
}

// The getter returns the name in the case asked for ("Base", "Teams"), while the FolderItem built
// from that path finds the entry "TEAMS" as spelled on disk.
TEST_F(GameFoldersTest, NamesOnDiskInOtherLetterCaseAreFound) {
    std::filesystem::rename(install.baseHost(), install.volumeHost() + "/Data/Data/BASE");
    GameInstallation::writeFile(install.volumeHost() + "/Data/Data/BASE/TEAMS", "x");
    std::string path = a().gmGetCC2BaseFolder("Teams");
    EXPECT_EQ(path, base + ":Teams");
    FolderItemPtr item = FolderItem::fromPath(path);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->exists());
    EXPECT_EQ(item->name(), "TEAMS");
}

// The readers open the base and maps files at once, without the getters' look at the folder:
// wherever the getter's item is a usable file they open that very item, and nowhere else one.
TEST_F(GameFoldersTest, ItemsTakenAtOneLookAreTheGettersUsableFiles) {
    namespace fs = std::filesystem;
    // arrange changes the disk or gCC2CDTitle; usable is the expected answer for both the getter's
    // item and the direct open.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool usable;
    };
    const std::string data = install.volumeHost() + "/Data/Data";
    const Case cases[] = {
        {"the file is there",
         [&] {
             GameInstallation::writeFile(install.baseHost() + "/Teams", "x");
             GameInstallation::writeFile(install.mapsHost() + "/Teams", "x");
         },
         true},
        {"the file is missing", [] {}, false},
        {"the name is a folder",
         [&] {
             GameInstallation::makeFolder(install.baseHost() + "/Teams");
             GameInstallation::makeFolder(install.mapsHost() + "/Teams");
         },
         false},
        {"names in other letter case",
         [&] {
             fs::rename(install.baseHost(), data + "/BASE");
             fs::rename(install.mapsHost(), data + "/MAPS");
             GameInstallation::writeFile(data + "/BASE/TEAMS", "x");
             GameInstallation::writeFile(data + "/MAPS/teams", "x");
         },
         true},
        {"the folders are missing",
         [&] {
             fs::remove_all(install.baseHost());
             fs::remove_all(install.mapsHost());
         },
         false},
        {"the folders are files",
         [&] {
             fs::remove_all(install.baseHost());
             fs::remove_all(install.mapsHost());
             GameInstallation::writeFile(install.baseHost(), "x");
             GameInstallation::writeFile(install.mapsHost(), "x");
         },
         false},
        {"another CD",
         [&] {
             GameInstallation::writeFile(install.baseHost() + "/Teams", "x");
             a().gCC2CDTitle = "Other CD";
         },
         false},
        {"no CD",
         [&] {
             GameInstallation::writeFile(install.baseHost() + "/Teams", "x");
             a().gCC2CDTitle = "";
         },
         false},
    };
    // Each case starts from a fresh Data/Data holding empty base and maps folders, with the
    // matching volume title, so one case's changes do not carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        GameInstallation::makeFolder(install.baseHost());
        GameInstallation::makeFolder(install.mapsHost());
        a().gCC2CDTitle = "Zevor Combat";
        c.arrange();
        // Each pair holds the getter's item and the path the reader opens directly.
        const std::pair<FolderItemPtr, std::string> items[] = {
            {FolderItem::fromPath(a().gmGetCC2BaseFolder("Teams")), a().CC2BasePath("Teams")},
            {FolderItem::fromPath(a().gmGetCC2DataMapsFolder("Teams")),
             a().CC2DataMapsPath("Teams")},
        };
        for (const auto& [getters, path] : items) {
            FolderItemPtr direct;
            // openPath puts the item it opened into direct and returns non-null only when it
            // opened one.
            const bool opened = BinaryStream::openPath(path, direct) != nullptr;
            EXPECT_EQ(isReadableFile(getters), c.usable);
            EXPECT_EQ(opened, c.usable);
            if (c.usable) {
                ASSERT_NE(direct, nullptr);
                ASSERT_NE(getters, nullptr);
                // Both name the same host file; in the letter-case case that is BASE/TEAMS for one
                // pair and MAPS/teams for the other.
                EXPECT_EQ(direct->hostPath(), getters->hostPath());
            }
        }
    }
}

TEST_F(GameFoldersTest, CheckValidFoldersAsksOnlyWithoutInstallationFolder) {
    // A non-empty installation folder is enough to skip the dialog, even one that does not exist;
    // the other folders keep their values.
    a().gCC2ABTFFolder = "x:";
    a().gCC2BattleFolder = "b";
    a().gCC2DataFolder = "d";
    a().gCC2GraphicsFolder = "g";
    a().gmCheckValidCC2Folders();
    EXPECT_TRUE(scripted().dialogs.empty());
    EXPECT_EQ(a().gCC2BattleFolder, "b");

    // After default settings are restored no installation folder is set, so a folder dialog opens
    // at the program folder, and its answer sets all four folders.
    createApp().InitDefaultSettings();
    scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
    a().gmCheckValidCC2Folders();
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& r = scripted().dialogs.back();
    EXPECT_EQ(r.kind, FileDialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(r.title, "Select the folder where 'CC2 - ABTF' is installed");
    EXPECT_EQ(r.actionButtonCaption, "Select");
    EXPECT_EQ(r.initialFolder->absolutePath(), program());
    EXPECT_EQ(a().gCC2ABTFFolder, install.installFolder());
    EXPECT_EQ(a().gCC2BattleFolder, install.installFolder() + "Games:Battles");
    EXPECT_EQ(a().gCC2DataFolder, "Zevor Combat:Data:Data");
    EXPECT_EQ(a().gCC2GraphicsFolder, "Zevor Combat:Data:Graphics");
}

TEST_F(GameFoldersTest, CancelledInstallationDialogTakesTheProgramFolder) {
    // A cancelled dialog sets both the installation and the battle folder to the program folder.
    scripted().answerFileDialog(nullptr);
    a().gmCheckValidCC2Folders();
    EXPECT_EQ(a().gCC2ABTFFolder, program());
    EXPECT_EQ(a().gCC2BattleFolder, program());

    createApp().InitDefaultSettings();
    GameInstallation::makeFolder(install.programHost() + "/Games/Battles");
    // An answer that names a missing folder also gives the program folder; this time the program
    // folder has Games:Battles, so the battle folder gets that subfolder.
    scripted().answerFileDialog(FolderItem::fromHostPath(install.root() + "/missing"));
    a().gmCheckValidCC2Folders();
    EXPECT_EQ(a().gCC2ABTFFolder, program());
    EXPECT_EQ(a().gCC2BattleFolder, program() + "Games:Battles");
}

TEST_F(GameFoldersTest, SelectThisFile) {
    GameInstallation::writeFile(install.mapsHost() + "/Map100", "41");
    std::string mapPath = "Zevor Combat:Data:Data:Maps:Map100";

    // An empty path gives null, and an existing file is returned at once with no dialog.
    EXPECT_EQ(a().gmSelectThisFile("", "Map100", "map"), nullptr);
    FolderItemPtr direct = a().gmSelectThisFile(mapPath, "Map100", "map");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->name(), "Map100");
    EXPECT_TRUE(scripted().dialogs.empty());

    // A folder in its place asks; the dialog starts in the maps folder for kind "map" in any case.
    for (const std::string kind : {"map", "MAP", "Map"}) {
        scripted().answerFileDialog(FolderItem::fromHostPath(install.mapsHost() + "/Map100"));
        FolderItemPtr chosen = a().gmSelectThisFile("Zevor Combat:Data:Data:Maps", "Map101", kind);
        ASSERT_TRUE(chosen);
        const FileDialogRequest& r = scripted().dialogs.back();
        EXPECT_EQ(r.initialFolder->absolutePath(), "Zevor Combat:Data:Data:Maps:");
        EXPECT_EQ(r.title, "Select " + kind + " File");
        EXPECT_EQ(r.prompt, "select a " + kind + " file named 'Map101'.");
        EXPECT_EQ(r.filter, "special/CC2TXT;any file");
    }

    // Answering with a folder gives null, and for kind "base" with an unknown path the dialog
    // starts in the program folder.
    scripted().answerFileDialog(FolderItem::fromHostPath(install.mapsHost()));
    EXPECT_EQ(a().gmSelectThisFile(mapPath + "x", "Teams", "base"), nullptr);
    EXPECT_EQ(scripted().dialogs.back().initialFolder->absolutePath(), program());

    // A cancelled dialog gives null too.
    scripted().answerFileDialog(nullptr);
    EXPECT_EQ(a().gmSelectThisFile(mapPath + "x", "Teams", "base"), nullptr);
}

TEST_F(GameFoldersTest, PreferencesFolderIsTheUsersConfigFolder) {
    FolderItemPtr prefs = a().gmGetPreferencesFolder();
    ASSERT_TRUE(prefs);
    // The preferences folder is the fixture's config host folder.
    EXPECT_EQ(prefs->hostPath(), install.configHost());
}

} // namespace

#include "core/BattleMenuItems.h"
#include "core/Startup.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/FullInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "preferences/WindowPreferences.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"
#include "support/TestReset.h"
#include <cstdlib>
#include <filesystem>

namespace {

class FolderNamesTest : public AppTest {
  protected:
    GameInstallation install;
};

// Host names are bytes, in UTF-8 or not, and ':' is an ordinary character of them (written as
// '/' in the program's own paths). An installation folder and a preferences folder named with
// any of them are found again at the next start, and the Preferences window shows where the
// preferences file lies with every letter as itself.
TEST_F(FolderNamesTest, InstallationAndPreferencesFolderComeBackAfterARestart) {
    writeFullInstallation(install);
    const std::string root = install.colon(install.root());
    struct Case {
        const char* what;
        std::string games, config; // host names
        std::string gamesColon;    // the installation folder's name in the program's paths
        std::string configColon;   // the same for the preferences folder
        std::string configShown;   // and how the Preferences window shows it
    } cases[] = {
        {"colons", "my:games", "con:fig", "my/games", "con/fig", "con/fig"},
        {"accents", "Caf\xC3\xA9 Z\xC3\xBCrich", "Pr\xC3\xA9\x66\xC3\xA9rences",
         "Caf\xC3\xA9 Z\xC3\xBCrich", "Pr\xC3\xA9\x66\xC3\xA9rences",
         "Pr\xC3\xA9\x66\xC3\xA9rences"},
        {"beyond one byte", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x81\xC3\xB3\x64\xC5\xBA cfg",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x81\xC3\xB3\x64\xC5\xBA cfg",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA cfg"},
        {"no UTF-8", "M\xFChle", "plain", "M\xFChle", "plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string games = install.root() + "/" + c.games + "/CC2";
        const std::string config = install.root() + "/" + c.config;
        GameInstallation::makeFolder(games + "/Games/Battles");
        GameInstallation::makeFolder(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const std::string gamesFolder = root + c.gamesColon + ":CC2:";
        const size_t asked = scripted().dialogs.size();

        scripted().answerFileDialog(FolderItem::fromHostPath(games));
        Startup();
        EXPECT_EQ(a().gCC2ABTFFolder, gamesFolder);
        WindowRozuruRidiv::instance().close();
        ASSERT_TRUE(std::filesystem::is_regular_file(config + "/Vorthane.ini"));

        Window::destroyAll();
        Startup();
        EXPECT_EQ(scripted().dialogs.size(), asked + 1);
        EXPECT_EQ(a().gPreferencesFileAbsolutePath, root + c.configColon + ":Vorthane.ini");
        EXPECT_EQ(a().gCC2ABTFFolder, gamesFolder);
        EXPECT_EQ(a().gCC2BattleFolder, gamesFolder + "Games:Battles");
        EXPECT_EQ(Gui::shownText(WindowPreferences::instance().StaticTextPrefsLocation),
                  root + c.configShown + ":Vorthane.ini");
        TestReset::runAll();
    }
}

// A volume root may lie under a folder with ':' in its path, written "\:" in the setting that
// names the roots: start-up finds the game's files there without asking, and the battles of the
// menus load.
TEST_F(FolderNamesTest, AVolumeRootMayLieUnderAFolderWithAColon) {
    GameInstallation inside(install.root() + "/col:on dir/OUT");
    EXPECT_EQ(std::string(std::getenv("VORTHANE_VOLUME_ROOTS")),
              install.root() + "/col\\:on dir/OUT/volumes");
    writeRememberedInstallation(inside);
    BattleFiles::writeMap(inside, 112, 20, 20);
    BattleFiles::Battle listed;
    listed.map = 112;
    BattleFiles::writeBattleFolder(inside, "112", listed);
    Startup();
    EXPECT_TRUE(scripted().dialogs.empty());
    // Entry 7 of the full-size list: operation 11, index 2, in the battle folder "112".
    ASSERT_TRUE(MenuOpsBattle(7));
    Gui::choose(WindowRozuruRidiv::instance(), *MenuOpsBattle(7));
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(WindowRozuruRidiv::instance().myBattle);
    EXPECT_EQ(WindowRozuruRidiv::instance().myBattle->CC2Map, 112);
}

} // namespace

#include "core/Startup.h"
#include "fixtures/FullInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "support/AppTest.h"
#include <cstdlib>
#include <filesystem>

namespace {

class ColonNamedFoldersTest : public AppTest {
  protected:
    GameInstallation install;
};

// ':' is an ordinary character of a host name. Written as '/' in the program's own paths, an
// installation folder and a preferences folder named with it are found again at the next start.
TEST_F(ColonNamedFoldersTest, InstallationAndPreferencesFolderComeBackAfterARestart) {
    writeFullInstallation(install);
    const std::string games = install.root() + "/my:games/CC2";
    const std::string config = install.root() + "/con:fig";
    GameInstallation::makeFolder(games + "/Games/Battles");
    GameInstallation::makeFolder(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string root = install.colon(install.root());
    const std::string gamesFolder = root + "my/games:CC2:";

    scripted().answerFileDialog(FolderItem::fromHostPath(games));
    Startup();
    EXPECT_EQ(a().gCC2ABTFFolder, gamesFolder);
    EXPECT_EQ(a().gCC2BattleFolder, gamesFolder + "Games:Battles");
    WindowRozuruRidiv::instance().close();
    ASSERT_TRUE(std::filesystem::is_regular_file(config + "/Vorthane.ini"));

    Window::destroyAll();
    Startup();
    EXPECT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, root + "con/fig:Vorthane.ini");
    EXPECT_EQ(a().gCC2ABTFFolder, gamesFolder);
    EXPECT_EQ(a().gCC2BattleFolder, gamesFolder + "Games:Battles");
}

} // namespace

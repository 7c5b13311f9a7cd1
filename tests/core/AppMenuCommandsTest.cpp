/*
 * Exercises the main window's File menu commands on an editor started against an installation
 * written to disk. SetUp remembers that installation and makes its Battles folder before Startup
 * runs, so start-up has folders to find. Each test first puts a marked battle and a marked title
 * in place through holdMarkedBattle, then picks a command by its menu-bar item name through
 * choose. Results are read back from the window's myBattle and title and from the scripted dialog,
 * question and message records. A file dialog's answer has to be queued with answerFileDialog
 * before the choice that opens that dialog.
 */
#include "basedata/NationClass.h"
#include "core/BattleMenuItems.h"
#include "core/Startup.h"
#include "core/WindowLoading.h"
#include "fixtures/BattleFileWriters.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"

namespace {

// The application's commands on a started editor, chosen through the main window's menu bar.
class AppMenuCommandsTest : public AppTest {
  protected:
    // AppTest::SetUp must come first so the base state exists; the remembered installation and the
    // Battles folder must be on disk before Startup, which reads them.
    void SetUp() override {
        AppTest::SetUp();
        writeRememberedInstallation(game);
        GameInstallation::makeFolder(game.installHost() + "/Games/Battles");
        Startup();
    }

    WindowRozuruRidiv& window() { return WindowRozuruRidiv::instance(); }
    // The name must be an item on the main window's menu bar, because find's result is
    // dereferenced without a check.
    void choose(const std::string& name) {
        Gui::choose(window(), *MenuBar1::instance()->find(name));
    }

    // A fresh, initialised battle named "Before" and the title "shown title" are installed so
    // later checks can tell whether a command replaced the battle (the pointer differs) or the
    // title, or left both as they were. The returned pointer keeps the old battle alive for that
    // comparison.
    BattlePtr holdMarkedBattle() {
        auto b = std::make_shared<BattleClass>();
        b->Init();
        b->Name = "Before";
        window().myBattle = b;
        window().setTitle("shown title");
        return b;
    }

    // The installation on disk; installHost gives its host path and colon gives the program's
    // colon-separated form of a host path.
    GameInstallation game;
};

TEST_F(AppMenuCommandsTest, NewReplacesTheBattleWithoutAsking) {
    BattlePtr before = holdMarkedBattle();
    choose("FileMenuNew");
    const BattlePtr& b = window().myBattle;
    ASSERT_TRUE(b);
    EXPECT_NE(b, before);
    // The new battle starts with an empty name, and a slot deep in side 1's list is expected to
    // hold -1.
    EXPECT_EQ(b->Name, "");
    EXPECT_EQ(b->VersionID, "41");
    EXPECT_EQ(b->BattleTeams[1][50]->TeamClassID, -1);
    EXPECT_FALSE(b->AssociatedMap);
    EXPECT_EQ(window().title(), "Vorthane");
    // No question is recorded, so New replaces the held battle without asking to keep it.
    EXPECT_TRUE(scripted().questions.empty());
}

TEST_F(AppMenuCommandsTest, OpenReadsTheChosenFileIntoANewBattle) {
    BattleFiles::Battle d;
    d.map = 231;
    d.description = "A hill";
    d.teams[0] = {{12, 4, -1, -1, -1, -1, {}}};
    BattleFiles::writeMap(game, 231, 20, 20);
    const std::string battles = game.installHost() + "/Games/Battles";
    GameInstallation::writeFile(battles + "/Hill", BattleFiles::userBattle(d));
    // A path of exactly 100 characters, once for a battle and once for a file in neither format.
    const std::string prefix = battles + "/";
    // colonPrefix is the battles folder in the program's path form. Each long name fills the rest
    // of 100 characters: for a 40-character prefix it would be 60 letters.
    const std::string colonPrefix = game.colon(battles);
    const std::string longName(100 - colonPrefix.size(), 'n');
    const std::string longOther(100 - colonPrefix.size(), 'o');
    GameInstallation::writeFile(prefix + longName, BattleFiles::userBattle(d));
    GameInstallation::writeFile(prefix + longOther, "no\rbattle\rfile\r");

    BattlePtr before = holdMarkedBattle();
    // A null answer stands for a cancelled dialog. The request is still recorded, but the battle
    // and the title stay as they were.
    scripted().answerFileDialog(nullptr);
    choose("FileMenuOpen");
    const FileDialogRequest& r = scripted().dialogs.back();
    EXPECT_EQ(r.kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(r.title, "Select CC2 custom user battle file");
    EXPECT_EQ(r.filter, "any file");
    EXPECT_EQ(r.initialFolder->hostPath(), battles);
    EXPECT_EQ(window().myBattle, before);
    EXPECT_EQ(window().title(), "shown title");

    // The battle's name comes from the file name and its description and first team from the file.
    // The title is the full colon path because that path is short.
    scripted().answerFileDialog(FolderItem::fromHostPath(battles + "/Hill"));
    choose("FileMenuOpen");
    EXPECT_NE(window().myBattle, before);
    EXPECT_EQ(window().myBattle->Name, "Hill");
    EXPECT_EQ(window().myBattle->Description, "A hill");
    EXPECT_EQ(window().myBattle->BattleTeams[0][0]->TeamClassID, 12);
    EXPECT_EQ(window().title(), colonPrefix + "Hill");

    scripted().answerFileDialog(FolderItem::fromHostPath(prefix + longName));
    choose("FileMenuOpen");
    const std::string path = colonPrefix + longName;
    ASSERT_EQ(path.size(), 100u);
    // For a 100-character path the title keeps only the characters from index 20 on, which is the
    // last 80 of them.
    EXPECT_EQ(window().title(), path.substr(20));

    // A file in neither format is told and leaves the battle being edited as it was.
    const BattlePtr edited = window().myBattle;
    // The edit is made before the failing open so the checks below show the same battle object was
    // neither replaced nor read again.
    edited->Description = "edited, not saved";
    scripted().answerFileDialog(FolderItem::fromHostPath(prefix + longOther));
    choose("FileMenuOpen");
    EXPECT_EQ(messages(), std::vector<std::string>{"no valid CC2 battle/scenario file found."});
    EXPECT_EQ(window().myBattle, edited);
    EXPECT_EQ(window().myBattle->Description, "edited, not saved");
    // The title is still the shortened path from the previous successful open.
    EXPECT_EQ(window().title(), path.substr(20));
}

// Choosing the installation again keeps what the user made of the sides: the preferences file is
// not read again and the quit writes back what is in force.
TEST_F(AppMenuCommandsTest, SelectingTheInstallationAgainReloadsAndKeepsTheSideNames) {
    // Every main nation's long name is changed and gTeamsMax is zeroed. Afterwards gTeamsMax shows
    // the game's data was read again, while the names show the user's sides were kept.
    for (int i = 0; i < 3; ++i)
        a().gMainFourNations[i]->LongName = "United Nations";
    a().gTeamsMax = 0;
    BattlePtr held = holdMarkedBattle();
    // The dialog is answered with the installation already in use.
    scripted().answerFileDialog(FolderItem::fromHostPath(game.installHost()));
    choose("FileMenuSelectNewCC");

    ASSERT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(scripted().dialogs[0].title, "Select the folder where 'CC2 - ABTF' is installed");
    EXPECT_EQ(a().gCC2ABTFFolder, game.installFolder());
    EXPECT_EQ(a().gTeamsMax, 149);
    EXPECT_TRUE(a().gMainFourNations[0]->NationButton);
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "United Nations");
    // No loading window is left behind once the reload has finished.
    EXPECT_FALSE(WindowLoading::exists());
    EXPECT_EQ(a().gBatnamesBattleMenuCount, 60);
    // The battle menus are rebuilt with 60 entries, and the last one, index 59, exists and is
    // visible.
    ASSERT_TRUE(MenuOpsBattle(59));
    EXPECT_TRUE(MenuOpsBattle(59)->visible());
    // The battle being edited is neither replaced nor renamed by the reload.
    EXPECT_EQ(window().myBattle, held);
    EXPECT_EQ(held->Name, "Before");
}

} // namespace
